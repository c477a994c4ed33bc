// The configuration dialog: picking the game's folder sets the GP2 path of the main window.
#include "gp2/config.h"
#include "platform/dirlist.h"
#include "platform/drivelist.h"
#include "platform/files.h"
#include "platform/frame.h"
#include "platform/textbox.h"
#include "platform/winpath.h"
#include "tests/support/editor.h"
#include "tests/support/prefix.h"
#include "tests/support/scripted_messages.h"

#include <QAction>
#include <QPushButton>
#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using testing_support::messages;

using testing_support::control;

namespace {

// Drives the configuration dialog, whose disabled text box follows the folder list: each folder
// opened there puts that folder plus \Gp2.exe into the box. OK copies the box to the main window's
// gp2dir(), the path that import and export then work on, and Cancel drops it. The fixture
// prepares a game folder and two broken drives that fail in different ways, since the dialog
// answers the two failures differently. Messages are counted without clearing, because opening
// this dialog raises none.
struct ConfigTest : ::testing::Test {
    testing_support::WinePrefix prefix;
    bool made = makefolders(); // before a dialog's drive list reads the drives
    std::unique_ptr<app::mainwindow> main = testing_support::makeeditor();

    bool makefolders() {
        fs::create_directories(prefix.host("C:\\Games\\GP2"));
        // The target is never created, so opening m: fails because the folder isn't found.
        prefix.link("m:", prefix.folder() + "/missing");
        prefix.link("l:", prefix.folder() + "/loop");
        // Target and link are the same path, so the link points at itself. Following it fails with
        // too many levels of links and not with a missing folder, which is what sets l: apart from
        // m:.
        fs::create_symlink(prefix.folder() + "/loop", prefix.folder() + "/loop");
        return true;
    }

    // Shows the dialog, or brings forward the one already open without filling it again.
    gp2::config& open() { return main->windows().show<gp2::config>(); }
    static platform::DriveList& drives(QWidget& d) { return control<platform::DriveList>(d, "Drive1"); }
    static platform::DirList& dirs(QWidget& d) { return control<platform::DirList>(d, "Dir1"); }
    static platform::TextBox& box(QWidget& d) { return control<platform::TextBox>(d, "gp2dir"); }
    static void click(QWidget& d, const char* button) { control<QPushButton>(d, button).click(); }
};

} // namespace

TEST_F(ConfigTest, OpensFromItsMenuEntryAndButtonWithItsControls) {
    main->findChild<QAction*>("MNU_Config")->trigger();
    gp2::config* dialog = main->windows().find<gp2::config>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Velkaro configuration");
    EXPECT_EQ(dialog->geometry(), QRect(316, 132, 228, 313));
    EXPECT_EQ(control<platform::Frame>(*dialog, "Frame1").title(), "GP2 Dir");
    EXPECT_EQ(drives(*dialog).geometry(), QRect(8, 16, 209, 21));
    EXPECT_EQ(dirs(*dialog).geometry(), QRect(8, 40, 209, 182));
    EXPECT_EQ(box(*dialog).geometry(), QRect(8, 232, 209, 19));
    EXPECT_EQ(control<QPushButton>(*dialog, "Command2").text(), "OK");
    EXPECT_EQ(control<QPushButton>(*dialog, "Command3").geometry(), QRect(112, 264, 65, 25));
    // The box can't be typed into or reached by keyboard; its text changes only through the lists.
    EXPECT_FALSE(box(*dialog).isEnabled());
    EXPECT_TRUE(box(*dialog).isReadOnly());
    EXPECT_EQ(box(*dialog).focusPolicy(), Qt::NoFocus);
    // The first dialog must be gone before the button is tried, or the lookup below would find it
    // and prove nothing.
    dialog->close();
    main->findChild<QPushButton*>("Command5")->click();
    EXPECT_NE(main->windows().find<gp2::config>(), nullptr);
}

TEST_F(ConfigTest, TheBoxStartsOnTheGp2PathAndTheListsOnTheCurrentFolder) {
    // This folder doesn't exist in the prefix. The box shows the path anyway, and the lists ignore
    // it and start on the current folder.
    main->gp2dir().setText("D:\\Elsewhere\\GP2.exe");
    gp2::config& dialog = open();
    EXPECT_EQ(box(dialog).text(), "D:\\Elsewhere\\GP2.exe");
    EXPECT_EQ(dirs(dialog).path(), platform::currentFolder());
    EXPECT_EQ(drives(dialog).drive(), platform::currentFolder().left(2).toLower());
}

TEST_F(ConfigTest, OkTakesGp2ExeInTheOpenedFolderUnchecked) {
    gp2::config& dialog = open();
    // The folder is given in lower case, but the box shows it as it is spelled on disk. No
    // executable lies there, and the path is offered all the same.
    ASSERT_EQ(dirs(dialog).setPath("c:\\games\\gp2"), 0);
    EXPECT_EQ(box(dialog).text(), "C:\\Games\\GP2\\Gp2.exe");
    ASSERT_EQ(dirs(dialog).setPath("C:\\"), 0);
    // The root already ends in a backslash and another is added before the file name, hence the
    // two.
    EXPECT_EQ(box(dialog).text(), "C:\\\\Gp2.exe");
    EXPECT_EQ(main->gp2dir().text(), "c:\\GP2\\GP2.exe"); // untouched until OK
    click(dialog, "Command2");
    EXPECT_EQ(main->gp2dir().text(), "C:\\\\Gp2.exe");
    EXPECT_EQ(main->windows().find<gp2::config>(), nullptr);
}

TEST_F(ConfigTest, CancelAndAnOkAtOnceLeaveThePathAsItWas) {
    main->gp2dir().setText("C:\\Games\\GP2\\Gp2.exe");
    gp2::config& first = open();
    // This changes the box to the root's Gp2.exe, so Cancel has something to discard.
    dirs(first).setPath("C:\\");
    click(first, "Command3");
    EXPECT_EQ(main->gp2dir().text(), "C:\\Games\\GP2\\Gp2.exe");
    EXPECT_EQ(main->windows().find<gp2::config>(), nullptr);
    // A new dialog starts with the main window's path in its box, so an OK at once writes the same
    // text back. Had the box been filled from the lists' starting folder, this OK would replace
    // the path.
    click(open(), "Command2");
    EXPECT_EQ(main->gp2dir().text(), "C:\\Games\\GP2\\Gp2.exe");
}

TEST_F(ConfigTest, TheChosenPathFindsTheExecutableWhateverTheCaseOfItsName) {
    // The file is written as GP2.EXE while the dialog produces Gp2.exe. On a host file system that
    // minds case, the length comes back only if the lookup ignores it.
    prefix.writeFile("C:\\Games\\GP2\\GP2.EXE", 5702937);
    gp2::config& dialog = open();
    dirs(dialog).setPath("C:\\Games\\GP2");
    click(dialog, "Command2");
    EXPECT_EQ(platform::fileLength(main->gp2dir().text()), 5702937);
}

TEST_F(ConfigTest, AnUnavailableDriveIsReportedAndTheDriveListComesBack) {
    gp2::config& dialog = open();
    const QString shown = dirs(dialog).path();
    const QString box0 = box(dialog).text();
    drives(dialog).setDrive("m:");
    ASSERT_EQ(messages().shown.size(), 1u);
    EXPECT_EQ(messages().shown[0].text,
              "The drive selected is not available. Please insert a disk in the drive");
    EXPECT_EQ(messages().shown[0].style, platform::MessageStyle::OkExclamation);
    EXPECT_EQ(messages().shown[0].title, "Velkaro");
    // The drive list returns to the drive of the folder still shown: its first two characters in
    // lower case, as C: becomes c:.
    EXPECT_EQ(drives(dialog).drive(), shown.left(2).toLower());
    EXPECT_EQ(dirs(dialog).path(), shown);
    EXPECT_EQ(box(dialog).text(), box0);
}

TEST_F(ConfigTest, AnyOtherDriveFailureIsAnApplicationErrorAndLeavesBothLists) {
    gp2::config& dialog = open();
    const QString shown = dirs(dialog).path();
    drives(dialog).setDrive("l:");
    ASSERT_EQ(messages().shown.size(), 1u);
    EXPECT_EQ(messages().shown[0].text, "Application error");
    EXPECT_EQ(messages().shown[0].style, platform::MessageStyle::OkExclamation);
    // Unlike the unavailable drive, this failure doesn't put the drive list back: it stays on l:
    // while the folder list keeps its old folder.
    EXPECT_EQ(drives(dialog).drive(), "l:");
    EXPECT_EQ(dirs(dialog).path(), shown);
}

TEST_F(ConfigTest, ADriveChoiceOpensItsRootAndNamesTheExecutableThere) {
    gp2::config& dialog = open();
    // Going to z: first makes the choice of c: a real change of drive, whichever drive the current
    // folder is on.
    drives(dialog).setDrive("z:");
    drives(dialog).setDrive("c:");
    EXPECT_EQ(dirs(dialog).path(), "C:\\");
    EXPECT_EQ(box(dialog).text(), "C:\\\\Gp2.exe");
    EXPECT_TRUE(messages().shown.empty());
}

TEST_F(ConfigTest, EveryOpeningStartsOnTheCurrentFolderAndAnOpenDialogKeepsItsBox) {
    gp2::config& first = open();
    dirs(first).setPath("C:\\Games");
    open(); // brought to the front: no new filling
    // A second filling would have brought back the main window's path here.
    EXPECT_EQ(box(first).text(), "C:\\Games\\Gp2.exe");
    first.close();
    gp2::config& second = open();
    EXPECT_EQ(dirs(second).path(), platform::currentFolder());
    // The first dialog was closed without OK, so its choice is lost and the box starts from the
    // unchanged default.
    EXPECT_EQ(box(second).text(), "c:\\GP2\\GP2.exe");
}

TEST_F(ConfigTest, ImportAndExportWorkOnTheChosenExecutable) {
    // The game's folder holds GP2.EXE in upper case; the difficulty zone's left lies at 1284669.
    prefix.writeFile("C:\\Games\\GP2\\GP2.EXE", 5702937, {{1284669, {42, 0}}});
    gp2::config& dialog = open();
    dirs(dialog).setPath("C:\\Games\\GP2");
    click(dialog, "Command2");

    main->findChild<QAction*>("MNU_Import")->trigger();
    ASSERT_EQ(messages().shown.size(), 1u);
    EXPECT_EQ(messages().shown[0].text, "Import succefull");
    // The two bytes are read low byte first: 42 and 0 make 42.
    EXPECT_EQ(main->preview().item("difflevel").left(), 42);

    main->preview().item("difflevel").setLeft(7);
    main->findChild<QAction*>("MNU_Export")->trigger();
    QWidget* exportmenu = main->windows().find("exportmenu");
    ASSERT_NE(exportmenu, nullptr);
    // The layout choice is switched on before Command1 starts the export.
    control<QAbstractButton>(*exportmenu, "layout").click();
    click(*exportmenu, "Command1");
    const auto bytes = prefix.readFile("C:\\Games\\GP2\\GP2.EXE");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), 5702937u);
    // Positions count from one and the vector from zero, so position 1284669 is element 1284668.
    EXPECT_EQ((*bytes)[1284668], 7);
    // One entry in the folder shows that the export wrote into GP2.EXE itself; a path taken
    // literally would have left a second file, Gp2.exe, beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(prefix.host("C:\\Games\\GP2")), fs::directory_iterator()),
              1);
}
