/*
 * Lets the user pick the game's folder and hands the path to the main window. On load the main
 * window's path is copied into the dialog's own box; the lists then rewrite that box, and OK
 * copies it back. Until then the main window's path is untouched, so Cancel has nothing to undo.
 */
#include "gp2/config.h"

#include "app/browsing.h"
#include "app/mainwindow.h"
#include "platform/controls.h"
#include "platform/dirlist.h"
#include "platform/drivelist.h"
#include "platform/textbox.h"

#include <QPushButton>
#include <array>

namespace gp2 {
namespace {

using platform::ControlKind;

constexpr std::array<platform::ControlRow, 6> controls{{
    {"Frame1", ControlKind::frame, "GP2 Dir", 0, 0, 225, 257},
    {"Drive1", ControlKind::driveList, "", 8, 16, 209, 21, "Frame1"},
    {"Dir1", ControlKind::dirList, "", 8, 40, 209, 182, "Frame1"},
    {"gp2dir", ControlKind::textBox, "", 8, 232, 209, 19, "Frame1"},
    {"Command2", ControlKind::button, "OK", 40, 264, 65, 25},
    {"Command3", ControlKind::button, "Cancel", 112, 264, 65, 25},
}};

} // namespace

config::config(QWidget* owner, app::mainwindow& main)
    : Dialog(owner, windowName, QStringLiteral("Velkaro configuration"), {316, 132, 228, 313}), main_(main) {
    // The controls must exist before the lookups by name below, whose names have to match the rows
    // of the table.
    platform::placeControls(this, controls);
    drives_ = &platform::control<platform::DriveList>(this, "Drive1");
    dirs_ = &platform::control<platform::DirList>(this, "Dir1");
    gp2dir_ = &platform::control<platform::TextBox>(this, "gp2dir");
    // Display only: the user can neither focus nor type into it.
    gp2dir_->setEnabled(false);
    gp2dir_->setReadOnly(true);
    gp2dir_->setFocusPolicy(Qt::NoFocus);

    // A change of drive goes to the directory list, and a change of directory rewrites the box;
    // neither reaches main_.
    connect(drives_, &platform::DriveList::changed, this, [this] { app::followdrive(*drives_, *dirs_); });
    connect(dirs_, &platform::DirList::changed, this, [this] { app::pickgp2dir(*dirs_, *gp2dir_); });
    connect(&platform::control<QPushButton>(this, "Command2"), &QPushButton::clicked, this,
            &config::acceptgp2dir);
    connect(&platform::control<QPushButton>(this, "Command3"), &QPushButton::clicked, this, &config::close);
}

void config::fillgp2dir() {
    gp2dir_->setText(main_.gp2dir().text());
}

void config::acceptgp2dir() {
    main_.gp2dir().setText(gp2dir_->text());
    close();
}

} // namespace gp2
