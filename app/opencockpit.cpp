/*
 * Lets the user browse to a picture file and puts it into the cockpit preview. The three lists
 * form a chain: the drive list moves the folder list, the folder list feeds the file list, and a
 * clicked file fills the path box and the thumbnail. The path box is the link between browsing and
 * loading, since loadcockpit reads the box and not the file list.
 */
#include "app/opencockpit.h"

#include "app/browsing.h"
#include "app/mainwindow.h"
#include "platform/controls.h"
#include "platform/dirlist.h"
#include "platform/drivelist.h"
#include "platform/filelist.h"
#include "platform/messages.h"
#include "platform/pictures.h"
#include "platform/textbox.h"

#include <QLabel>
#include <QPushButton>
#include <array>

namespace app {
namespace {

using platform::ControlKind;

// For File1 the caption column holds the file patterns to list. The rows that name Frame1 are
// placed inside it, and the others lie directly in the window.
constexpr std::array<platform::ControlRow, 9> controls{{
    {"Frame1", ControlKind::frame, "Open Cockpit", 0, 0, 273, 265},
    {"Drive1", ControlKind::driveList, "", 8, 24, 129, 21, "Frame1"},
    {"Dir1", ControlKind::dirList, "", 8, 56, 129, 167, "Frame1"},
    {"File1", ControlKind::fileList, "*.bmp;*.jpg;*.gif", 144, 24, 121, 199, "Frame1"},
    {"lblpic", ControlKind::textBox, "", 8, 232, 249, 19, "Frame1"},
    {"Command1", ControlKind::button, "Open", 280, 8, 81, 25},
    {"Command2", ControlKind::button, "Cancel", 280, 40, 81, 25},
    {"Label1", ControlKind::label, "Cockpit preview :", 280, 160, 73, 33},
    {"Image1", ControlKind::label, "", 280, 200, 81, 65},
}};

const QColor pathbackground{192, 192, 192};

} // namespace

opencockpit::opencockpit(QWidget* owner, mainwindow& main)
    : Dialog(owner, windowName, QStringLiteral("Velkaro [Open Cockpit file]"), {284, 147, 364, 269}),
      main_(main) {
    platform::placeControls(this, controls);
    // The lookups go by the names in the table and need the controls to be in place; the pointers
    // are kept for the handlers below.
    drives_ = &platform::control<platform::DriveList>(this, "Drive1");
    dirs_ = &platform::control<platform::DirList>(this, "Dir1");
    files_ = &platform::control<platform::FileList>(this, "File1");
    lblpic_ = &platform::control<platform::TextBox>(this, "lblpic");
    image1_ = &platform::control<QLabel>(this, "Image1");

    QPalette palette = lblpic_->palette();
    palette.setColor(QPalette::Base, pathbackground);
    lblpic_->setPalette(palette);
    // The thumbnail shows the whole picture, stretched to the box.
    image1_->setScaledContents(true);

    // The handlers use the shared functions of the browsing dialogs; the lambdas only supply this
    // dialog's own lists.
    connect(drives_, &platform::DriveList::changed, this, [this] { followdrive(*drives_, *dirs_); });
    connect(dirs_, &platform::DirList::changed, this, [this] { followdir(*dirs_, *files_); });
    connect(files_, &platform::FileList::clicked, this, [this] { pickfile(*files_, *lblpic_, *image1_); });
    connect(&platform::control<QPushButton>(this, "Command1"), &QPushButton::clicked, this,
            &opencockpit::loadcockpit);
    connect(&platform::control<QPushButton>(this, "Command2"), &QPushButton::clicked, this,
            &opencockpit::closedialog);
}

void opencockpit::pcxnotice() {
    platform::message(pcxnoticetext);
}

// The preview is opened or raised before the file is read, so it appears even if loading fails. In
// that case it keeps the picture it had, and this dialog closes either way without a message.
void opencockpit::loadcockpit() {
    previewwindow& preview = main_.showpreview();
    if (const auto picture = platform::loadPicture(lblpic_->text()))
        preview.picture().setPicture(*picture);
    close();
}

} // namespace app
