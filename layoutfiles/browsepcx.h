#pragma once
// The PCX browser: the user picks the cockpit's PCX from the lists, and "OK" hands it to the create
// dialog, which copies it into the patch.
#include "platform/windows.h"

class QLabel;

namespace app {
class mainwindow;
}
namespace platform {
class DirList;
class DriveList;
class FileList;
} // namespace platform

namespace layoutfiles {

class browsepcx : public platform::Dialog {
    Q_OBJECT
  public:
    static inline const QString windowName = QStringLiteral("browsepcx");

    browsepcx(QWidget* owner, app::mainwindow& main);

    // The create dialog's `curentpcx` takes the path last clicked, its `selfile` the name selected now,
    // and the browser closes. A create dialog closed meanwhile is opened again without being shown (its
    // warning comes up) and holds the two until the main window shows it.
    void acceptpcx();
    void closedialog() { close(); }

  private:
    app::mainwindow& main_;
    platform::DriveList* drives_;
    platform::DirList* dirs_;
    platform::FileList* files_;
    QLabel* lblfile_;
};

} // namespace layoutfiles
