#pragma once
// The cockpit picture dialog: the user browses to a BMP, JPEG or GIF file, sees it as a thumbnail, and
// "Open" puts it under the layout items of the preview.
#include "platform/windows.h"

class QLabel;

namespace platform {
class DirList;
class DriveList;
class FileList;
class TextBox;
} // namespace platform

namespace app {

class mainwindow;

inline const QString pcxnoticetext = QStringLiteral("This version doesn't yet support the PCX file format. "
                                                    "Velkaro SUPPORT These files type :  GIF, JPG, BMP");

class opencockpit : public platform::Dialog {
    Q_OBJECT
  public:
    static inline const QString windowName = QStringLiteral("opencockpit");

    opencockpit(QWidget* owner, mainwindow& main);

    // Every fresh opening tells that PCX files are not read, before the dialog shows.
    void load() override { pcxnotice(); }
    void pcxnotice();
    // "Open": shows the preview and gives its picture box the picture that `lblpic` names; a picture
    // that cannot be loaded leaves the box's picture, an empty path leaves it without one. The layout
    // items stay as they are. Reports nothing and closes.
    void loadcockpit();
    void closedialog() { close(); }

  private:
    mainwindow& main_;
    platform::DriveList* drives_;
    platform::DirList* dirs_;
    platform::FileList* files_;
    platform::TextBox* lblpic_;
    QLabel* image1_;
};

} // namespace app
