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

// Opens the regular file at a host path; -1 for anything else. A file that this call created is removed
// again when the open fails after all, so that a failed open leaves nothing behind.
int openRegular(const std::string& host, bool forWriting) {
    bool created = false;
    Descriptor file(filecalls::open(host, forWriting ? O_RDWR : O_RDONLY, host));
    if (file.fd < 0 && errno == ENOENT && forWriting) {
        file.fd = filecalls::open(host, O_RDWR | O_CREAT | O_EXCL, host);
        created = file.fd >= 0;
    }
    struct stat status;
    if (file.fd >= 0 && fstat(file.fd, &status) == 0 && S_ISREG(status.st_mode) &&
        (!forWriting || grantsWrite(status.st_mode)))
        return file.release();
    if (created)
        ::unlink(host.c_str());
    return -1;
}

} // namespace

bool grantsWrite(unsigned mode) {
    return (mode & 0222) != 0;
}

std::optional<File> File::openRead(const QString& windowsPath) {
    std::optional<std::string> host = hostPath(windowsPath);
    const int fd = host ? openRegular(*host, false) : -1;
    if (fd < 0)
        return std::nullopt;
    return File(fd, std::move(*host));
}

std::optional<File> File::openReadWrite(const QString& windowsPath) {
    std::optional<std::string> host = hostPath(windowsPath);
    const int fd = host ? openRegular(*host, true) : -1;
    if (fd < 0)
        return std::nullopt;
    return File(fd, std::move(*host));
}

File::File(File&& other) noexcept : fd_(std::exchange(other.fd_, -1)), host_(std::move(other.host_)) {}

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        host_ = std::move(other.host_);
    }
    return *this;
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
    return fd_ >= 0 && filecalls::reserve(fd_, first - 1, count) &&
           filecalls::writeAt(host_, fd_, range.bytesAt(first), static_cast<size_t>(count), first - 1);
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
