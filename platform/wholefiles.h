#pragma once
// Files written whole: a new content put in place of a file's old one, so that a failure or a crash
// leaves either the old file or the new one, never a mix, and no temporary file behind.
#include <QByteArray>
#include <QString>

namespace platform {

// Writes a file's whole content, replacing what it held. A file that grants no write permission is
// refused and kept; an existing file keeps its mode, and a link to it stays a link: the file it names is
// replaced. Where its folder refuses new files but the file itself may be written, it is written in
// place. False, with the old file as it was wherever a new file could be made, when anything failed.
bool writeWholeFile(const QString& windowsPath, const QByteArray& content);

// Copies a whole file over the target the same way. A file copied onto itself, by whatever spelling of
// its path, stays intact.
bool copyFile(const QString& source, const QString& target);

} // namespace platform
