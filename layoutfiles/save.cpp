#include "layoutfiles/save.h"

#include "app/browsing.h"
#include "app/mainwindow.h"
#include "layoutfiles/browsepcx.h"
#include "layoutfiles/layoutfile.h"
#include "layoutfiles/patchfiles.h"
#include "platform/controls.h"
#include "platform/dirlist.h"
#include "platform/drivelist.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/pictures.h"
#include "platform/textbox.h"
#include "platform/wholefiles.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <array>

namespace layoutfiles {
namespace {

using platform::ControlKind;

constexpr std::array<platform::ControlRow, 12> controls{{
    {"Frame1", ControlKind::frame, "Save to :", 0, 0, 129, 233},
    {"Drive1", ControlKind::driveList, "", 8, 16, 113, 21, "Frame1"},
    {"Dir1", ControlKind::dirList, "", 8, 40, 113, 182, "Frame1"},
    {"Frame2", ControlKind::frame, "Save file name :", 136, 0, 153, 41},
    {"filename", ControlKind::textBox, "", 8, 16, 137, 19, "Frame2"},
    // 157 wide, not 153, out to the window's edge: its caption needs 150 px between the line's start and
    // its end at the right border.
    {"Frame3", ControlKind::frame, "Curent Cockpit PCX directory :", 136, 48, 157, 81},
    {"curentpcx", ControlKind::textBox, "", 8, 24, 137, 19, "Frame3"},
    {"Command1", ControlKind::button, "Browse", 8, 48, 137, 25, "Frame3"},
    {"Command2", ControlKind::button, "Create", 136, 136, 153, 25},
    {"Command3", ControlKind::button, "Cancel", 136, 168, 153, 25},
    {"lbldir", ControlKind::borderedLabel, "", 0, 240, 289, 25},
    // Beyond the window's right edge, never seen: only the PCX browser fills it.
    {"selfile", ControlKind::textBox, "", 296, 56, 105, 19},
}};

} // namespace

save::save(QWidget* owner, app::mainwindow& main)
    : Dialog(owner, windowName, QStringLiteral("Save *.vlk"), {270, 150, 293, 268}), main_(main) {
    platform::placeControls(this, controls);
    drives_ = &platform::control<platform::DriveList>(this, "Drive1");
    dirs_ = &platform::control<platform::DirList>(this, "Dir1");
    filename_ = &platform::control<platform::TextBox>(this, "filename");
    curentpcx_ = &platform::control<platform::TextBox>(this, "curentpcx");
    selfile_ = &platform::control<platform::TextBox>(this, "selfile");
    lbldir_ = &platform::control<QLabel>(this, "lbldir");

    // The drive list moves the directory list as in the other browsing dialogs, so that a patch can be
    // written to another drive.
    connect(drives_, &platform::DriveList::changed, this, [this] { app::followdrive(*drives_, *dirs_); });
    connect(dirs_, &platform::DirList::changed, this, [this] { app::showsavedir(*dirs_, *lbldir_); });
    connect(&platform::control<QPushButton>(this, "Command1"), &QPushButton::clicked, this,
            [this] { main_.showdialog(browsepcx::windowName); });
    connect(&platform::control<QPushButton>(this, "Command2"), &QPushButton::clicked, this,
            &save::createpatch);
    connect(&platform::control<QPushButton>(this, "Command3"), &QPushButton::clicked, this,
            &save::closedialog);
}

void save::patchwarning() {
    platform::message(patchwarningtext);
}

void save::createpatch() {
    // Plain joins: a drive's root as the directory gives a doubled "\", which the file services read as
    // one separator.
    const QString dir = dirs_->path();
    const auto inpatch = [&dir](const QString& name) { return dir + QLatin1Char('\\') + name; };
    QStringList notwritten;

    const QString pcxcopy = inpatch(selfile_->text());
    if (curentpcx_->text().isEmpty() || selfile_->text().isEmpty())
        notwritten << QStringLiteral("no cockpit PCX was copied, as none was chosen with \"Browse\"");
    else if (!platform::copyFile(curentpcx_->text(), pcxcopy))
        notwritten
            << QStringLiteral("the cockpit PCX %1 was not copied to %2").arg(curentpcx_->text(), pcxcopy);

    lbldir_->setText(inpatch(filename_->text() + layoutextension));
    // A name of blanks is a name.
    if (filename_->text().isEmpty()) {
        platform::message(missingnametext);
        return;
    }
    const QString layoutpath = lbldir_->text();
    const QString snapshotpath = inpatch(snapshotname);
    {
        std::optional<platform::File> layout = platform::File::openReadWrite(layoutpath);
        if (!layout)
            notwritten
                << QStringLiteral("the layout file %1 could not be opened for writing").arg(layoutpath);
        else if (const bool written = writelayout(main_, *layout); !layout->close() || !written)
            notwritten
                << QStringLiteral("not every value could be written to the layout file %1").arg(layoutpath);
        // Opens the preview with its defaults when no value above did.
        if (!platform::savePicture(main_.preview().picture().picture(), snapshotpath))
            notwritten << QStringLiteral("the picture snapshot %1 could not be written").arg(snapshotpath);
    }
    // The closing message would claim three files that are not all there: say what is missing instead.
    if (notwritten.isEmpty())
        platform::message(patchcreatedtext);
    else
        platform::message(QStringLiteral("The patch is not complete: ") +
                              notwritten.join(QStringLiteral("; ")) + QLatin1Char('.'),
                          platform::MessageStyle::OkExclamation);
    close();
}

} // namespace layoutfiles
