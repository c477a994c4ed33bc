#include "platform/wholefiles.h"

#include "platform/filecalls.h"
#include "platform/files.h"
#include "platform/winpath.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <dirent.h>
#include <functional>
#include <optional>
#include <signal.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {
namespace {

using filecalls::Descriptor;

// Writes a content into a descriptor from its start; gives its length, or nothing when it failed.
using Fill = std::function<std::optional<off_t>(int fd, const std::string& served)>;

// The file that a whole write replaces: its host path (resolved, for an existing one), and for an
// existing one what it is on disk and the mode it keeps. One that is no regular file or grants no write
// may not be replaced.
struct Target {
    std::string path;
    std::optional<mode_t> keptMode;
    std::optional<std::pair<dev_t, ino_t>> identity;
    bool replaceable = true;
    std::string folder() const { return path.substr(0, path.rfind('/') + 1); }
    std::string base() const { return path.substr(path.rfind('/') + 1); }
    bool is(const struct stat& file) const { return identity == std::pair(file.st_dev, file.st_ino); }
};

// The target that a Windows path names; nothing for a path that cannot be looked at.
std::optional<Target> targetAt(const QString& windowsPath) {
    const std::optional<std::string> host = hostPath(windowsPath);
    if (!host)
        return std::nullopt;
    struct stat existing;
    if (::stat(host->c_str(), &existing) != 0)
        return errno == ENOENT ? std::optional<Target>(Target{*host, std::nullopt, std::nullopt, true})
                               : std::nullopt;
    Target target{*host, existing.st_mode & 07777, std::pair(existing.st_dev, existing.st_ino),
                  S_ISREG(existing.st_mode) && grantsWrite(existing.st_mode)};
    if (target.replaceable) {
        char* resolved = realpath(host->c_str(), nullptr);
        if (!resolved)
            return std::nullopt;
        target.path = resolved;
        std::free(resolved);
    }
    return target;
}

// The name of a temporary file beside a target, ".<name>.<process>-<serial>.part": hidden, and naming
// the process that made it.
std::string temporaryName(const Target& target) {
    static std::atomic<unsigned> serial = 0;
    std::string name = target.folder();
    name.append(".").append(target.base()).append(".").append(std::to_string(getpid()));
    return name.append("-").append(std::to_string(serial++)).append(".part");
}

// The process that made a temporary of a target's, read from its name; nothing for any other name.
std::optional<pid_t> makerOf(std::string_view name, std::string_view base) {
    if (!name.starts_with('.') || !name.substr(1).starts_with(base) || !name.ends_with(".part"))
        return std::nullopt;
    name = name.substr(1 + base.size(), name.size() - 1 - base.size() - 5);
    pid_t maker = 0;
    unsigned serial = 0;
    const auto [dash, pidError] =
        std::from_chars(name.data() + std::min<size_t>(1, name.size()), name.data() + name.size(), maker);
    if (!name.starts_with('.') || pidError != std::errc() || dash == name.data() + name.size() ||
        *dash != '-' || maker <= 0)
        return std::nullopt;
    const auto [end, serialError] = std::from_chars(dash + 1, name.data() + name.size(), serial);
    if (serialError != std::errc() || end != name.data() + name.size())
        return std::nullopt;
    return maker;
}

// Removes the temporaries beside a target that a process which is gone left there (killed between
// naming one and putting it in place). This process has none outstanding while it writes.
void removeStaleTemporaries(const Target& target) {
    DIR* folder = opendir(target.folder().c_str());
    if (!folder)
        return;
    const std::string base = target.base();
    while (const dirent* entry = readdir(folder)) {
        const std::optional<pid_t> maker = makerOf(entry->d_name, base);
        if (maker && (*maker == getpid() || (::kill(*maker, 0) != 0 && errno == ESRCH)))
            ::unlinkat(dirfd(folder), entry->d_name, 0);
    }
    closedir(folder);
}

// Fills a descriptor, gives it the kept mode and makes it durable.
bool complete(int fd, const Target& target, const Fill& fill) {
    return fill(fd, target.path) && (!target.keptMode || fchmod(fd, *target.keptMode) == 0) &&
           filecalls::sync(target.path, fd);
}

// Gives an unnamed file a name: /proc's link to the descriptor where /proc is mounted, else the
// descriptor itself (which needs a privilege).
bool nameUnnamed(int fd, const std::string& name) {
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    return ::linkat(AT_FDCWD, link.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ||
           ::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0;
}

enum class Outcome {
    done,
    failed,
    unsupported,  // the file system cannot make or name an unnamed file
    cannotCreate, // the folder takes no new file
};

// An unnamed file in the target's folder, named only once whole: a crash before leaves nothing. A new
// target takes its name at once; an existing one is replaced by a rename, which is atomic.
Outcome writeUnnamed(const Target& target, const Fill& fill) {
    Descriptor file(filecalls::open(target.folder(), O_TMPFILE | O_WRONLY, target.path));
    if (file.fd < 0)
        return errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL ? Outcome::unsupported
                                                                         : Outcome::cannotCreate;
    if (!complete(file.fd, target, fill))
        return Outcome::failed;
    if (!target.keptMode && nameUnnamed(file.fd, target.path))
        return file.close() ? Outcome::done : Outcome::failed;
    // Linux cannot put an unnamed file in place of another at once: it takes a name of its own for the
    // two calls until the rename, the only moment at which a crash leaves a temporary (which the next
    // write removes).
    // The old file is held open over the rename, so that the rename only swaps names and the old file's
    // blocks are freed after it, at the close: that keeps the window short.
    const Descriptor old(::open(target.path.c_str(), O_PATH | O_CLOEXEC));
    const std::string name = temporaryName(target);
    if (!nameUnnamed(file.fd, name))
        return errno == EEXIST ? Outcome::failed : Outcome::unsupported;
    if (::rename(name.c_str(), target.path.c_str()) != 0) {
        ::unlink(name.c_str());
        return Outcome::failed;
    }
    return file.close() ? Outcome::done : Outcome::failed;
}

// Where unnamed files are not available: a named temporary beside the target, renamed over it.
Outcome writeBeside(const Target& target, const Fill& fill) {
    const std::string name = temporaryName(target);
    Descriptor file(filecalls::open(name, O_WRONLY | O_CREAT | O_EXCL, target.path));
    if (file.fd < 0)
        return Outcome::cannotCreate;
    if (complete(file.fd, target, fill) && file.close() && ::rename(name.c_str(), target.path.c_str()) == 0)
        return Outcome::done;
    ::unlink(name.c_str());
    return Outcome::failed;
}

// Where the folder refuses new files: the existing target itself, rewritten from its start and cut to
// the new length. Only here can a failure leave the target part new.
bool writeInPlace(const Target& target, const Fill& fill) {
    Descriptor file(filecalls::open(target.path, O_WRONLY, target.path));
    if (file.fd < 0)
        return false;
    const std::optional<off_t> length = fill(file.fd, target.path);
    return length && ::ftruncate(file.fd, *length) == 0 && filecalls::sync(target.path, file.fd) &&
           file.close();
}

bool replace(const Target& target, const Fill& fill) {
    if (!target.replaceable)
        return false;
    removeStaleTemporaries(target);
    Outcome outcome = writeUnnamed(target, fill);
    if (outcome == Outcome::unsupported)
        outcome = writeBeside(target, fill);
    if (outcome == Outcome::cannotCreate && target.keptMode)
        return writeInPlace(target, fill);
    return outcome == Outcome::done;
}

} // namespace

bool writeWholeFile(const QString& windowsPath, const QByteArray& content) {
    const std::optional<Target> target = targetAt(windowsPath);
    return target && replace(*target, [&content](int fd, const std::string& served) -> std::optional<off_t> {
               const auto* bytes = reinterpret_cast<const unsigned char*>(content.constData());
               if (!filecalls::writeAt(served, fd, bytes, static_cast<size_t>(content.size()), 0))
                   return std::nullopt;
               return content.size();
           });
}

bool copyFile(const QString& source, const QString& target) {
    const std::optional<std::string> from = hostPath(source);
    if (!from)
        return false;
    Descriptor in(filecalls::open(*from, O_RDONLY, *from));
    struct stat sourceStatus;
    if (in.fd < 0 || fstat(in.fd, &sourceStatus) != 0 || !S_ISREG(sourceStatus.st_mode))
        return false;
    const std::optional<Target> replaced = targetAt(target);
    if (replaced && replaced->is(sourceStatus))
        return true;
    return replaced && replace(*replaced, [&in](int fd, const std::string& served) -> std::optional<off_t> {
               unsigned char buffer[1 << 16];
               for (off_t at = 0;;) {
                   const std::optional<size_t> got = filecalls::readAt(in.fd, buffer, sizeof buffer, at);
                   if (!got)
                       return std::nullopt;
                   if (*got == 0)
                       return at;
                   if (!filecalls::writeAt(served, fd, buffer, *got, at))
                       return std::nullopt;
                   at += static_cast<off_t>(*got);
               }
           });
}

} // namespace platform
