#pragma once
// Reading a host folder for the directory and file lists: the names that a Windows path can carry,
// sorted as Windows lists them, and the patterns that choose a file list's names.
#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Error numbers of a failed move, as the handlers of the lists tell them apart.
inline constexpr int deviceUnavailable = 68;   // no such drive, or its root is missing or unreadable
inline constexpr int pathFileAccessError = 75; // the folder is there but cannot be read
inline constexpr int pathNotFound = 76;        // no such folder on the drive

// A file list's patterns, separated by ";" ("*.bmp;*.jpg;*.gif"), each with "*" and "?" as wildcards
// and letters matched without regard to case. Taken apart once, then tried on many names.
class FilePattern {
  public:
    explicit FilePattern(const QString& patterns);
    // Whether a name, already case-folded (QString::toCaseFolded), matches one of the patterns.
    bool matchesFolded(QStringView folded) const;

  private:
    std::vector<QString> patterns_; // trimmed, case-folded, none empty
};

// Whether a name matches one of the patterns of a ";"-separated list, without regard to case.
bool matchesPattern(const QString& name, const QString& patterns);

// What a list shows of a folder.
enum class EntryKind { folder, file };

// The names of a host folder's subfolders, or of its files that match a pattern (all of them without
// one), that a Windows path can carry, sorted as Windows lists them: without regard to case, then exactly.
// An entry is what its directory entry says; only a link, or an entry whose type the folder does not
// give, is looked up, and counts as what it points at (a dangling link, a link loop and an entry that
// vanishes meanwhile are left out). Nothing, with an error number, when the folder cannot be listed.
std::optional<QStringList> readFolder(const std::string& hostFolder, EntryKind kind,
                                      const FilePattern* pattern = nullptr, int* error = nullptr);

// While one lives, each folder is read from the disk once: a later readFolder of the same folder takes
// the entries that the first one found, as if both lists had been filled from one pass. Held only
// around work that writes no files: making a window's controls, and a directory list's move with the
// change handlers that run inside it (a file list following it onto the same folder). They nest.
class OneFolderRead {
  public:
    OneFolderRead();
    ~OneFolderRead();
    OneFolderRead(const OneFolderRead&) = delete;
    OneFolderRead& operator=(const OneFolderRead&) = delete;
};

} // namespace platform
