#include "platform/filecalls.h"

#include <cerrno>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

FileFault& installedFault() {
    static FileFault fault;
    return fault;
}

// False, with errno set, when a test has made this step fail.
bool allowed(FileStep step, const std::string& served) {
    const FileFault& fault = installedFault();
    if (!fault)
        return true;
    if (const int error = fault(step, served)) {
        errno = error;
        return false;
    }
    return true;
}

// Whether a write that ends at this offset stays within the file-size limit. Past it the kernel would
// write what fits and fail the rest (or end the process, unless SIGXFSZ is ignored).
bool withinSizeLimit(off_t end) {
    struct rlimit limit;
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
        static_cast<rlim_t>(end) <= limit.rlim_cur)
        return true;
    errno = EFBIG;
    return false;
}

// A call made again for as long as a signal interrupts it.
template <class Call> int retried(Call call) {
    int result;
    do
        result = call();
    while (result != 0 && errno == EINTR);
    return result;
}

} // namespace

void setFileFault(FileFault fault) {
    installedFault() = std::move(fault);
}

namespace filecalls {

Descriptor::~Descriptor() {
    if (fd >= 0)
        ::close(fd);
}

bool Descriptor::close(const std::string& served) {
    const bool fault = !allowed(FileStep::close, served);
    // Linux frees the descriptor even when close fails (EINTR included), so it is never closed twice.
    return ::close(release()) == 0 && !fault;
}

int open(const std::string& path, int flags, const std::string& served) {
    const bool creates = (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
    if (creates && !allowed(FileStep::create, served))
        return -1;
    return ::open(path.c_str(), flags | openFlags, 0666);
}

std::optional<mode_t> modeOf(int fd) {
    struct statx status;
    if (::statx(fd, "", AT_EMPTY_PATH, STATX_TYPE | STATX_MODE, &status) != 0 ||
        (status.stx_mask & (STATX_TYPE | STATX_MODE)) != (STATX_TYPE | STATX_MODE))
        return std::nullopt;
    return status.stx_mode;
}

std::optional<size_t> readAt(int fd, unsigned char* bytes, size_t count, off_t offset) {
    size_t got = 0;
    while (got < count) {
        const ssize_t done = ::pread(fd, bytes + got, count - got, offset + static_cast<off_t>(got));
        if (done < 0 && errno == EINTR)
            continue;
        if (done < 0)
            return std::nullopt;
        if (done == 0)
            break;
        got += static_cast<size_t>(done);
    }
    return got;
}

bool writeAt(const std::string& served, int fd, const unsigned char* bytes, size_t count, off_t offset) {
    if (!allowed(FileStep::write, served) || !withinSizeLimit(offset + static_cast<off_t>(count)))
        return false;
    while (count > 0) {
        const ssize_t done = ::pwrite(fd, bytes, count, offset);
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return false;
        bytes += done;
        count -= static_cast<size_t>(done);
        offset += done;
    }
    return true;
}

bool reserve(const std::string& served, int fd, off_t offset, off_t count) {
    if (count <= 0)
        return true;
    if (!allowed(FileStep::reserve, served))
        return false;
    if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, offset, count) == 0)
        return true;
    // A file system that cannot reserve ahead is written without it.
    return errno == EOPNOTSUPP || errno == ENOSYS || errno == EINVAL;
}

bool syncData(const std::string& served, int fd) {
    return allowed(FileStep::sync, served) && retried([fd] { return ::fdatasync(fd); }) == 0;
}

bool sync(const std::string& served, int fd) {
    return allowed(FileStep::sync, served) && retried([fd] { return ::fsync(fd); }) == 0;
}

bool syncFolder(const std::string& served, const std::string& folder) {
    if (!allowed(FileStep::sync, served))
        return false;
    Descriptor handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.fd < 0)
        return false;
    // A file system that cannot sync a folder (EINVAL) keeps its names as it writes them.
    return retried([&handle] { return ::fsync(handle.fd); }) == 0 || errno == EINVAL;
}

bool mayWrite(const std::string& path) {
    return allowed(FileStep::access, path) && ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

bool keepMode(const std::string& served, int fd, mode_t mode) {
    if (allowed(FileStep::mode, served) && ::fchmod(fd, mode) == 0)
        return true;
    return errno == ENOSYS || errno == EOPNOTSUPP || errno == EPERM;
}

Lock lockWhole(int fd, bool exclusive, bool wait) {
    struct flock whole {};
    whole.l_type = exclusive ? F_WRLCK : F_RDLCK;
    whole.l_whence = SEEK_SET;
    if (retried([&] { return ::fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &whole); }) == 0)
        return Lock::taken;
    return errno == EAGAIN || errno == EACCES ? Lock::held : Lock::unsupported;
}

} // namespace filecalls
} // namespace platform
