// Reading and writing the fields of a game executable through the file services, against the same
// transfers made with bare system calls: what the Windows paths and the checks cost. Each iteration
// opens the file, moves every field and closes it, as an import or export does.
#include "platform/files.h"
#include "platform/winpath.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int64_t fileSize = 5702937;

// 106 fields at 104 positions, spread over about 1 KB near offset 1284540; two positions hold two fields.
std::array<int64_t, 106> fieldPositions() {
    std::array<int64_t, 106> positions{};
    for (int index = 0; index < 104; ++index)
        positions[index] = 1284541 + 10 * index;
    positions[104] = positions[0];
    positions[105] = positions[103];
    return positions;
}
const std::array<int64_t, 106> positions = fieldPositions();

// A temporary Wine prefix holding a sparse C:\GP2\GP2.EXE, removed at exit.
struct Executable {
    std::string prefix;
    std::string host;
    const QString windows = QStringLiteral("C:\\GP2\\GP2.EXE");

    Executable() {
        std::string pattern = (fs::temp_directory_path() / "velkaro-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        prefix = fs::canonical(pattern).string();
        fs::create_directories(prefix + "/dosdevices");
        fs::create_directories(prefix + "/drive_c/GP2");
        fs::create_symlink("../drive_c", prefix + "/dosdevices/c:");
        fs::create_symlink("/", prefix + "/dosdevices/z:");
        setenv("WINEPREFIX", prefix.c_str(), 1);
        host = prefix + "/drive_c/GP2/GP2.EXE";
        const int fd = ::open(host.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0 || ftruncate(fd, fileSize) != 0)
            std::abort();
        ::close(fd);
    }
    ~Executable() { fs::remove_all(prefix); }
};

const Executable& executable() {
    static const Executable made;
    return made;
}

void BM_ReadFieldsFileServices(benchmark::State& state) {
    const QString& path = executable().windows;
    for (auto _ : state) {
        const std::optional<platform::File> file = platform::File::openRead(path);
        int sum = 0;
        for (const int64_t position : positions)
            sum += file->read16(position).value_or(0);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ReadFieldsFileServices);

void BM_ReadFieldsBare(benchmark::State& state) {
    const char* path = executable().host.c_str();
    for (auto _ : state) {
        const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
        int sum = 0;
        for (const int64_t position : positions) {
            unsigned char bytes[2];
            if (::pread(fd, bytes, 2, position - 1) == 2)
                sum += static_cast<int16_t>(bytes[0] | bytes[1] << 8);
        }
        ::close(fd);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ReadFieldsBare);

void BM_WriteFieldsFileServices(benchmark::State& state) {
    const QString& path = executable().windows;
    for (auto _ : state) {
        std::optional<platform::File> file = platform::File::openReadWrite(path);
        bool written = true;
        for (size_t index = 0; index < positions.size(); ++index)
            written &= file->write16(positions[index], static_cast<int16_t>(index - 50));
        benchmark::DoNotOptimize(written);
    }
}
BENCHMARK(BM_WriteFieldsFileServices);

void BM_WriteFieldsBare(benchmark::State& state) {
    const char* path = executable().host.c_str();
    for (auto _ : state) {
        const int fd = ::open(path, O_RDWR | O_CLOEXEC);
        bool written = true;
        for (size_t index = 0; index < positions.size(); ++index) {
            const auto value = static_cast<uint16_t>(index - 50);
            const unsigned char bytes[2] = {static_cast<unsigned char>(value & 0xFF),
                                            static_cast<unsigned char>(value >> 8)};
            written &= ::pwrite(fd, bytes, 2, positions[index] - 1) == 2;
        }
        ::close(fd);
        benchmark::DoNotOptimize(written);
    }
}
BENCHMARK(BM_WriteFieldsBare);

// The share of the above that is the Windows path alone: spelled as on disk (0), or in another case (1).
void BM_ResolvePath(benchmark::State& state) {
    const QString path = state.range(0) ? executable().windows.toLower() : executable().windows;
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::hostPath(path));
}
BENCHMARK(BM_ResolvePath)->Arg(0)->Arg(1);

} // namespace
