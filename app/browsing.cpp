/*
 * Holds the reactions shared by the browsing dialogs as free functions without state: each reads
 * one list and writes the next list or the path field. Paths are put together in joinfile alone,
 * so the rule for the separator is kept in one place.
 */
#include "app/browsing.h"

#include "platform/dirlist.h"
#include "platform/drivelist.h"
#include "platform/filelist.h"
#include "platform/messages.h"
#include "platform/pictures.h"
#include "platform/textbox.h"

#include <QLabel>
#include <QPixmap>

namespace app {

void followdrive(platform::DriveList& drives, platform::DirList& dirs) {
    const int error = dirs.setPath(drives.drive());
    if (error == 0)
        return;
    // The message comes before the drive list is set back, so the user reads it while the failed
    // choice still shows.
    if (error == platform::deviceUnavailable) {
        platform::message(driveunavailabletext, platform::MessageStyle::OkExclamation);
        // Raises this once more, nested, when the drive list shows another drive than the folder's.
        drives.setDrive(dirs.path());
        return;
    }
    platform::message(applicationerrortext, platform::MessageStyle::OkExclamation);
}

void followdir(const platform::DirList& dirs, platform::FileList& files) {
    files.setPath(dirs.path());
}

void showsavedir(const platform::DirList& dirs, QLabel& lbldir) {
    lbldir.setText(dirs.path());
}

void pickgp2dir(const platform::DirList& dirs, platform::TextBox& gp2dir) {
    gp2dir.setText(joinfile(dirs.path(), gp2exename, filejoin::always));
}

QString joinfile(const QString& folder, const QString& name, filejoin join) {
    // A folder such as "C:\pics" falls through and gets its separator here too; only one that ends
    // in a backslash skips it.
    if (join == filejoin::rootaware && folder.endsWith(QLatin1Char('\\')))
        return folder + name;
    return folder + QLatin1Char('\\') + name;
}

void pickfile(const platform::FileList& files, QLabel& field) {
    field.setText(joinfile(files.path(), files.fileName(), filejoin::always));
}

void pickfile(const platform::FileList& files, platform::TextBox& lblpic, QLabel& image1) {
    lblpic.setText(joinfile(files.path(), files.fileName(), filejoin::rootaware));
    // Reads the path back from the box, so the thumbnail and the box go by the same text.
    if (const auto picture = platform::loadPicture(lblpic.text()))
        image1.setPixmap(QPixmap::fromImage(*picture));
}

} // namespace app
