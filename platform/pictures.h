#pragma once
// Pictures by content: BMP, JPEG and GIF are read, whatever the file's name; everything else fails. A
// picture is judged by its header first: one that Qt could not decode within its allocation limit
// (128 MB), or that the header shows to be cut short, is refused before its body is read.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

namespace platform {

// Decodes the bytes of a BMP, JPEG or GIF picture; nothing for any other content or a broken picture.
std::optional<QImage> decodePicture(const QByteArray& bytes);

// Loads the picture that a Windows path names, reading the whole file only when its header is plausible.
// An empty path gives an empty (null) picture.
std::optional<QImage> loadPicture(const QString& windowsPath);

// Saves a picture as a BMP file at a Windows path, replacing what is there.
bool savePicture(const QImage& picture, const QString& windowsPath);

} // namespace platform
