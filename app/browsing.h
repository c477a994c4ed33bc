#pragma once
// What the browsing dialogs do when their lists change: a drive choice moves the directory list, the
// file list follows the directory list, and an opened folder or a clicked file fills the dialog's path
// field. Each dialog binds these to its own `Drive1`, `Dir1` and `File1`.
#include <QString>

class QLabel;

namespace platform {
class DirList;
class DriveList;
class FileList;
class TextBox;
} // namespace platform

namespace app {

inline const QString driveunavailabletext =
    QStringLiteral("The drive selected is not available. Please insert a disk in the drive");
inline const QString applicationerrortext = QStringLiteral("Application error");
inline const QString gp2exename = QStringLiteral("Gp2.exe");

// The drive list changed: the directory list moves onto the chosen drive. An unreadable drive is
// reported and the drive list goes back to the drive of the folder still shown (which runs this once
// more, nested); any other failure is reported and leaves both lists as they are.
void followdrive(platform::DriveList& drives, platform::DirList& dirs);

// The directory list changed: the file list shows its folder.
void followdir(const platform::DirList& dirs, platform::FileList& files);

// The directory list of the create dialog changed: its label shows the folder as the list gives it.
void showsavedir(const platform::DirList& dirs, QLabel& lbldir);

// The directory list of the configuration dialog changed: the box names the executable in that folder.
// The "\" is always put in, so a drive's root gives "C:\\Gp2.exe".
void pickgp2dir(const platform::DirList& dirs, platform::TextBox& gp2dir);

// How a clicked file's name is joined to its folder.
enum class filejoin {
    always,    // folder + "\" + name, also after a drive's root ("C:\\name")
    rootaware, // no "\" added after a folder that already ends in one ("C:\name")
};
QString joinfile(const QString& folder, const QString& name, filejoin join);

// A file was clicked: the path field gets the shown folder, a "\" and the file's name (openfile,
// browsepcx).
void pickfile(const platform::FileList& files, QLabel& field);
// The same for the cockpit picture dialog, which adds no "\" after a drive's root, then shows the
// picture that the box now names in the thumbnail, which keeps its picture when that cannot be loaded.
// The thumbnail stretches what it shows when the dialog makes it so (QLabel::setScaledContents).
void pickfile(const platform::FileList& files, platform::TextBox& lblpic, QLabel& image1);

} // namespace app
