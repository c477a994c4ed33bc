#include "platform/wholefiles.h"

#include "platform/filecalls.h"
#include "platform/files.h"
#include "platform/temporaries.h"
#include "platform/winpath.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {
namespace {

using filecalls::Descriptor;

// A new content for a file: its length, known ahead so that a write in place can reserve it, and what
// writes it into a descriptor from its start (giving the length written, or nothing when it failed).
struct Fill {
    off_t length;
    std::function<std::optional<off_t>(int fd, const std::string& served)> write;
};

// The file that a whole write replaces: its host path (resolved, for an existing one), and for an
// existing one what it is on disk and the mode it keeps. One that is no regular file, is read-only, may
// not be written by this user or is a dangling link may not be replaced.
struct Target {
    std::string path;
    std::optional<mode_t> keptMode;
    std::optional<std::pair<dev_t, ino_t>> identity;
    bool replaceable = true;
    std::string folder() const { return folderOf(path); }
    bool is(const struct stat& file) const { return identity == std::pair(file.st_dev, file.st_ino); }
};

// The target that a Windows path names; nothing for a path that cannot be looked at.
std::optional<Target> targetAt(const QString& windowsPath) {
    const std::optional<std::string> host = hostPath(windowsPath);
    if (!host)
        return std::nullopt;
    struct stat existing;
    if (::stat(host->c_str(), &existing) != 0) {
        if (errno != ENOENT)
            return std::nullopt;
        // Nothing there, or a link to nothing: a link is followed wherever it leads, so one that leads
        // nowhere is refused rather than replaced by a file of its own.
        const bool dangling = ::lstat(host->c_str(), &existing) == 0;
        return Target{*host, std::nullopt, std::nullopt, !dangling};
    }
    // The rename that replaces a file needs a right on its folder only: the file's own is judged here,
    // as the user, so that another user's file is never replaced.
    Target target{*host, existing.st_mode & 07777, std::pair(existing.st_dev, existing.st_ino),
                  S_ISREG(existing.st_mode) && grantsWrite(existing.st_mode) && filecalls::mayWrite(*host)};
    if (target.replaceable) {
        char* resolved = realpath(host->c_str(), nullptr);
        if (!resolved)
            return std::nullopt;
        target.path = resolved;
        std::free(resolved);
    }
    return target;
}

// Fills a descriptor, gives it the kept mode and makes it durable.
bool complete(int fd, const Target& target, const Fill& fill) {
    return fill.write(fd, target.path) &&
           (!target.keptMode || filecalls::keepMode(target.path, fd, *target.keptMode)) &&
           filecalls::sync(target.path, fd);
}

// Gives an unnamed file a name: /proc's link to the descriptor where /proc is mounted, else the
// descriptor itself (which needs a privilege).
bool nameUnnamed(int fd, const std::string& name) {
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    return ::linkat(AT_FDCWD, link.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ||
           (errno != EEXIST && ::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0);
}

// Whether naming an unnamed file failed for want of the means (no /proc and no privilege), where a
// named temporary still can be made; any other error fails the write.
bool cannotName(int error) {
    return error == ENOENT || error == EPERM || error == EOPNOTSUPP || error == EXDEV;
}

enum class Outcome {
    done,
    failed,
    unsupported, // the file system cannot make or name an unnamed file
    refused,     // the folder refuses new files by permission
};

// What a failure to create a file in the target's folder means. Only a refusal by permission lets the
// target be written in place: a full disk, a quota or a failing device fails the write and keeps the
// old file.
Outcome createFailure(int error) {
    return error == EACCES || error == EPERM ? Outcome::refused : Outcome::failed;
}

// The folder's names on disk once a name was made or changed, the file's data already being there.
Outcome named(Descriptor& file, const Target& target) {
    return file.close(target.path) && filecalls::syncFolder(target.path, target.folder()) ? Outcome::done
                                                                                          : Outcome::failed;
}

// Puts a complete temporary in place of the target with an atomic rename. An old file is held open over
// it, so that the rename only swaps names and the old file's blocks are freed after it, at the close:
// that keeps short the moment at which a crash leaves the temporary (which the next write removes). A
// new target is never put over a file that appeared meanwhile, which was never judged.
bool putInPlace(const Target& target, const std::string& temporary) {
    if (!target.keptMode) {
        if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.path.c_str(), RENAME_NOREPLACE) == 0)
            return true;
        if (errno != EINVAL)
            return false;
    }
    const Descriptor old(::open(target.path.c_str(), O_PATH | O_CLOEXEC));
    return ::rename(temporary.c_str(), target.path.c_str()) == 0;
}

// An unnamed file in the target's folder, named only once whole: a crash before leaves nothing. A new
// target takes its name at once; an existing one is replaced by a rename, which is atomic.
Outcome writeUnnamed(const Target& target, const Fill& fill) {
    Descriptor file(filecalls::open(target.folder(), O_TMPFILE | O_WRONLY, target.path));
    if (file.fd < 0)
        return errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL ? Outcome::unsupported
                                                                         : createFailure(errno);
    // Locked before it has a name, so that no other write takes it for a stale temporary.
    filecalls::lockWhole(file.fd, true, false);
    if (!complete(file.fd, target, fill))
        return Outcome::failed;
    if (!target.keptMode) {
        if (nameUnnamed(file.fd, target.path))
            return named(file, target);
        // A file that appeared meanwhile was never judged: it is not replaced.
        return cannotName(errno) ? Outcome::unsupported : Outcome::failed;
    }
    // Linux cannot put an unnamed file in place of another at once: it takes a name of its own for the
    // two calls until the rename.
    const std::optional<std::string> name = takeTemporaryName(
        target.folder(), [&file](const std::string& candidate) { return nameUnnamed(file.fd, candidate); });
    if (!name)
        return cannotName(errno) ? Outcome::unsupported : Outcome::failed;
    if (!putInPlace(target, *name)) {
        ::unlink(name->c_str());
        return Outcome::failed;
    }
    return named(file, target);
}

// Where unnamed files are not available: a named temporary beside the target, locked while it lives and
// renamed over the target.
Outcome writeBeside(const Target& target, const Fill& fill) {
    std::string name;
    Descriptor file(createTemporary(target.folder(), target.path, name));
    if (file.fd < 0)
        return errno == EEXIST ? Outcome::failed : createFailure(errno);
    if (!complete(file.fd, target, fill) || !putInPlace(target, name)) {
        ::unlink(name.c_str());
        return Outcome::failed;
    }
    return named(file, target);
}

// Where the folder refuses new files by permission: the existing target itself, rewritten from its
// start and cut to the new length. The new length is reserved first, so that a full disk fails before a
// byte changes; only a failing device can then leave the target part new.
bool writeInPlace(const Target& target, const Fill& fill) {
    Descriptor file(filecalls::open(target.path, O_WRONLY, target.path));
    if (file.fd < 0 || !filecalls::reserve(target.path, file.fd, 0, fill.length))
        return false;
    const std::optional<off_t> length = fill.write(file.fd, target.path);
    return length && ::ftruncate(file.fd, *length) == 0 && filecalls::sync(target.path, file.fd) &&
           file.close(target.path);
}

bool replace(const Target& target, const Fill& fill) {
    if (!target.replaceable)
        return false;
    removeStaleTemporaries(target.folder());
    Outcome outcome = writeUnnamed(target, fill);
    if (outcome == Outcome::unsupported)
        outcome = writeBeside(target, fill);
    if (outcome == Outcome::refused && target.keptMode)
        return writeInPlace(target, fill);
    return outcome == Outcome::done;
}

} // namespace

bool writeWholeFile(const QString& windowsPath, const QByteArray& content) {
    const std::optional<Target> target = targetAt(windowsPath);
    return target && replace(*target, {content.size(), [&content](int fd, const std::string& served) {
                                           const auto* bytes =
                                               reinterpret_cast<const unsigned char*>(content.constData());
                                           const auto count = static_cast<size_t>(content.size());
                                           return filecalls::writeAt(served, fd, bytes, count, 0)
                                                      ? std::optional<off_t>(content.size())
                                                      : std::nullopt;
                                       }});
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
    return replaced && replace(*replaced, {sourceStatus.st_size, [&in](int fd, const std::string& served) {
                                               unsigned char buffer[1 << 16];
                                               for (off_t at = 0;;) {
                                                   const std::optional<size_t> got =
                                                       filecalls::readAt(in.fd, buffer, sizeof buffer, at);
                                                   if (!got)
                                                       return std::optional<off_t>();
                                                   if (*got == 0)
                                                       return std::optional<off_t>(at);
                                                   if (!filecalls::writeAt(served, fd, buffer, *got, at))
                                                       return std::optional<off_t>();
                                                   at += static_cast<off_t>(*got);
                                               }
                                           }});
}

} // namespace platform
