#pragma once
// A main window for tests, built as the program builds it, from the same subsystems, and shown (not
// maximised, without the welcome) on the offscreen screen.
#include "app/mainwindow.h"
#include "platform/controls.h"
#include "tests/support/printers.h"

#include <QMouseEvent>
#include <memory>

namespace testing_support {

std::unique_ptr<app::mainwindow> makeeditor();

// A control of a dialog by name; a missing one throws, which fails the test.
template <class W> W& control(QWidget& dialog, const char* name) {
    return platform::control<W>(&dialog, name);
}

// Sends a pointer event straight to a widget, position in the widget's own pixels.
void sendmouse(QWidget* widget, QEvent::Type type, QPointF at, Qt::MouseButtons held,
               Qt::MouseButton button = Qt::NoButton, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

} // namespace testing_support
