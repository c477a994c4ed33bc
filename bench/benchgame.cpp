/*
 * Builds a temporary game executable on first use and offers two ways to move its bytes: bare
 * system calls and the program's own file class. Both take their extent from spanof, which reduces
 * field rows to one contiguous run. Field positions count from 1, so the bare calls subtract 1 to
 * get a file offset, while the file class is given positions as they are.
 */
#include "bench/benchgame.h"

#include "gp2/gp2fieldtable.h"
#include "platform/files.h"

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace bench {
namespace {

constexpr int64_t englishsize = 5702937;

struct madegame : benchgame {
    madegame() {
        std::string pattern = (fs::temp_directory_path() / "velkaro-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        prefix = fs::canonical(pattern).string();
        fs::create_directories(prefix + "/dosdevices");
        fs::create_directories(prefix + "/drive_c/GP2");
        // The link target is relative to dosdevices, so "c:" leads to the drive_c beside it.
        fs::create_symlink("../drive_c", prefix + "/dosdevices/c:");
        host = prefix + "/drive_c/GP2/GP2.exe";
        windows = QStringLiteral("C:\\GP2\\GP2.exe");
        const int fd = ::open(host.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        // Growing the empty file by ftruncate leaves a hole that reads as zeros; only the fields
        // written below hold data.
        if (fd < 0 || ftruncate(fd, englishsize) != 0)
            std::abort();
        for (const gp2::fieldrow& field : gp2::gp2fieldtable) {
            const auto value = static_cast<uint16_t>(gamevalue(field.position));
            // Low byte first: position 1284540 has value 540, 0x021C, stored as 1C 02.
            const unsigned char bytes[2] = {static_cast<unsigned char>(value),
                                            static_cast<unsigned char>(value >> 8)};
            if (::pwrite(fd, bytes, 2, field.position - 1) != 2)
                std::abort();
        }
        ::close(fd);
    }
    ~madegame() { fs::remove_all(prefix); }
};

} // namespace

int16_t gamevalue(int32_t position) {
    return static_cast<int16_t>(position - 1284000);
}

const benchgame& game() {
    static const madegame made;
    // Repeated on every call, whereas the static above is built only once.
    setenv("WINEPREFIX", made.prefix.c_str(), 1);
    return made;
}

bytespan spanof(std::span<const gp2::fieldrow> rows, std::optional<gp2::fixedfield> fixed) {
    int64_t first = INT64_MAX, end = 0;
    for (const gp2::fieldrow& row : rows) {
        first = std::min<int64_t>(first, row.position);
        // A field takes two bytes, so end is one past its last byte: rows at 1284540 and 1284544
        // give first 1284540 and length 6.
        end = std::max<int64_t>(end, row.position + 2);
    }
    if (fixed)
        end = std::max<int64_t>(end, fixed->position + 2);
    return {first, end - first};
}

bytespan spanof(gp2::recordpart part) {
    const auto rows = std::span(gp2::gp2fieldtable).subspan(part.first, part.end - part.first);
    // Only the part running from the LED start to the record's end takes in the constant.
    const bool leds = part.end == gp2::recordsize && part.first == gp2::ledpart.first;
    return spanof(rows, leds ? std::optional(gp2::gp2constant) : std::nullopt);
}

bool bareread(const std::string& path, bytespan span) {
    std::vector<unsigned char> bytes(static_cast<size_t>(span.length));
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool read = fd >= 0 && ::pread(fd, bytes.data(), bytes.size(), span.first - 1) == span.length;
    // close comes first in the test so that it runs even after a short read; after a failed open
    // it fails too, giving false.
    return ::close(fd) == 0 && read;
}

bool barewrite(const std::string& path, bytespan span) {
    // The filler also overwrites whatever lies between the fields.
    std::vector<unsigned char> bytes(static_cast<size_t>(span.length), 0x5A);
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    const bool written = fd >= 0 && ::pwrite(fd, bytes.data(), bytes.size(), span.first - 1) == span.length;
    return ::close(fd) == 0 && written;
}

bool barereadwrite(const std::string& path, bytespan span, bool synced) {
    std::vector<unsigned char> bytes(static_cast<size_t>(span.length));
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    const auto length = static_cast<ssize_t>(span.length);
    bool moved = fd >= 0 && ::pread(fd, bytes.data(), bytes.size(), span.first - 1) == length;
    // Flipping one bit makes the written span differ from what was just read.
    bytes[0] ^= 1;
    moved = moved && ::pwrite(fd, bytes.data(), bytes.size(), span.first - 1) == length &&
            (!synced || ::fdatasync(fd) == 0);
    return ::close(fd) == 0 && moved;
}

bool writefields(const QString& path, std::span<const gp2::fieldrow> rows,
                 std::optional<gp2::fixedfield> fixed) {
    std::optional<platform::File> file = platform::File::openReadWrite(path);
    const bytespan span = spanof(rows, fixed);
    // readRange takes its last position inclusively, hence the 1 subtracted.
    std::optional<platform::ByteRange> bytes =
        file ? file->readRange(span.first, span.first + span.length - 1) : std::nullopt;
    if (!bytes)
        return false;
    // Only the rows' bytes change in the buffer, so those between them go back as read.
    for (const gp2::fieldrow& row : rows)
        bytes->set16(row.position, static_cast<int16_t>(row.index - 50));
    if (fixed)
        bytes->set16(fixed->position, fixed->value);
    const bool written = file->writeRange(*bytes);
    return file->close() && written;
}

} // namespace bench
