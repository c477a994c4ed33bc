#include "tests/support/editor.h"

#include "program/subsystems.h"

#include <QApplication>

namespace testing_support {

std::unique_ptr<app::mainwindow> makeeditor() {
    auto main = app::build(program::subsystems);
    main->show();
    return main;
}

void sendmouse(QWidget* widget, QEvent::Type type, QPointF at, Qt::MouseButtons held, Qt::MouseButton button,
               Qt::KeyboardModifiers modifiers) {
    // The global position is derived from the local one, so the two agree.
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, modifiers);
    QApplication::sendEvent(widget, &event);
}

} // namespace testing_support
