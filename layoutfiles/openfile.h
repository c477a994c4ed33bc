#pragma once
// The open dialog: the user opens a patch directory in the lists and clicks a layout file, and "Open"
// brings that layout back into the editor with the directory's picture snapshot.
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

class openfile : public platform::Dialog {
    Q_OBJECT
  public:
    static inline const QString windowName = QStringLiteral("openfile");

    openfile(QWidget* owner, app::mainwindow& main);

    // Shows the preview, takes "cpdata.cpp" of the folder shown as its picture, gives the values of the
    // file named in `lbldir` to the items and size boxes, and closes. Reports nothing: a picture or a
    // file that cannot be read is passed over.
    void loadlayout();
    void closedialog() { close(); }

  private:
    app::mainwindow& main_;
    platform::DriveList* drives_;
    platform::DirList* dirs_;
    platform::FileList* files_;
    QLabel* lbldir_;
};

} // namespace layoutfiles
