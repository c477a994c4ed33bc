/*
 * Builds the dialog from a table of controls, chains its lists together and loads the chosen
 * layout. A change of drive is passed to the directory list, a change of directory to the file
 * list, and a click on a file goes with the label to the picking helper. The label's text is what
 * loading later opens, so the label carries the choice from one step to the next.
 */
#include "layoutfiles/openfile.h"

#include "app/browsing.h"
#include "app/mainwindow.h"
#include "layoutfiles/layoutfile.h"
#include "layoutfiles/patchfiles.h"
#include "platform/controls.h"
#include "platform/dirlist.h"
#include "platform/drivelist.h"
#include "platform/filelist.h"
#include "platform/files.h"
#include "platform/pictures.h"

#include <QLabel>
#include <QPushButton>
#include <array>

namespace layoutfiles {
namespace {

using platform::ControlKind;

// Frame1 has to stay ahead of the rows that name it, because a container is looked up among the
// controls already made. Positions in those rows count from the frame's corner: Drive1 at 8, 16
// lies inside Frame1, while Command1 at 272, 8 lies in the window to the right of it.
constexpr std::array<platform::ControlRow, 7> controls{{
    {"Frame1", ControlKind::frame, "Open file", 0, 0, 265, 257},
    {"Drive1", ControlKind::driveList, "", 8, 16, 113, 21, "Frame1"},
    {"Dir1", ControlKind::dirList, "", 8, 40, 113, 167, "Frame1"},
    {"File1", ControlKind::fileList, "*.vlk", 128, 16, 129, 199, "Frame1"},
    {"lbldir", ControlKind::borderedLabel, "", 8, 224, 249, 25, "Frame1"},
    {"Command1", ControlKind::button, "Open", 272, 8, 73, 25},
    {"Command2", ControlKind::button, "Cancel", 272, 40, 73, 25},
}};

} // namespace

openfile::openfile(QWidget* owner, app::mainwindow& main)
    : Dialog(owner, windowName, QStringLiteral("Open *.vlk"), {268, 158, 347, 261}), main_(main) {
    // The controls must exist before the lookups below, which throw when a name is missing or its
    // type differs.
    platform::placeControls(this, controls);
    drives_ = &platform::control<platform::DriveList>(this, "Drive1");
    dirs_ = &platform::control<platform::DirList>(this, "Dir1");
    files_ = &platform::control<platform::FileList>(this, "File1");
    lbldir_ = &platform::control<QLabel>(this, "lbldir");

    // The drive list moves the directory list as in the other browsing dialogs, so that a patch on
    // another drive can be reached.
    connect(drives_, &platform::DriveList::changed, this, [this] { app::followdrive(*drives_, *dirs_); });
    connect(dirs_, &platform::DirList::changed, this, [this] { app::followdir(*dirs_, *files_); });
    connect(files_, &platform::FileList::clicked, this, [this] { app::pickfile(*files_, *lbldir_); });
    connect(&platform::control<QPushButton>(this, "Command1"), &QPushButton::clicked, this,
            &openfile::loadlayout);
    connect(&platform::control<QPushButton>(this, "Command2"), &QPushButton::clicked, this,
            &openfile::closedialog);
}

void openfile::loadlayout() {
    app::previewwindow& preview = main_.showpreview();
    // The picture comes from the folder shown now, the values from the file clicked before.
    const QString snapshot = app::joinfile(dirs_->path(), snapshotname, app::filejoin::always);
    if (const std::optional<QImage> picture = platform::loadPicture(snapshot); picture && !picture->isNull())
        preview.picture().setPicture(*picture);
    // The values do not depend on the picture: a folder without a readable snapshot still has its
    // layout loaded.
    if (const std::optional<platform::File> file = platform::File::openRead(lbldir_->text()))
        readlayout(main_, *file);
    close();
}

} // namespace layoutfiles
