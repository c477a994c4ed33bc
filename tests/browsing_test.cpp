// The operations bound to the browsing lists, on lists wired as a dialog wires them.
#include "app/browsing.h"
#include "platform/dirlist.h"
#include "platform/drivelist.h"
#include "platform/filelist.h"
#include "platform/files.h"
#include "platform/textbox.h"
#include "tests/support/prefix.h"
#include "tests/support/scripted_messages.h"

#include <QImage>
#include <QLabel>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using platform::MessageStyle;
using testing_support::messages;

namespace {

// The lists of a dialog that follows drives and folders with a file list, as the cockpit picture and
// PCX dialogs do.
struct BrowsingTest : ::testing::Test {
    testing_support::WinePrefix prefix;
    // Added before makefolders, which writes a file on this drive.
    std::string driveD = prefix.addDrive('d');
    bool made = makefolders(); // before the drive list reads the drives
    platform::DriveList drives;
    platform::DirList dirs;
    platform::FileList files;
    // Counts the runs of the drive handler, which shows whether a put-back of the drive set it off
    // again.
    int followdriveRuns = 0;

    bool makefolders() {
        fs::create_directories(prefix.host("C:\\GP2"));
        prefix.writeFile("C:\\GP2\\layout.vlk", 0);
        prefix.writeFile("D:\\other.vlk", 0);
        // Two drives that fail in different ways: m: leads to a folder that does not exist, while
        // l: leads to a link that points to itself and so cannot be resolved.
        prefix.link("m:", prefix.folder() + "/missing");
        prefix.link("l:", prefix.folder() + "/loop");
        fs::create_symlink(prefix.folder() + "/loop", prefix.folder() + "/loop");
        return true;
    }

    BrowsingTest() {
        files.setPattern("*.vlk");
        // The chain runs from drive list to folder list to file list. The counter goes up before
        // the call, so a run nested inside followdrive is counted too.
        QObject::connect(&drives, &platform::DriveList::changed, [this] {
            ++followdriveRuns;
            app::followdrive(drives, dirs);
        });
        QObject::connect(&dirs, &platform::DirList::changed, [this] { app::followdir(dirs, files); });
        // The dialog starts on C:\GP2.
        EXPECT_EQ(drives.setDrive("c:"), 0);
        EXPECT_EQ(dirs.setPath("C:\\GP2"), 0);
        // The setup itself may have run the handler, so the tests count from here.
        followdriveRuns = 0;
    }

    // Also checks the style and title of each message, so a test that compares the texts covers
    // the whole box.
    QStringList texts() const {
        QStringList shown;
        for (const auto& m : messages().shown) {
            EXPECT_EQ(m.style, MessageStyle::OkExclamation);
            EXPECT_EQ(m.title, "Velkaro");
            shown << m.text;
        }
        return shown;
    }
};

} // namespace

TEST_F(BrowsingTest, ADriveChoiceMovesTheDirectoryListToItsRootAndTheFileListWithIt) {
    ASSERT_EQ(files.path(), "C:\\GP2");
    drives.setDrive("d:");
    EXPECT_EQ(dirs.path(), "D:\\");
    EXPECT_EQ(files.path(), "D:\\");
    ASSERT_EQ(files.count(), 1);
    EXPECT_EQ(files.item(0)->text(), "other.vlk");
    EXPECT_TRUE(messages().shown.empty());
}

TEST_F(BrowsingTest, AnUnavailableDriveIsReportedAndTheDriveListGoesBackToTheShownFolder) {
    QString driveWhileShown;
    // Looks at the drive list while the message is up, which proves the order: the failed drive is
    // still selected then, and the list goes back only afterwards.
    messages().whileShown = [&](const auto&) { driveWhileShown = drives.drive(); };
    drives.setDrive("m:");
    EXPECT_EQ(texts(), QStringList({app::driveunavailabletext}));
    EXPECT_EQ(driveWhileShown, "m:");
    EXPECT_EQ(drives.drive(), "c:");
    EXPECT_EQ(followdriveRuns, 2); // the put-back ran it again, nested
    EXPECT_EQ(dirs.path(), "C:\\GP2");
    EXPECT_EQ(files.path(), "C:\\GP2");
}

TEST_F(BrowsingTest, AnyOtherFailureIsAnApplicationErrorThatLeavesBothLists) {
    drives.setDrive("l:");
    EXPECT_EQ(texts(), QStringList({app::applicationerrortext}));
    EXPECT_EQ(drives.drive(), "l:");
    EXPECT_EQ(dirs.path(), "C:\\GP2");
    // One run means there was no put-back, unlike for an unavailable drive; the drive list stays
    // on l: while the folder list keeps C:\GP2.
    EXPECT_EQ(followdriveRuns, 1);
}

TEST_F(BrowsingTest, AShownDriveThatWentAwayMeanwhileGivesTheMessageOnceMore) {
    drives.setDrive("d:");
    fs::remove_all(driveD);
    drives.setDrive("m:");
    // The first message is for m:. Going back to d: runs the handler again and fails too, since
    // its folder is gone, which gives the second message.
    EXPECT_EQ(texts(), QStringList({app::driveunavailabletext, app::driveunavailabletext}));
    EXPECT_EQ(drives.drive(), "d:");
    EXPECT_EQ(dirs.path(), "D:\\");
    // One run each for d:, m: and the put-back to d:. The list already shows d: by then, so the
    // third run does not lead to a fourth.
    EXPECT_EQ(followdriveRuns, 3);
}

TEST(JoinFile, PutsOneSeparatorOrLeavesItOutAfterARootWhenAsked) {
    // The modes differ only after a root, which already ends in a separator: "always" adds
    // another, "rootaware" does not.
    const struct {
        const char* folder;
        app::filejoin join;
        const char* joined;
    } cases[] = {
        {"C:\\", app::filejoin::always, "C:\\\\a.vlk"},
        {"C:\\", app::filejoin::rootaware, "C:\\a.vlk"},
        {"C:\\GP2", app::filejoin::always, "C:\\GP2\\a.vlk"},
        {"C:\\GP2", app::filejoin::rootaware, "C:\\GP2\\a.vlk"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(app::joinfile(c.folder, "a.vlk", c.join), c.joined) << c.folder;
}

TEST_F(BrowsingTest, PickingAFileInARootDoublesTheSeparatorAndTheFileStillOpens) {
    // Written before the folder is shown, so that it is listed and is row 0. Its length of 216
    // later shows that the right file was reached.
    prefix.writeFile("C:\\root.vlk", 216);
    dirs.setPath("C:\\");
    files.setCurrentRow(0);
    QLabel lbldir;
    app::pickfile(files, lbldir);
    EXPECT_EQ(lbldir.text(), "C:\\\\root.vlk");
    // The doubled separator is harmless because empty names in a path are dropped.
    EXPECT_EQ(platform::fileLength(lbldir.text()), 216);
}

TEST_F(BrowsingTest, TheCockpitPicturePickShowsTheThumbnailAndKeepsItForANonPicture) {
    fs::create_directories(prefix.host("C:\\Pics"));
    QImage red(4, 3, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(QString::fromStdString(prefix.host("C:\\Pics\\a.bmp")), "BMP"));
    // Has the extension of a picture but plain text inside, so it is listed yet cannot be decoded.
    std::ofstream(prefix.host("C:\\Pics\\b.bmp")) << "no picture";
    files.setPattern("*.bmp");
    dirs.setPath("C:\\Pics");
    platform::TextBox lblpic;
    QLabel image1;
    files.setCurrentRow(0);
    app::pickfile(files, lblpic, image1);
    EXPECT_EQ(lblpic.text(), "C:\\Pics\\a.bmp");
    EXPECT_EQ(image1.pixmap().size(), QSize(4, 3));
    files.setCurrentRow(1);
    app::pickfile(files, lblpic, image1);
    EXPECT_EQ(lblpic.text(), "C:\\Pics\\b.bmp");
    // The path moves on to the new file, but the image stays at 4 by 3, the one from the pick
    // before.
    EXPECT_EQ(image1.pixmap().size(), QSize(4, 3));
    EXPECT_TRUE(messages().shown.empty());

    dirs.setPath("C:\\");
    prefix.writeFile("C:\\root.bmp", 0);
    // The pattern is unchanged; setting it again makes the list pick up the file written after the
    // folder was shown.
    files.setPattern("*.bmp");
    files.setCurrentRow(0);
    app::pickfile(files, lblpic, image1);
    // A single separator in a root, where the pick without a thumbnail doubles it: the two forms
    // join the path differently.
    EXPECT_EQ(lblpic.text(), "C:\\root.bmp");
}

TEST_F(BrowsingTest, TheGp2AndSaveFieldsNameTheFolderAsTheListGivesIt) {
    platform::TextBox gp2dir;
    QLabel lbldir;
    // For the root, the program field gets a doubled separator because one is added regardless,
    // while the save label shows the folder just as the list gives it.
    for (const auto& [path, exe] : {std::pair{"C:\\", "C:\\\\Gp2.exe"}, {"C:\\GP2", "C:\\GP2\\Gp2.exe"}}) {
        dirs.setPath(path);
        app::pickgp2dir(dirs, gp2dir);
        app::showsavedir(dirs, lbldir);
        EXPECT_EQ(gp2dir.text(), exe);
        EXPECT_EQ(lbldir.text(), path);
    }
}
