#include "platform/files.h"

#include "platform/winpath.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {
namespace {

static_assert(sizeof(off_t) == 8, "positions need 64-bit file offsets");

// Common open flags: O_NONBLOCK so that a FIFO or device is refused at once rather than waited on (it
// has no effect on regular files), O_NOCTTY so that a terminal never becomes ours.
constexpr int openFlags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;

// A descriptor that closes when it goes.
struct Descriptor {
    int fd = -1;
    explicit Descriptor(int descriptor) : fd(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
    int release() { return std::exchange(fd, -1); }
};

// A file that grants no one write permission is read-only, as Wine shows it, even to the superuser.
bool writable(const struct stat& status) {
    return (status.st_mode & 0222) != 0;
}

// Opens the regular file that a Windows path names; -1 for anything else, with nothing left open.
int openRegular(const QString& windowsPath, int flags) {
    const std::optional<std::string> host = hostPath(windowsPath);
    if (!host)
        return -1;
    Descriptor file(::open(host->c_str(), flags | openFlags, 0666));
    struct stat status;
    if (file.fd < 0 || fstat(file.fd, &status) != 0 || !S_ISREG(status.st_mode))
        return -1;
    if ((flags & O_ACCMODE) != O_RDONLY && !writable(status))
        return -1;
    return file.release();
}

// Moves all the bytes at an offset with pread or pwrite, which may move fewer at a time or be interrupted.
template <class Byte, class Call>
bool transferAt(Call call, int fd, Byte* bytes, size_t count, off_t offset) {
    while (count > 0) {
        const ssize_t done = call(fd, bytes, count, offset);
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

bool readAt(int fd, unsigned char* bytes, size_t count, off_t offset) {
    return transferAt(::pread, fd, bytes, count, offset);
}

bool writeAt(int fd, const unsigned char* bytes, size_t count, off_t offset) {
    return transferAt(::pwrite, fd, bytes, count, offset);
}

// Copies what remains of one descriptor onto another, from their current offsets.
bool copyContents(int from, int to) {
    unsigned char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(from, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        for (ssize_t sent = 0; sent < got;) {
            const ssize_t done = ::write(to, buffer + sent, static_cast<size_t>(got - sent));
            if (done < 0 && errno == EINTR)
                continue;
            if (done <= 0)
                return false;
            sent += done;
        }
    }
}

// Creates a new file beside a target, to be renamed over it once complete: hidden, and with the mode a
// new file gets (0666 minus the umask) until the caller sets another.
int createBeside(const std::string& target, std::string& name) {
    static std::atomic<unsigned> serial = 0;
    const size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::string base = target.substr(folder.size());
    for (int attempt = 0; attempt < 100; ++attempt) {
        name =
            folder + "." + base + "." + std::to_string(getpid()) + "-" + std::to_string(serial++) + ".part";
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | openFlags, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace

std::optional<File> File::openRead(const QString& windowsPath) {
    const int fd = openRegular(windowsPath, O_RDONLY);
    if (fd < 0)
        return std::nullopt;
    return File(fd);
}

std::optional<File> File::openReadWrite(const QString& windowsPath) {
    const int fd = openRegular(windowsPath, O_RDWR | O_CREAT);
    if (fd < 0)
        return std::nullopt;
    return File(fd);
}

File::File(File&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

File::~File() {
    if (fd_ >= 0)
        ::close(fd_);
}

std::optional<int16_t> File::read16(int64_t position) const {
    unsigned char bytes[2];
    if (fd_ < 0 || position < 1 || !readAt(fd_, bytes, 2, position - 1))
        return std::nullopt;
    return static_cast<int16_t>(bytes[0] | bytes[1] << 8);
}

bool File::write16(int64_t position, int16_t value) {
    const auto bits = static_cast<uint16_t>(value);
    const unsigned char bytes[2] = {static_cast<unsigned char>(bits & 0xFF),
                                    static_cast<unsigned char>(bits >> 8)};
    return fd_ >= 0 && position >= 1 && writeAt(fd_, bytes, 2, position - 1);
}

std::optional<int32_t> fileLength(const QString& windowsPath) {
    const std::optional<std::string> host = hostPath(windowsPath);
    struct stat status;
    if (!host || ::stat(host->c_str(), &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_size > INT32_MAX)
        return std::nullopt;
    return static_cast<int32_t>(status.st_size);
}

// The copy is written beside the target and renamed over it, so that a failure leaves the old target
// whole. An existing target keeps its mode, and a link to it stays a link: the file it names is replaced.
bool copyFile(const QString& source, const QString& target) {
    const std::optional<std::string> from = hostPath(source);
    std::optional<std::string> to = hostPath(target);
    if (!from || !to)
        return false;
    Descriptor in(::open(from->c_str(), O_RDONLY | openFlags));
    struct stat sourceStatus;
    if (in.fd < 0 || fstat(in.fd, &sourceStatus) != 0 || !S_ISREG(sourceStatus.st_mode))
        return false;

    struct stat targetStatus;
    std::optional<mode_t> keptMode;
    if (::stat(to->c_str(), &targetStatus) == 0) {
        if (targetStatus.st_dev == sourceStatus.st_dev && targetStatus.st_ino == sourceStatus.st_ino)
            return true;
        if (!S_ISREG(targetStatus.st_mode) || !writable(targetStatus))
            return false;
        char* resolved = realpath(to->c_str(), nullptr);
        if (!resolved)
            return false;
        to = resolved;
        std::free(resolved);
        keptMode = targetStatus.st_mode & 07777;
    } else if (errno != ENOENT) {
        return false;
    }

    std::string partName;
    Descriptor out(createBeside(*to, partName));
    if (out.fd < 0)
        return false;
    const bool written = copyContents(in.fd, out.fd) && (!keptMode || fchmod(out.fd, *keptMode) == 0) &&
                         fsync(out.fd) == 0 && ::close(out.release()) == 0 &&
                         ::rename(partName.c_str(), to->c_str()) == 0;
    if (!written)
        ::unlink(partName.c_str());
    return written;
}

} // namespace platform
