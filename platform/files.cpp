#include "platform/files.h"

#include "platform/filecalls.h"
#include "platform/winpath.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {
namespace {

using filecalls::Descriptor;

static_assert(sizeof(off_t) == 8, "positions need 64-bit file offsets");

// The longest range read or written at once: far more than any set of fields spans.
constexpr int64_t longestRange = 1 << 20;

// Opens the regular file that a Windows path names; -1 for anything else, with the host path it opened
// or tried and whether it created the file. A file that this call created is removed again when the
// open fails after all, so that a failed open leaves nothing behind. A link is followed; a dangling one
// is refused, never created through (O_EXCL).
int openRegular(const QString& windowsPath, bool forWriting, std::string& host, bool& created) {
    const int access = forWriting ? O_RDWR : O_RDONLY;
    // The names as written first: a file spelled as on disk needs no folder read.
    std::optional<std::string> path = spelledHostPath(windowsPath);
    Descriptor file(path ? filecalls::open(*path, access, *path) : -1);
    if (file.fd < 0 && path && (errno == ENOENT || errno == ENOTDIR)) {
        path = hostPath(windowsPath);
        file.fd = path ? filecalls::open(*path, access, *path) : -1;
    }
    if (!path)
        return -1;
    host = *path;
    created = false;
    if (file.fd < 0 && errno == ENOENT && forWriting) {
        file.fd = filecalls::open(host, O_RDWR | O_CREAT | O_EXCL, host);
        created = file.fd >= 0;
    }
    const std::optional<mode_t> mode = file.fd >= 0 ? filecalls::modeOf(file.fd) : std::nullopt;
    if (mode && S_ISREG(*mode) && (!forWriting || grantsWrite(*mode)))
        return file.release();
    if (created)
        ::unlink(host.c_str());
    return -1;
}

} // namespace

bool grantsWrite(unsigned mode) {
    return (mode & 0222) != 0;
}

std::string folderOf(const std::string& hostPath) {
    return hostPath.substr(0, hostPath.rfind('/') + 1);
}

std::optional<File> File::openRead(const QString& windowsPath) {
    std::string host;
    bool created = false;
    const int fd = openRegular(windowsPath, false, host, created);
    if (fd < 0)
        return std::nullopt;
    return File(fd, std::move(host), created);
}

std::optional<File> File::openReadWrite(const QString& windowsPath) {
    std::string host;
    bool created = false;
    const int fd = openRegular(windowsPath, true, host, created);
    if (fd < 0)
        return std::nullopt;
    return File(fd, std::move(host), created);
}

File::File(File&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), host_(std::move(other.host_)), created_(other.created_),
      written_(other.written_) {}

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        host_ = std::move(other.host_);
        created_ = other.created_;
        written_ = other.written_;
    }
    return *this;
}

bool File::close() {
    if (fd_ < 0)
        return false;
    Descriptor file(std::exchange(fd_, -1));
    bool done = !written_ || filecalls::syncData(host_, file.fd);
    done = file.close(host_) && done;
    return (!created_ || filecalls::syncFolder(host_, folderOf(host_))) && done;
}

File::~File() {
    if (fd_ >= 0)
        ::close(fd_);
}

std::optional<ByteRange> File::readRange(int64_t first, int64_t last) const {
    if (fd_ < 0 || first < 1 || last < first || last - first >= longestRange || last > INT64_MAX - 1)
        return std::nullopt;
    std::vector<unsigned char> bytes(static_cast<size_t>(last - first + 1), 0);
    const std::optional<size_t> held = filecalls::readAt(fd_, bytes.data(), bytes.size(), first - 1);
    if (!held)
        return std::nullopt;
    return ByteRange(first, std::move(bytes), *held);
}

bool File::writeRange(const ByteRange& range) {
    const int64_t first = range.setFirst(), count = range.setEnd() - range.setFirst();
    if (count == 0)
        return true;
    // Space is reserved ahead where the write lengthens the file; bytes it already holds are written over
    // in their place.
    if (fd_ < 0 || (range.setEnd() > range.heldEnd() && !filecalls::reserve(host_, fd_, first - 1, count)))
        return false;
    // Even a failed write may have reached the file: the close syncs what did.
    written_ = true;
    return filecalls::writeAt(host_, fd_, range.bytesAt(first), static_cast<size_t>(count), first - 1);
}

std::optional<int16_t> File::read16(int64_t position) const {
    if (position > INT64_MAX - 1)
        return std::nullopt;
    const std::optional<ByteRange> range = readRange(position, position + 1);
    return range ? range->get16(position) : std::nullopt;
}

bool File::write16(int64_t position, int16_t value) {
    if (position < 1 || position > INT64_MAX - 1)
        return false;
    ByteRange range(position, std::vector<unsigned char>(2), 0);
    return range.set16(position, value) && writeRange(range);
}

std::optional<int32_t> fileLength(const QString& windowsPath) {
    const std::optional<std::string> host = hostPath(windowsPath);
    struct stat status;
    if (!host || ::stat(host->c_str(), &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_size > INT32_MAX)
        return std::nullopt;
    return static_cast<int32_t>(status.st_size);
}

void reportOverLimitWrites() {
    ::signal(SIGXFSZ, SIG_IGN);
}

} // namespace platform
