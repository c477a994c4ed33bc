// Reading and writing the fields of the game's executable through the file services, against the same
// transfers made with bare system calls: what the Windows paths and the checks cost. Each iteration
// opens the file, moves every field and closes it, as an import or export does.
#include "bench/benchgame.h"
#include "gp2/gp2fieldtable.h"
#include "platform/files.h"
#include "platform/winpath.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

using bench::game;
using gp2::gp2fieldtable;

void BM_ReadFieldsFileServices(benchmark::State& state) {
    const QString& path = game().windows;
    for (auto _ : state) {
        const std::optional<platform::File> file = platform::File::openRead(path);
        int sum = 0;
        for (const gp2::fieldrow& field : gp2fieldtable)
            sum += file->read16(field.position).value_or(0);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ReadFieldsFileServices);

void BM_ReadFieldsBare(benchmark::State& state) {
    const char* path = game().host.c_str();
    for (auto _ : state) {
        const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
        int sum = 0;
        for (const gp2::fieldrow& field : gp2fieldtable)
            sum += bench::pread16(fd, field.position);
        ::close(fd);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ReadFieldsBare);

void BM_WriteFieldsFileServices(benchmark::State& state) {
    const QString& path = game().windows;
    for (auto _ : state) {
        std::optional<platform::File> file = platform::File::openReadWrite(path);
        bool written = true;
        for (const gp2::fieldrow& field : gp2fieldtable)
            written &= file->write16(field.position, static_cast<int16_t>(field.index - 50));
        benchmark::DoNotOptimize(written);
    }
}
BENCHMARK(BM_WriteFieldsFileServices);

void BM_WriteFieldsBare(benchmark::State& state) {
    const char* path = game().host.c_str();
    for (auto _ : state) {
        const int fd = ::open(path, O_RDWR | O_CLOEXEC);
        bool written = true;
        for (const gp2::fieldrow& field : gp2fieldtable)
            written &= bench::pwrite16(fd, field.position, static_cast<int16_t>(field.index - 50));
        ::close(fd);
        benchmark::DoNotOptimize(written);
    }
}
BENCHMARK(BM_WriteFieldsBare);

// The share of the above that is the Windows path alone: spelled as on disk (0), or in another case (1).
void BM_ResolvePath(benchmark::State& state) {
    const QString path = state.range(0) ? game().windows.toLower() : game().windows;
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::hostPath(path));
}
BENCHMARK(BM_ResolvePath)->Arg(0)->Arg(1);

} // namespace
