// The file work of an import and an export through the file services, against the bare system calls
// that it stands for: open, one transfer of the bytes that the fields span, close. What the Windows
// path, the checks and the read before a write cost.
#include "bench/benchgame.h"
#include "gp2/fieldio.h"
#include "gp2/gp2fieldtable.h"
#include "platform/files.h"
#include "platform/winpath.h"

#include <benchmark/benchmark.h>

namespace {

using bench::game;
using gp2::gp2fieldtable;

constexpr gp2::recordpart wholerecord{0, gp2::recordsize};

// The import's: every field read with one read.
void BM_ImportFileWork(benchmark::State& state) {
    const QString& path = game().windows;
    for (auto _ : state) {
        const std::optional<platform::File> file = platform::File::openRead(path);
        benchmark::DoNotOptimize(gp2::readfields(*file, gp2fieldtable));
    }
}
BENCHMARK(BM_ImportFileWork);

void BM_ImportFileBare(benchmark::State& state) {
    const std::string& path = game().host;
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::bareread(path, bench::spanof(wholerecord)));
}
BENCHMARK(BM_ImportFileBare);

// The export's, both parts: each opened, its span read, its fields set, written back with one write and
// closed with the write on disk.
void BM_ExportFileWork(benchmark::State& state) {
    const QString& path = game().windows;
    for (auto _ : state) {
        for (const gp2::recordpart part : {gp2::zonepart, gp2::ledpart}) {
            const auto rows = std::span(gp2fieldtable).subspan(part.first, part.end - part.first);
            benchmark::DoNotOptimize(bench::writefields(
                path, rows, part.end == gp2::recordsize ? std::optional(gp2::gp2constant) : std::nullopt));
        }
    }
}
BENCHMARK(BM_ExportFileWork);

void BM_ExportFileBare(benchmark::State& state) {
    const std::string& path = game().host;
    for (auto _ : state) {
        for (const gp2::recordpart part : {gp2::zonepart, gp2::ledpart})
            benchmark::DoNotOptimize(bench::barewrite(path, bench::spanof(part)));
    }
}
BENCHMARK(BM_ExportFileBare);

// The same with the read that keeps the bytes between the fields: the floor of a write in place.
void BM_ExportFileBareReadWrite(benchmark::State& state) {
    const std::string& path = game().host;
    for (auto _ : state) {
        for (const gp2::recordpart part : {gp2::zonepart, gp2::ledpart})
            benchmark::DoNotOptimize(bench::barereadwrite(path, bench::spanof(part)));
    }
}
BENCHMARK(BM_ExportFileBareReadWrite);

// The share of the above that is the Windows path alone: spelled as on disk (0), or in another case (1).
void BM_ResolvePath(benchmark::State& state) {
    const QString path = state.range(0) ? game().windows.toLower() : game().windows;
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::hostPath(path));
}
BENCHMARK(BM_ResolvePath)->Arg(0)->Arg(1);

} // namespace
