#include "platform/folderlisting.h"

#include "platform/winpath.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <memory>
#include <string_view>
#include <sys/stat.h>
#include <utility>

namespace platform {
namespace {

// Whether a run of characters matches a run of pattern characters of the same length, "?" matching any.
bool sameChars(QStringView name, QStringView pattern) {
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != u'?' && pattern[i] != name[i])
            return false;
    }
    return true;
}

// "*" matches any run of characters, "?" any one character; both texts already case-folded.
bool wildcardMatch(QStringView name, QStringView pattern) {
    // What follows the last "*" must end the name: tried first, it turns most names away at once.
    if (const qsizetype lastStar = pattern.lastIndexOf(u'*'); lastStar >= 0) {
        const QStringView tail = pattern.sliced(lastStar + 1);
        if (tail.size() > name.size() || !sameChars(name.last(tail.size()), tail))
            return false;
        name.chop(tail.size());
        pattern = pattern.first(lastStar + 1);
    }
    qsizetype n = 0, p = 0, starAt = -1, resumeAt = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            starAt = p++;
            resumeAt = n;
        } else if (p < pattern.size() && (pattern[p] == u'?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (starAt >= 0) {
            p = starAt + 1;
            n = ++resumeAt;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

struct DirCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};

// A folder's folders and files as one pass found them, each name as the host spells it.
struct Entries {
    struct Span {
        std::size_t start, length;
    };
    dev_t device = 0;
    ino_t inode = 0;
    std::string names; // every name, one after the other
    std::vector<Span> folders, files;
};

enum class Seen { folder, file, neither };

// The directory entry gives the type; a link is followed, and an entry of no given type looked up.
Seen kindOf(int folder, const dirent& entry) {
    switch (entry.d_type) {
    case DT_DIR:
        return Seen::folder;
    case DT_REG:
        return Seen::file;
    case DT_LNK:
    case DT_UNKNOWN:
        break;
    default: // devices, pipes and sockets are neither
        return Seen::neither;
    }
    struct stat status {};
    if (fstatat(folder, entry.d_name, &status, 0) != 0) // dangling, a loop, or gone meanwhile
        return Seen::neither;
    return S_ISDIR(status.st_mode) ? Seen::folder : S_ISREG(status.st_mode) ? Seen::file : Seen::neither;
}

Entries readEntries(DIR* dir) {
    Entries entries;
    const int folder = dirfd(dir);
    while (const dirent* entry = readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        const Seen seen = kindOf(folder, *entry);
        if (seen == Seen::neither)
            continue;
        (seen == Seen::folder ? entries.folders : entries.files)
            .push_back({entries.names.size(), name.size()});
        entries.names.append(name);
    }
    return entries;
}

// The names of one kind that a Windows path can carry and the pattern takes, in Windows order: each
// name decoded and case-folded once, the folded text serving both the pattern and the sort.
QStringList shown(const Entries& entries, EntryKind kind, const FilePattern* pattern) {
    const std::vector<Entries::Span>& spans = kind == EntryKind::folder ? entries.folders : entries.files;
    std::vector<std::pair<QString, QString>> keyed; // the folded name, then the name
    keyed.reserve(spans.size());
    for (const Entries::Span& span : spans) {
        std::optional<QString> name =
            windowsName(std::string_view(entries.names).substr(span.start, span.length));
        if (!name)
            continue;
        QString folded = name->toCaseFolded();
        if (pattern && !pattern->matchesFolded(folded))
            continue;
        keyed.emplace_back(std::move(folded), std::move(*name));
    }
    std::sort(keyed.begin(), keyed.end());
    QStringList names;
    names.reserve(static_cast<qsizetype>(keyed.size()));
    for (auto& [folded, name] : keyed)
        names.append(std::move(name));
    return names;
}

// The read that the open OneFolderRead scopes keep, for each thread its own (the lists live on the
// user-interface thread).
struct SharedRead {
    int depth = 0;
    std::optional<Entries> last;
};
SharedRead& sharedRead() {
    thread_local SharedRead shared;
    return shared;
}

} // namespace

FilePattern::FilePattern(const QString& patterns) {
    for (const QStringView pattern : QStringView(patterns).split(u';')) {
        if (const QStringView trimmed = pattern.trimmed(); !trimmed.isEmpty())
            patterns_.push_back(trimmed.toString().toCaseFolded());
    }
}

bool FilePattern::matchesFolded(QStringView folded) const {
    return std::any_of(patterns_.begin(), patterns_.end(),
                       [folded](const QString& pattern) { return wildcardMatch(folded, pattern); });
}

bool matchesPattern(const QString& name, const QString& patterns) {
    return FilePattern(patterns).matchesFolded(name.toCaseFolded());
}

std::optional<QStringList> readFolder(const std::string& hostFolder, EntryKind kind,
                                      const FilePattern* pattern, int* error) {
    const std::unique_ptr<DIR, DirCloser> dir(opendir(hostFolder.c_str()));
    SharedRead& shared = sharedRead();
    // Which folder it is matters only to a shared read, which may hold it already.
    struct stat folder {};
    if (!dir || (shared.depth > 0 && fstat(dirfd(dir.get()), &folder) != 0)) {
        if (error)
            *error = errno == ENOENT || errno == ENOTDIR ? pathNotFound : pathFileAccessError;
        return std::nullopt;
    }
    if (shared.depth == 0)
        return shown(readEntries(dir.get()), kind, pattern);
    if (!shared.last || shared.last->device != folder.st_dev || shared.last->inode != folder.st_ino) {
        shared.last = readEntries(dir.get());
        shared.last->device = folder.st_dev;
        shared.last->inode = folder.st_ino;
    }
    return shown(*shared.last, kind, pattern);
}

OneFolderRead::OneFolderRead() {
    ++sharedRead().depth;
}

OneFolderRead::~OneFolderRead() {
    if (--sharedRead().depth == 0)
        sharedRead().last.reset();
}

} // namespace platform
