// Durable writes: the program's writes, each on disk before it reports success, against the bare system
// calls that any durable write of the same bytes needs. For a set of fields written in place: open, one
// read and one write of the span, fdatasync, close. For a whole file: a new file written, fsync'd and
// closed, renamed over the old one, and the folder fsync'd. The syncs dominate both.
//   velkaro_bench --benchmark_filter='Durable|ExportFileWork' --benchmark_repetitions=10
#include "bench/benchgame.h"
#include "gp2/gp2fieldtable.h"
#include "layoutfiles/layoutfieldtable.h"
#include "platform/files.h"
#include "platform/wholefiles.h"

#include <QByteArray>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <span>
#include <unistd.h>
#include <vector>

namespace {

using bench::game;

// The layout file, the snapshot and the PCX copy of a patch folder beside the game, at their real sizes
// (a 640 x 480 picture of 256 colours; a cockpit PCX).
struct patchfolder {
    std::string folder = game().prefix + "/drive_c/patch";
    std::string layout = folder + "/cockpit.vlk", snapshot = folder + "/cpdata.cpp",
                pcx = folder + "/COCKPIT.PCX", pcxsource = folder + "/source.pcx";
    QByteArray picture = QByteArray(54 + 1024 + 640 * 480, 'p');
    patchfolder() {
        std::filesystem::create_directories(folder);
        std::ofstream(layout, std::ios::binary) << std::string(216, '\1');
        std::ofstream(snapshot, std::ios::binary) << picture.toStdString();
        std::ofstream(pcxsource, std::ios::binary) << std::string(200000, 'x');
        std::ofstream(pcx, std::ios::binary) << std::string(200000, 'o');
    }
};

const patchfolder& patch() {
    static const patchfolder made;
    game(); // puts the prefix in place
    return made;
}

// The floor of a durable whole file: written new beside the old one, synced, closed, renamed over it,
// the folder synced.
bool barewhole(const std::string& folder, const std::string& target, const char* bytes, size_t count) {
    const std::string temporary = folder + "/.bench.tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    bool done = fd >= 0 && ::write(fd, bytes, count) == static_cast<ssize_t>(count) && ::fsync(fd) == 0;
    done = ::close(fd) == 0 && done && ::rename(temporary.c_str(), target.c_str()) == 0;
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    done = done && ::fsync(dir) == 0;
    return ::close(dir) == 0 && done;
}

// The export's own work is BM_ExportFileWork: both parts, each closed with its write on disk.
void BM_DurableExportFloor(benchmark::State& state) {
    const std::string& path = game().host;
    for (auto _ : state) {
        for (const gp2::recordpart part : {gp2::zonepart, gp2::ledpart})
            benchmark::DoNotOptimize(bench::barereadwrite(path, bench::spanof(part), true));
    }
}
BENCHMARK(BM_DurableExportFloor)->Unit(benchmark::kMicrosecond);

void BM_DurableLayoutWork(benchmark::State& state) {
    patch();
    const QString path = QStringLiteral("C:\\patch\\cockpit.vlk");
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::writefields(path, layoutfiles::layoutfieldtable));
}
BENCHMARK(BM_DurableLayoutWork)->Unit(benchmark::kMicrosecond);

void BM_DurableLayoutFloor(benchmark::State& state) {
    const std::string& path = patch().layout;
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::barereadwrite(path, {1, 216}, true));
}
BENCHMARK(BM_DurableLayoutFloor)->Unit(benchmark::kMicrosecond);

// The snapshot: a picture's bytes put in place of the old snapshot.
void BM_DurableSnapshotWork(benchmark::State& state) {
    const QByteArray& picture = patch().picture;
    const QString path = QStringLiteral("C:\\patch\\cpdata.cpp");
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::writeWholeFile(path, picture));
}
BENCHMARK(BM_DurableSnapshotWork)->Unit(benchmark::kMicrosecond);

void BM_DurableSnapshotFloor(benchmark::State& state) {
    const patchfolder& files = patch();
    for (auto _ : state)
        benchmark::DoNotOptimize(barewhole(files.folder, files.snapshot, files.picture.constData(),
                                           static_cast<size_t>(files.picture.size())));
}
BENCHMARK(BM_DurableSnapshotFloor)->Unit(benchmark::kMicrosecond);

// The PCX copy: a file read and put in place of the old copy; its floor reads the source with one read.
void BM_DurablePcxCopyWork(benchmark::State& state) {
    patch();
    const QString source = QStringLiteral("C:\\patch\\source.pcx"),
                  target = QStringLiteral("C:\\patch\\COCKPIT.PCX");
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::copyFile(source, target));
}
BENCHMARK(BM_DurablePcxCopyWork)->Unit(benchmark::kMicrosecond);

void BM_DurablePcxCopyFloor(benchmark::State& state) {
    const patchfolder& files = patch();
    std::vector<char> bytes(200000);
    for (auto _ : state) {
        const int fd = ::open(files.pcxsource.c_str(), O_RDONLY | O_CLOEXEC);
        benchmark::DoNotOptimize(::read(fd, bytes.data(), bytes.size()));
        ::close(fd);
        benchmark::DoNotOptimize(barewhole(files.folder, files.pcx, bytes.data(), bytes.size()));
    }
}
BENCHMARK(BM_DurablePcxCopyFloor)->Unit(benchmark::kMicrosecond);

} // namespace
