// One pointer move that drags an item on the open preview: the event, the item's new place, and the
// repaint of what it uncovered and covers. Against it, the floor: the same move of one of 41 bare
// sibling boxes in a plain window.
#include "app/itemtable.h"
#include "app/mainwindow.h"
#include "app/preview.h"

#include <QApplication>
#include <QMouseEvent>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

void drag(QWidget& item, float dx) {
    QMouseEvent move(QEvent::MouseMove, QPointF(dx, 0), item.mapToGlobal(QPointF(dx, 0)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&item, &move);
    QApplication::processEvents();
}

// Once the window is painted, each move one pixel to the right, then back.
void dragtoandfro(benchmark::State& state, QWidget& box) {
    QApplication::processEvents();
    float step = 1;
    for (auto _ : state) {
        drag(box, step);
        step = -step;
    }
    benchmark::DoNotOptimize(box.x());
}

void BM_DragItemMove(benchmark::State& state) {
    app::mainwindow main;
    main.show();
    dragtoandfro(state, main.preview().item("gear"));
}
BENCHMARK(BM_DragItemMove);

// A box filled with its colour that follows the pointer while the left button is held: what is left
// of an item once the editor is taken away.
class BareBox : public QWidget {
  public:
    BareBox(QWidget* parent, const app::ItemDefault& row) : QWidget(parent) {
        setGeometry(static_cast<int>(row.left), static_cast<int>(row.top), static_cast<int>(row.width),
                    static_cast<int>(row.height));
        setAutoFillBackground(true);
        QPalette colours = palette();
        colours.setColor(QPalette::Window, row.kind == app::ItemKind::layout ? Qt::red : Qt::gray);
        setPalette(colours);
    }

  protected:
    void mouseMoveEvent(QMouseEvent* event) override {
        if (event->buttons() == Qt::LeftButton)
            move(pos() + event->position().toPoint());
    }
};

// The floor: 41 bare siblings at the items' places in a plain window the size of the picture, in the
// items' stacking order, and the same move of the one at the gear zone's place.
void BM_DragFloor(benchmark::State& state) {
    QWidget window;
    window.resize(app::previewwindow::clientsize);
    std::vector<BareBox*> boxes(app::itemtable.size());
    for (std::size_t i = app::itemtable.size(); i-- > 0;)
        boxes[i] = new BareBox(&window, app::itemtable[i]);
    window.show();
    dragtoandfro(state, *boxes[app::itemindex("gear")]);
}
BENCHMARK(BM_DragFloor);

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
