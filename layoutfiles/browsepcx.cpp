/*
 * Lets the user go from drive to directory to file and passes the choice on to the create dialog.
 * The constructor places the controls, keeps pointers to the lists and the label, and connects
 * them in a chain in which each list acts on the next and a clicked file on the label. OK copies
 * the label's text and the selected name across; Cancel closes without handing anything over.
 */
#include "layoutfiles/browsepcx.h"

#include "app/browsing.h"
#include "app/mainwindow.h"
#include "layoutfiles/save.h"
#include "platform/controls.h"
#include "platform/dirlist.h"
#include "platform/drivelist.h"
#include "platform/filelist.h"
#include "platform/textbox.h"

#include <QLabel>
#include <QPushButton>
#include <array>

namespace layoutfiles {
namespace {

using platform::ControlKind;

// File1's text is the name pattern for its list, not a caption.
constexpr std::array<platform::ControlRow, 7> controls{{
    {"Frame1", ControlKind::frame, "Select file", 0, 0, 233, 233},
    {"Drive1", ControlKind::driveList, "", 8, 16, 113, 21, "Frame1"},
    {"Dir1", ControlKind::dirList, "", 8, 40, 113, 152, "Frame1"},
    {"File1", ControlKind::fileList, "*.pcx", 128, 16, 97, 173, "Frame1"},
    {"lblfile", ControlKind::borderedLabel, "", 8, 200, 217, 25, "Frame1"},
    {"Command1", ControlKind::button, "OK", 240, 8, 81, 25},
    {"Command2", ControlKind::button, "Cancel", 240, 40, 81, 25},
}};

} // namespace

browsepcx::browsepcx(QWidget* owner, app::mainwindow& main)
    : Dialog(owner, windowName, QStringLiteral("Save [Browse current PCX cockpit]"), {258, 155, 322, 238}),
      main_(main) {
    platform::placeControls(this, controls);
    // The type asked for has to fit the kind that the table gives the same name, so change both
    // together.
    drives_ = &platform::control<platform::DriveList>(this, "Drive1");
    dirs_ = &platform::control<platform::DirList>(this, "Dir1");
    files_ = &platform::control<platform::FileList>(this, "File1");
    lblfile_ = &platform::control<QLabel>(this, "lblfile");

    connect(drives_, &platform::DriveList::changed, this, [this] { app::followdrive(*drives_, *dirs_); });
    connect(dirs_, &platform::DirList::changed, this, [this] { app::followdir(*dirs_, *files_); });
    connect(files_, &platform::FileList::clicked, this, [this] { app::pickfile(*files_, *lblfile_); });
    connect(&platform::control<QPushButton>(this, "Command1"), &QPushButton::clicked, this,
            &browsepcx::acceptpcx);
    connect(&platform::control<QPushButton>(this, "Command2"), &QPushButton::clicked, this,
            &browsepcx::closedialog);
}

void browsepcx::acceptpcx() {
    // Opening a closed create dialog runs its load handler here but does not show it.
    save& dialog = main_.windows().open<save>();
    dialog.curentpcx().setText(lblfile_->text());
    dialog.selfile().setText(files_->fileName());
    // Comes last, since both texts are read from this dialog's own controls.
    close();
}

} // namespace layoutfiles
