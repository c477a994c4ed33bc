#pragma once
// The configuration dialog: the user opens the game's folder in the lists, and OK makes "Gp2.exe" in it
// the GP2 path that GP2 Info, the import and the export read from the main window.
#include "platform/windows.h"

namespace app {
class mainwindow;
}
namespace platform {
class DirList;
class DriveList;
class TextBox;
} // namespace platform

namespace gp2 {

class config : public platform::Dialog {
    Q_OBJECT
  public:
    static inline const QString windowName = QStringLiteral("config");

    config(QWidget* owner, app::mainwindow& main);

    void load() override { fillgp2dir(); }
    // The box starts on the GP2 path; the lists start on the program's current folder all the same.
    void fillgp2dir();
    // OK: the box's text becomes the GP2 path, unchecked, and the dialog closes.
    void acceptgp2dir();

  private:
    app::mainwindow& main_;
    platform::DriveList* drives_;
    platform::DirList* dirs_;
    platform::TextBox* gp2dir_;
};

} // namespace gp2
