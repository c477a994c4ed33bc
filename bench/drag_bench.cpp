// One pointer move that drags an item on the open preview: the event, the item's new place, and the
// repaint of what it uncovered and covers.
#include "app/mainwindow.h"

#include <QApplication>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

namespace {

void drag(app::layoutitem& item, float dx) {
    QMouseEvent move(QEvent::MouseMove, QPointF(dx, 0), item.mapToGlobal(QPointF(dx, 0)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&item, &move);
    QApplication::processEvents();
}

void BM_DragItemMove(benchmark::State& state) {
    app::mainwindow main;
    main.show();
    app::layoutitem& gear = main.preview().item("gear");
    QApplication::processEvents();
    float step = 1;
    for (auto _ : state) {
        drag(gear, step);
        step = -step;
    }
    benchmark::DoNotOptimize(gear.left());
}
BENCHMARK(BM_DragItemMove);

// The same event to an item that does not move (right button): the floor of event delivery and the
// caption update.
void BM_PointerMoveWithoutDrag(benchmark::State& state) {
    app::mainwindow main;
    main.show();
    app::layoutitem& gear = main.preview().item("gear");
    QApplication::processEvents();
    for (auto _ : state) {
        QMouseEvent move(QEvent::MouseMove, QPointF(1, 0), gear.mapToGlobal(QPointF(1, 0)), Qt::NoButton,
                         Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(&gear, &move);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_PointerMoveWithoutDrag);

} // namespace
