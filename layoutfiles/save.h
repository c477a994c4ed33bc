#pragma once
// The create dialog: the user opens a patch directory in the lists, types a name for the layout file and
// picks the cockpit's PCX, and "Create" writes the patch there: the layout file, the PCX copy and the
// picture snapshot, for the user to zip and pass on.
#include "platform/windows.h"

class QLabel;

namespace app {
class mainwindow;
}
namespace platform {
class DirList;
class DriveList;
class TextBox;
} // namespace platform

namespace layoutfiles {

inline const QString patchwarningtext = QStringLiteral(
    "WARNING, 1)Select a directory to create the PATCH, 2)Insert a file to save name, 3)Include the current "
    "cockpit in PCX format, 5)Click on create.   The cockpit PCX will be copy to the selected directory with "
    "a JPG file and a VLK file, ZIP ALL THESE FILE, don't delete one of THEM  ");
inline const QString missingnametext = QStringLiteral("Please, insert a save file name");
inline const QString patchcreatedtext =
    QStringLiteral("3 Files has been created to this directory, don't forget to zip the 3 files !");

class save : public platform::Dialog {
    Q_OBJECT
  public:
    static inline const QString windowName = QStringLiteral("save");

    save(QWidget* owner, app::mainwindow& main);

    // The load handler: the warning comes before the dialog is shown, also when the PCX browser opens the
    // dialog without showing it.
    void load() override { patchwarning(); }
    void patchwarning();

    // Copies the PCX, names the layout file in `lbldir` and, given a name, writes the layout file and the
    // snapshot, tells the user and closes. Without a name it asks for one and stays open. A file of the
    // patch that could not be written is named to the user in place of the closing message.
    void createpatch();
    void closedialog() { close(); }

    // The two fields that the PCX browser fills.
    platform::TextBox& curentpcx() const { return *curentpcx_; }
    platform::TextBox& selfile() const { return *selfile_; }

  private:
    app::mainwindow& main_;
    platform::DriveList* drives_;
    platform::DirList* dirs_;
    platform::TextBox* filename_;
    platform::TextBox* curentpcx_;
    platform::TextBox* selfile_;
    QLabel* lbldir_;
};

} // namespace layoutfiles
