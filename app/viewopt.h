#pragma once
// View options: two boxes show or hide the layout zones and the LED markers of the cockpit preview.
#include "platform/windows.h"

namespace app {

class mainwindow;

class viewopt : public platform::Dialog {
    Q_OBJECT
  public:
    static inline const QString windowName = QStringLiteral("viewopt");

    viewopt(QWidget* owner, mainwindow& main);

    // OK: shows the preview (opening it with its defaults), shows each kind whose box is ticked and
    // hides each kind whose box is not, then closes.
    void applyview();
    void closedialog() { close(); }

  private:
    mainwindow& main_;
};

} // namespace app
