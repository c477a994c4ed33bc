#pragma once
// Windows paths on the host. The program speaks Windows paths ("C:\GP2\GP2.exe"); on this host they are
// mapped onto the file system the way Wine does: the drives are the letter links of the Wine prefix's
// dosdevices folder, Z: is "/" unless the prefix says otherwise, and names match without regard to case.
#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One drive of the host: its letter and the host folder that is its root.
struct Drive {
    char letter;      // lower case, 'a' to 'z'
    std::string root; // the host folder, as the link names it ("/" for Z: by default)
};

// The drives, read afresh from the prefix at each call, in letter order.
std::vector<Drive> drives();
// The host root of one drive ('a' to 'z'), read afresh; nothing for a drive the prefix does not define.
std::optional<std::string> driveRoot(char letter);

// The host path that a Windows path names. Each name is matched without regard to case (an exact match
// wins, otherwise the first match in sorted order); a name with no match is kept as written, so that a
// missing file can be created. Empty names (a doubled "\") are dropped and ".." stops at the drive's root.
// A path without a drive is taken from the current folder. Nothing for an empty path or an unknown drive.
std::optional<std::string> hostPath(const QString& windowsPath);
// The host path that a Windows path names with every name kept as written, through the drive's own
// link in the prefix, found without a call: where a file exists there (the drive defined by its
// lower-case link, every name spelled as on disk), it is the one that hostPath names, reached with one
// open. Where none does, hostPath says which.
std::optional<std::string> spelledHostPath(const QString& windowsPath);

// The Windows path of a host folder, named on the drive whose root is its longest prefix: an upper-case
// letter, and a "\" only at the drive's root ("C:\", "C:\GP2"). Nothing when no drive holds it or a name
// in it cannot be written in a Windows path.
std::optional<QString> windowsPath(const std::string& hostFolder);

// A host name as a Windows path writes it; nothing for a name that one cannot carry (one holding a "\",
// or one that is not valid UTF-8).
std::optional<QString> windowsName(std::string_view hostName);

// The program's current folder (the process's working directory, which the program never changes).
QString currentFolder();

} // namespace platform
