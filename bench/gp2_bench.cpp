// An import from the game's executable and an export to it, end to end: from the file to the items and
// size boxes and back, through the field table, the conversions and the file services. Against them,
// the bare system calls that move the same bytes: what the editor adds to the file work.
#include "app/mainwindow.h"
#include "bench/benchgame.h"
#include "bench/silentmessages.h"
#include "gp2/exportgp2.h"
#include "gp2/gp2fieldtable.h"
#include "gp2/importgp2.h"
#include "gp2/install.h"
#include "platform/messages.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

using bench::game;

// A shown editor with the game link installed, its GP2 path on the game, the messages silenced, and
// the preview open with an imported layout.
struct Editor {
    std::unique_ptr<platform::MessageService> saved =
        platform::installMessageService(std::make_unique<bench::SilentMessages>());
    app::mainwindow main;

    Editor() {
        gp2::install(main);
        main.show();
        main.gp2dir().setText(game().windows);
        gp2::importgp2(main);
        QApplication::processEvents();
    }
    ~Editor() { platform::installMessageService(std::move(saved)); }
};

void BM_ImportGP2(benchmark::State& state) {
    Editor editor;
    for (auto _ : state)
        gp2::importgp2(editor.main);
    benchmark::DoNotOptimize(editor.main.preview().item("gear").left());
}
BENCHMARK(BM_ImportGP2);

// The bare floor of the import: open, one read of the bytes the fields span, close.
void BM_ImportBare(benchmark::State& state) {
    const std::string& path = game().host;
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::bareread(path, bench::spanof({0, gp2::recordsize})));
}
BENCHMARK(BM_ImportBare);

// Both parts, each opening the file once, as the export dialog does with both boxes ticked.
void BM_ExportGP2(benchmark::State& state) {
    Editor editor;
    for (auto _ : state) {
        for (const gp2::exportpart& part : gp2::exportparts)
            benchmark::DoNotOptimize(gp2::writepart(editor.main, part));
    }
}
BENCHMARK(BM_ExportGP2);

// The bare floor of the export: for each part, open, one write of the bytes it spans, close.
void BM_ExportBare(benchmark::State& state) {
    const std::string& path = game().host;
    for (auto _ : state) {
        for (const gp2::recordpart part : {gp2::zonepart, gp2::ledpart})
            benchmark::DoNotOptimize(bench::barewrite(path, bench::spanof(part)));
    }
}
BENCHMARK(BM_ExportBare);

} // namespace
