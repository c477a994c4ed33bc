#include "bench/benchgame.h"

#include "gp2/gp2fieldtable.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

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
        fs::create_symlink("../drive_c", prefix + "/dosdevices/c:");
        host = prefix + "/drive_c/GP2/GP2.exe";
        windows = QStringLiteral("C:\\GP2\\GP2.exe");
        const int fd = ::open(host.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0 || ftruncate(fd, englishsize) != 0)
            std::abort();
        for (const gp2::fieldrow& field : gp2::gp2fieldtable)
            if (!pwrite16(fd, field.position, static_cast<int16_t>(field.position - 1284000)))
                std::abort();
        ::close(fd);
    }
    ~madegame() { fs::remove_all(prefix); }
};

} // namespace

const benchgame& game() {
    static const madegame made;
    setenv("WINEPREFIX", made.prefix.c_str(), 1);
    return made;
}

int16_t pread16(int fd, int64_t position) {
    unsigned char bytes[2] = {0, 0};
    if (::pread(fd, bytes, 2, position - 1) != 2)
        return 0;
    return static_cast<int16_t>(bytes[0] | bytes[1] << 8);
}

bool pwrite16(int fd, int64_t position, int16_t value) {
    const auto bits = static_cast<uint16_t>(value);
    const unsigned char bytes[2] = {static_cast<unsigned char>(bits & 0xFF),
                                    static_cast<unsigned char>(bits >> 8)};
    return ::pwrite(fd, bytes, 2, position - 1) == 2;
}

} // namespace bench
