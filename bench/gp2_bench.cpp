// An import from the game's executable and an export to it, end to end: from the file to the items and
// size boxes and back, through the field table, the conversions and the file services. Against them,
// the bare system calls that move the same bytes, and the bare widget calls that the values need at
// least: the end to end figure set against the file work (files_bench.cpp, the same run) plus these
// floors is what the editor adds.
#include "app/mainwindow.h"
#include "bench/benchgame.h"
#include "bench/silentmessages.h"
#include "gp2/exportgp2.h"
#include "gp2/gp2fieldtable.h"
#include "gp2/importgp2.h"
#include "gp2/install.h"
#include "platform/messages.h"

#include <QApplication>
#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <vector>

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

// A shown plain window with a plain line edit per value and a plain widget per item at its default
// place: where the bare widget calls of the floors go.
struct PlainWidgets {
    QWidget window;
    std::vector<QLineEdit*> texts;
    std::vector<QWidget*> boxes;
    std::vector<QString> values; // the text of each value as the import gives it
    std::vector<QRect> places;

    PlainWidgets() {
        for (const gp2::fieldrow& field : gp2::gp2fieldtable) {
            texts.push_back(new QLineEdit(&window));
            values.push_back(QString::number(bench::gamevalue(field.position)));
        }
        for (const app::ItemDefault& row : app::itemtable) {
            places.emplace_back(static_cast<int>(row.left), static_cast<int>(row.top),
                                static_cast<int>(row.width), static_cast<int>(row.height));
            boxes.push_back(new QWidget(&window));
            boxes.back()->setGeometry(places.back());
        }
        window.show();
        QApplication::processEvents();
    }
};

// The import's widget floor: each of the 106 values set as a text, each of the 41 items placed once,
// where the benchmark's import puts it (the same file each time: the same place).
void BM_ImportWidgetFloor(benchmark::State& state) {
    PlainWidgets plain;
    for (auto _ : state) {
        for (std::size_t i = 0; i < plain.texts.size(); ++i)
            plain.texts[i]->setText(plain.values[i]);
        for (std::size_t i = 0; i < plain.boxes.size(); ++i)
            plain.boxes[i]->setGeometry(plain.places[i]);
    }
}
BENCHMARK(BM_ImportWidgetFloor);

// The export's widget floor: each of the 106 values read as a text.
void BM_ExportWidgetFloor(benchmark::State& state) {
    PlainWidgets plain;
    for (QLineEdit* text : plain.texts)
        text->setText(QStringLiteral("12"));
    for (auto _ : state) {
        qsizetype characters = 0;
        for (QLineEdit* text : plain.texts)
            characters += text->text().size();
        benchmark::DoNotOptimize(characters);
    }
}
BENCHMARK(BM_ExportWidgetFloor);

} // namespace
