#pragma once
// The export dialog: two boxes choose the parts of the layout to write into the game's executable, and
// "Export" writes them.
#include "platform/windows.h"

namespace app {
class mainwindow;
}

namespace gp2 {

class exportmenu : public platform::Dialog {
    Q_OBJECT
  public:
    static inline const QString windowName = QStringLiteral("exportmenu");

    exportmenu(QWidget* owner, app::mainwindow& main);

    // "Export" has the focus at opening.
    void load() override;
    // Writes each part whose box is ticked, tells the user of any part not written, and closes.
    void exportgp2();
    void closedialog() { close(); }

  private:
    app::mainwindow& main_;
};

} // namespace gp2
