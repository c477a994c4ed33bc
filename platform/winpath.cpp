#include "platform/winpath.h"

#include <QStringDecoder>
#include <QStringList>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <pwd.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

bool isAsciiLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char lowerLetter(char32_t c) {
    return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
}

std::string prefixFolder() {
    if (const char* prefix = std::getenv("WINEPREFIX"); prefix && *prefix)
        return prefix;
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* user = getpwuid(getuid());
        home = user ? user->pw_dir : "";
    }
    return std::string(home) + "/.wine";
}

std::optional<std::string> linkTarget(const std::string& path) {
    char target[PATH_MAX];
    const ssize_t length = readlink(path.c_str(), target, sizeof target);
    if (length <= 0 || static_cast<size_t>(length) >= sizeof target)
        return std::nullopt;
    return std::string(target, static_cast<size_t>(length));
}

std::string join(const std::string& folder, std::string_view name) {
    std::string path = folder;
    if (path.empty() || path.back() != '/')
        path += '/';
    return path.append(name);
}

// A host name as text; nothing when it is not valid UTF-8 (such a name has no Windows spelling).
std::optional<QString> decodeName(std::string_view bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// The entry of a host folder that a Windows name stands for: the name itself when it exists, else the
// first in byte order that equals it without regard to case.
std::optional<std::string> matchName(const std::string& folder, std::string_view spelling) {
    const std::string written(spelling);
    const QString name = QString::fromStdString(written);
    struct stat status;
    if (lstat(join(folder, written).c_str(), &status) == 0)
        return written;
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return std::nullopt;
    std::optional<std::string> best;
    while (const dirent* entry = readdir(dir)) {
        const std::string_view host = entry->d_name;
        if (best && host >= *best)
            continue;
        const std::optional<QString> text = decodeName(host);
        if (text && QString::compare(*text, name, Qt::CaseInsensitive) == 0)
            best = std::string(host);
    }
    closedir(dir);
    return best;
}

// Applies the names of a Windows path onto a host path's tail ("GP2/GP2.exe"), each in UTF-8 as the host
// spells it: empty names and "." go, ".." climbs but never above the root.
void appendNames(std::string& tail, QStringView path) {
    for (qsizetype start = 0; start <= path.size();) {
        qsizetype end = start;
        while (end < path.size() && path[end] != u'\\' && path[end] != u'/')
            ++end;
        const QStringView part = path.sliced(start, end - start);
        start = end + 1;
        if (part.isEmpty() || part == u".")
            continue;
        if (part == u"..") {
            const size_t slash = tail.rfind('/');
            tail.resize(slash == std::string::npos ? 0 : slash);
            continue;
        }
        if (!tail.empty())
            tail += '/';
        const QByteArray bytes = part.toUtf8();
        tail.append(bytes.constData(), static_cast<size_t>(bytes.size()));
    }
}

// The names of a host path, without the empty ones.
std::vector<std::string_view> hostNames(std::string_view path) {
    std::vector<std::string_view> names;
    for (size_t start = 0; start < path.size();) {
        const size_t end = std::min(path.find('/', start), path.size());
        if (end > start)
            names.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

// A host path with "." and ".." taken out by their text alone, for folders that realpath cannot reach.
std::string lexicalPath(const std::string& path) {
    std::string full = path;
    char cwd[PATH_MAX];
    if (!full.starts_with('/') && getcwd(cwd, sizeof cwd))
        full = join(cwd, path);
    std::vector<std::string_view> names;
    for (const std::string_view name : hostNames(full)) {
        if (name == "..") {
            if (!names.empty())
                names.pop_back();
        } else if (name != ".") {
            names.push_back(name);
        }
    }
    std::string result;
    for (const std::string_view name : names)
        result.append("/").append(name);
    return result.empty() ? "/" : result;
}

std::optional<std::string> realPath(const std::string& path) {
    char* resolved = realpath(path.c_str(), nullptr);
    if (!resolved)
        return std::nullopt;
    std::string result = resolved;
    std::free(resolved);
    return result;
}

// What follows a drive's root in a host path, or nothing when the path does not lie under it.
std::optional<std::string_view> below(std::string_view path, std::string_view root) {
    if (root == "/")
        return path.substr(1);
    if (!path.starts_with(root))
        return std::nullopt;
    if (path.size() == root.size())
        return std::string_view();
    if (path[root.size()] != '/')
        return std::nullopt;
    return path.substr(root.size() + 1);
}

} // namespace

std::optional<std::string> driveRoot(char letter) {
    const std::string folder = prefixFolder() + "/dosdevices/";
    // Wine names its links in lower case; an upper-case twin only stands in for a missing one.
    std::optional<std::string> target = linkTarget(folder + letter + ':');
    if (!target)
        target = linkTarget(folder + static_cast<char>(letter - 'a' + 'A') + ':');
    if (!target)
        return letter == 'z' ? std::optional<std::string>("/") : std::nullopt;
    return target->starts_with('/') ? *target : join(folder, *target);
}

std::vector<Drive> drives() {
    std::vector<Drive> result;
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        if (std::optional<std::string> root = driveRoot(letter))
            result.push_back({letter, std::move(*root)});
    }
    return result;
}

namespace {

// A Windows path taken apart: its drive letter and its names, "." and ".." already applied, joined by
// "/" in UTF-8.
struct HostNames {
    char letter;
    std::string tail;
};

std::optional<HostNames> splitPath(const QString& windowsPath) {
    // A NUL would cut the host path short and name some other file.
    if (windowsPath.isEmpty() || windowsPath.contains(QChar(0)))
        return std::nullopt;
    QStringView rest = windowsPath;
    std::optional<char> letter;
    if (rest.size() >= 2 && rest[1] == u':' && isAsciiLetter(rest[0].unicode())) {
        letter = lowerLetter(rest[0].unicode());
        rest = rest.mid(2);
    }
    const bool fromRoot = !rest.isEmpty() && (rest[0] == u'\\' || rest[0] == u'/');

    // A path that does not name both drive and root takes what it lacks from the current folder; a
    // drive-relative path ("C:x") starts at the drive's root unless the current folder is on that drive.
    HostNames split;
    if (!letter || !fromRoot) {
        const QString current = currentFolder();
        if (current.isEmpty() && !letter)
            return std::nullopt;
        if (!current.isEmpty()) {
            const char currentLetter = lowerLetter(current[0].unicode());
            if (!letter)
                letter = currentLetter;
            if (!fromRoot && *letter == currentLetter)
                appendNames(split.tail, QStringView(current).mid(3));
        }
    }
    appendNames(split.tail, rest);
    split.letter = *letter;
    return split;
}

std::string spelled(std::string root, const HostNames& split) {
    return split.tail.empty() ? root : join(root, split.tail);
}

} // namespace

std::optional<std::string> spelledHostPath(const QString& windowsPath) {
    const std::optional<HostNames> split = splitPath(windowsPath);
    if (!split)
        return std::nullopt;
    std::string link = prefixFolder();
    link.append("/dosdevices/").append(1, split->letter).append(1, ':');
    return spelled(std::move(link), *split);
}

std::optional<std::string> hostPath(const QString& windowsPath) {
    const std::optional<HostNames> split = splitPath(windowsPath);
    const std::optional<std::string> root = split ? driveRoot(split->letter) : std::nullopt;
    if (!root)
        return std::nullopt;
    // Where every name is spelled as on disk, each is its own exact match: one call tells.
    std::string path = spelled(*root, *split);
    struct stat status;
    if (lstat(path.c_str(), &status) == 0)
        return path;
    path = *root;
    bool matching = true;
    for (const std::string_view name : hostNames(split->tail)) {
        std::optional<std::string> host = matching ? matchName(path, name) : std::nullopt;
        matching = host.has_value();
        path = join(path, host ? std::string_view(*host) : name);
    }
    return path;
}

std::optional<QString> windowsPath(const std::string& hostFolder) {
    if (hostFolder.empty())
        return std::nullopt;
    const std::optional<std::string> real = realPath(hostFolder);
    const std::string host = real ? *real : lexicalPath(hostFolder);
    std::optional<char> letter;
    size_t longest = 0;
    std::string_view tail;
    for (const Drive& drive : drives()) {
        for (const std::optional<std::string>& root :
             {realPath(drive.root), std::optional(lexicalPath(drive.root))}) {
            if (!root || (letter && root->size() <= longest))
                continue;
            if (const std::optional<std::string_view> rest = below(host, *root)) {
                letter = drive.letter;
                longest = root->size();
                tail = *rest;
            }
        }
    }
    if (!letter)
        return std::nullopt;

    QStringList names;
    for (const std::string_view host : hostNames(tail)) {
        const std::optional<QString> name = windowsName(host);
        if (!name)
            return std::nullopt;
        names.append(*name);
    }
    return QChar(*letter - 'a' + 'A') + QStringLiteral(":\\") + names.join(u'\\');
}

std::optional<QString> windowsName(std::string_view hostName) {
    std::optional<QString> name = decodeName(hostName);
    if (name && name->contains(u'\\'))
        return std::nullopt;
    return name;
}

QString currentFolder() {
    char cwd[PATH_MAX];
    if (!getcwd(cwd, sizeof cwd))
        return QString();
    return windowsPath(cwd).value_or(QString());
}

} // namespace platform
