// The open dialog: a layout file and its folder's picture snapshot brought back into the editor.
#include "app/itemtable.h"
#include "layoutfiles/openfile.h"
#include "platform/dirlist.h"
#include "platform/drivelist.h"
#include "platform/filelist.h"
#include "platform/files.h"
#include "platform/frame.h"
#include "platform/winpath.h"
#include "tests/gp2fixture.h"
#include "tests/support/editor.h"
#include "tests/support/scripted_messages.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using gp2test::gamefields;
using layoutfiles::openfile;
using testing_support::messages;

using testing_support::control;

namespace {

// Turns a field index into its 1-based byte position in a layout file, two bytes to a field.
// Indices 0 to 4 lie back to back at 1 to 9; 5, 6 and 7 lie at 12, 15 and 18, with one byte
// skipped before each; after one more skipped byte, index 8 starts at 21 and the rest follow
// without gaps. Index 105 gives 215, so the last field ends at byte 216, the default size in
// writelayout().
int64_t positionof(int index) {
    return index <= 4 ? 2 * index + 1 : index <= 7 ? 3 * index - 3 : 2 * index + 5;
}

// The value a fixture file holds for an index: distinct, and a size every item takes.
int16_t valuefor(int index) {
    return static_cast<int16_t>(200 + index);
}

// The name must be that of a row in the table: the search result is dereferenced without a check
// for the end.
const app::ItemDefault& defaults(std::string_view name) {
    return *std::find_if(app::itemtable.begin(), app::itemtable.end(),
                         [&](const app::ItemDefault& row) { return row.name == name; });
}

QImage filled(QSize size, QColor colour) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// Gives each test its own drives and a fresh editor. The two folders hold snapshots of different
// size and colour, 320 x 200 blue and 100 x 50 yellow, so a test can tell from the picture alone
// which folder it came from.
struct OpenLayoutTest : ::testing::Test {
    testing_support::WinePrefix prefix;
    std::string driveD = prefix.addDrive('d');
    // Members are initialised in the order they are declared, so this one has to stay below the
    // prefix and drive D, which makefolders() writes to, and above the editor.
    bool made = makefolders(); // before a dialog's drive list reads the drives
    std::unique_ptr<app::mainwindow> main = testing_support::makeeditor();

    // Returns a value only so that it can serve as the initialiser of a member.
    bool makefolders() {
        fs::create_directories(prefix.host("C:\\patch"));
        fs::create_directories(prefix.host("C:\\other"));
        writelayout("C:\\patch\\cockpit.vlk");
        writesnapshot("C:\\patch", filled({320, 200}, Qt::blue));
        writesnapshot("C:\\other", filled({100, 50}, Qt::yellow));
        prefix.writeFile("D:\\far.vlk", 216);
        return true;
    }
    // A layout file holding valuefor() for each index, overridden where asked, cut at `size`.
    void writelayout(const QString& path, int64_t size = 216, std::map<int, int16_t> over = {}) {
        std::vector<testing_support::WinePrefix::Bytes> fields;
        for (int index = 0; index < 106; ++index) {
            std::vector<uint8_t> value = gp2test::bytesof(over.count(index) ? over[index] : valuefor(index));
            // Cuts the field to the bytes that fit into the file: both, one or none. With a size
            // of 100, index 47 at position 99 keeps 100 - 99 + 1 = 2 bytes, while index 48 at 101
            // gets 0 and is left out.
            value.resize(static_cast<size_t>(std::clamp<int64_t>(size - positionof(index) + 1, 0, 2)));
            fields.push_back({positionof(index), value});
        }
        prefix.writeFile(path, size, fields);
    }
    void writesnapshot(const QString& folder, const QImage& picture) {
        // The format is named because Qt would otherwise choose it by the file's suffix, and .cpp
        // stands for no picture format.
        ASSERT_TRUE(picture.save(QString::fromStdString(prefix.host(folder + "\\cpdata.cpp")), "BMP"));
    }

    openfile& open() { return main->windows().show<openfile>(); }
    static platform::DirList& dirs(QWidget& d) { return control<platform::DirList>(d, "Dir1"); }
    static platform::FileList& files(QWidget& d) { return control<platform::FileList>(d, "File1"); }
    static QLabel& lbldir(QWidget& d) { return control<QLabel>(d, "lbldir"); }
    // Opens a folder in the directory list and clicks a file of the file list.
    static void pick(openfile& dialog, const QString& folder, const QString& name) {
        // The folder has to come first, since the file list is searched for what that folder
        // holds. A failed ASSERT here leaves only pick(), not the test that called it.
        ASSERT_EQ(dirs(dialog).setPath(folder), 0);
        const auto found = files(dialog).findItems(name, Qt::MatchFixedString);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        files(dialog).setCurrentItem(found.front());
        // Making a row current from code is no click, so the signal a user's click would send is
        // emitted by hand.
        emit files(dialog).clicked();
    }
    static void press(QWidget& dialog, const char* button) { control<QPushButton>(dialog, button).click(); }
    // Goes through preview(), which opens the preview window if there is none. A test that asks
    // whether the dialog opened it must therefore check openpreview() first.
    QImage picture() { return main->preview().picture().picture(); }
};

} // namespace

TEST_F(OpenLayoutTest, OpensOnceFromItsMenuEntryAndButtonWithItsControls) {
    main->findChild<QAction*>("MNU_Open")->trigger();
    openfile* dialog = main->windows().find<openfile>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Open *.vlk");
    EXPECT_EQ(dialog->geometry(), QRect(268, 158, 347, 261));
    EXPECT_EQ(control<platform::Frame>(*dialog, "Frame1").title(), "Open file");
    EXPECT_EQ(dirs(*dialog).geometry(), QRect(8, 40, 113, 167));
    EXPECT_EQ(files(*dialog).geometry(), QRect(128, 16, 129, 199));
    EXPECT_EQ(files(*dialog).pattern(), "*.vlk");
    EXPECT_EQ(lbldir(*dialog).geometry(), QRect(8, 224, 249, 25));
    EXPECT_EQ(lbldir(*dialog).text(), "");
    EXPECT_EQ(dirs(*dialog).path(), platform::currentFolder());
    EXPECT_EQ(control<QPushButton>(*dialog, "Command1").text(), "Open");
    EXPECT_EQ(control<QPushButton>(*dialog, "Command2").geometry(), QRect(272, 40, 73, 25));
    main->findChild<QPushButton*>("Command1")->click();
    // The button asks for the dialog a second time and must get the same object, not another copy.
    EXPECT_EQ(main->windows().find<openfile>(), dialog);
    EXPECT_TRUE(messages().shown.empty());
}

TEST_F(OpenLayoutTest, OpenBringsBackTheLayoutAndTheSnapshotAndOnlyReadsTheFile) {
    // The file's bytes and the open descriptors are noted before the dialog runs. Comparing them
    // at the end shows that opening a layout neither writes to the file nor keeps it open.
    const auto before = prefix.readFile("C:\\patch\\cockpit.vlk");
    const auto descriptors = gp2test::opendescriptors();
    ASSERT_EQ(main->openpreview(), nullptr);
    openfile& dialog = open();
    pick(dialog, "C:\\patch", "cockpit.vlk");
    EXPECT_EQ(lbldir(dialog).text(), "C:\\patch\\cockpit.vlk");
    press(dialog, "Command1");

    // This check has to precede picture() and every use of preview(), which would open the window
    // themselves and hide a dialog that did not.
    ASSERT_NE(main->openpreview(), nullptr);
    EXPECT_EQ(picture().size(), QSize(320, 200));
    EXPECT_EQ(picture().pixelColor(5, 5), QColor(Qt::blue));
    for (const gp2test::gamefield& field : gamefields)
        EXPECT_EQ(gp2test::editorvalue(*main, field), valuefor(field.index)) << "index " << field.index;
    // The size rules sized the groups, LED markers included; the markers of no group kept their sizes.
    const auto& rev1 = main->preview().item("rev1");
    // The value comes from the file's size field for the whole group, not from one of the item's
    // own: index 32 holds 232 and index 33 holds 233.
    EXPECT_EQ(rev1.boxHeight(), valuefor(32));                         // h5
    EXPECT_EQ(rev1.boxWidth(), valuefor(33));                          // w5
    EXPECT_EQ(main->preview().item("help").boxHeight(), valuefor(26)); // h2, a size of its own
    EXPECT_EQ(main->preview().item("suggear").boxHeight(), valuefor(30));
    // These markers must still have the sizes of the item table after the load.
    for (const char* led : {"pit", "detail1", "detail2", "detail3", "hlp1", "hlp7", "incar", "type1"}) {
        EXPECT_EQ(main->preview().item(led).boxHeight(), defaults(led).height) << led;
        EXPECT_EQ(main->preview().item(led).boxWidth(), defaults(led).width) << led;
    }
    EXPECT_EQ(main->windows().find<openfile>(), nullptr);
    EXPECT_TRUE(messages().shown.empty());
    EXPECT_EQ(prefix.readFile("C:\\patch\\cockpit.vlk"), before);
    EXPECT_EQ(gp2test::opendescriptors(), descriptors) << "the layout file was left open";
}

// The h3 box already holds 228, the value the file has for index 28, while the gear item is set to
// 99 behind its back. Loading puts the same text into the box again, so a rule that ran only on a
// changed text would leave the gear at 99.
TEST_F(OpenLayoutTest, EveryBoxTakesItsTextAndRunsItsRuleEvenWhenItHoldsItAlready) {
    main->sizebox("h3").setText(QString::number(valuefor(28)));
    main->preview().item("gear").setValue(app::itemproperty::height, 99);
    openfile& dialog = open();
    pick(dialog, "C:\\patch", "cockpit.vlk");
    press(dialog, "Command1");
    EXPECT_EQ(main->preview().item("gear").boxHeight(), valuefor(28));
    EXPECT_EQ(main->preview().item("actualgear").boxHeight(), valuefor(28));
}

TEST_F(OpenLayoutTest, ThePictureComesFromTheFolderShownTheValuesFromTheFileClicked) {
    openfile& dialog = open();
    pick(dialog, "C:\\patch", "cockpit.vlk");
    // Moving to another folder after the click changes where the snapshot is looked for, but the
    // clicked file stays chosen, as the label shows. The picture is then the 100 x 50 one, and the
    // values are still those of cockpit.vlk.
    ASSERT_EQ(dirs(dialog).setPath("C:\\other"), 0);
    EXPECT_EQ(lbldir(dialog).text(), "C:\\patch\\cockpit.vlk");
    press(dialog, "Command1");
    EXPECT_EQ(picture().size(), QSize(100, 50));
    EXPECT_EQ(main->preview().item("difflevel").top(), valuefor(0));
}

TEST_F(OpenLayoutTest, OpenWithoutAFileShowsTheDefaultsAndTheFoldersSnapshot) {
    openfile& dialog = open();
    ASSERT_EQ(dirs(dialog).setPath("C:\\patch"), 0);
    ASSERT_EQ(main->openpreview(), nullptr);
    // Taken just before the button is pressed, so that a file created by opening without a choice
    // would show up as a difference.
    const auto listing = gp2test::listing(prefix.driveC());
    press(dialog, "Command1");
    ASSERT_NE(main->openpreview(), nullptr);
    EXPECT_EQ(picture().size(), QSize(320, 200));
    for (const app::ItemDefault& row : app::itemtable) {
        const app::layoutitem& item = main->preview().item(row.name);
        EXPECT_EQ(QRectF(item.left(), item.top(), item.boxWidth(), item.boxHeight()),
                  QRectF(row.left, row.top, row.width, row.height))
            << row.name;
    }
    // The defaults come from the item table and not by way of the size boxes, which stay empty.
    EXPECT_EQ(main->sizebox("h1").text(), "");
    EXPECT_EQ(main->windows().find<openfile>(), nullptr);
    EXPECT_EQ(gp2test::listing(prefix.driveC()), listing) << "nothing is created";
}

TEST_F(OpenLayoutTest, ASnapshotThatCannotBeLoadedLeavesThePictureAndTheValuesAreStillRead) {
    fs::create_directories(prefix.host("C:\\broken"));
    std::ofstream(prefix.host("C:\\broken\\cpdata.cpp")) << "no picture at all";
    fs::create_directories(prefix.host("C:\\empty"));
    // One folder has a cpdata.cpp that is no picture, the other has none at all; both must end the
    // same way, without a message.
    for (const QString folder : {"C:\\broken", "C:\\empty"}) {
        // Each round starts from a known green picture, and below from a top of 1. Without this
        // reset the second round would find the first round's 200 in place and pass even if
        // nothing was read.
        main->preview().picture().setPicture(filled({64, 48}, Qt::green));
        openfile& dialog = open();
        pick(dialog, "C:\\patch", "cockpit.vlk");
        ASSERT_EQ(dirs(dialog).setPath(folder), 0);
        main->preview().item("difflevel").setValue(app::itemproperty::top, 1);
        press(dialog, "Command1");
        EXPECT_EQ(picture().size(), QSize(64, 48)) << folder.toStdString();
        EXPECT_EQ(main->preview().item("difflevel").top(), valuefor(0)) << folder.toStdString();
        EXPECT_EQ(main->windows().find<openfile>(), nullptr);
    }
    EXPECT_TRUE(messages().shown.empty());
}

TEST_F(OpenLayoutTest, AShortFileChangesOnlyWhatItHoldsAndStaysAsItWas) {
    // At 100 bytes the file ends exactly after index 47, which fills bytes 99 and 100. Index 48
    // would start at 101.
    writelayout("C:\\patch\\short.vlk", 100);
    const auto before = prefix.readFile("C:\\patch\\short.vlk");
    main->preview().item("rev1").setValue(app::itemproperty::left, 7);
    openfile& dialog = open();
    pick(dialog, "C:\\patch", "short.vlk");
    press(dialog, "Command1");
    EXPECT_EQ(main->preview().item("detail").boxWidth(), valuefor(47)); // the last field it holds
    // The 7 set by hand survives because the field for this value lies past the end of the file; a
    // missing field must not be read as zero or reset to the default.
    EXPECT_EQ(main->preview().item("rev1").left(), 7);
    EXPECT_EQ(main->preview().item("detail3").top(), defaults("detail3").top);
    EXPECT_EQ(prefix.readFile("C:\\patch\\short.vlk"), before);
    EXPECT_EQ(main->windows().find<openfile>(), nullptr);
    EXPECT_TRUE(messages().shown.empty());
}

TEST_F(OpenLayoutTest, NegativeSizesGoIntoTheBoxesButNoItemTakesThem) {
    // h1 -2, detail height -4, detail width 0.
    writelayout("C:\\patch\\negative.vlk", 216, {{24, -2}, {46, -4}, {47, 0}, {1, -30}});
    // Gives the group a height of 20 through its size box. The -2 from the file then replaces the
    // text, but the item must stay at 20.
    main->sizebox("h1").setText("20");
    openfile& dialog = open();
    pick(dialog, "C:\\patch", "negative.vlk");
    press(dialog, "Command1");
    EXPECT_EQ(main->sizebox("h1").text(), "-2");
    EXPECT_EQ(main->preview().item("difflevel").boxHeight(), 20);
    // Only sizes are refused when negative. A position may be negative, and a width of 0 is
    // accepted, as the last check shows.
    EXPECT_EQ(main->preview().item("difflevel").left(), -30);
    EXPECT_EQ(main->preview().item("detail").boxHeight(), defaults("detail").height);
    EXPECT_EQ(main->preview().item("detail").boxWidth(), 0);
}

TEST_F(OpenLayoutTest, CancelAndAFileThatCannotBeOpenedChangeNoValue) {
    // Opens the preview before the snapshot is taken, so that its mere opening cannot count as a
    // change later on.
    main->preview();
    const auto shown = gp2test::snapshot(*main);
    openfile& first = open();
    pick(first, "C:\\patch", "cockpit.vlk");
    press(first, "Command2");
    EXPECT_EQ(main->windows().find<openfile>(), nullptr);
    EXPECT_EQ(gp2test::snapshot(*main), shown);

    openfile& second = open();
    pick(second, "C:\\patch", "cockpit.vlk");
    // The file vanishes between the click and the button, so the dialog still has it chosen when
    // Open is pressed. It must close without changing a value and without creating the file anew.
    fs::remove(prefix.host("C:\\patch\\cockpit.vlk"));
    press(second, "Command1");
    EXPECT_EQ(gp2test::snapshot(*main), shown);
    EXPECT_FALSE(fs::exists(prefix.host("C:\\patch\\cockpit.vlk"))) << "a missing file is not created";
    EXPECT_EQ(main->windows().find<openfile>(), nullptr);
}

TEST_F(OpenLayoutTest, TheDriveListMovesTheListsToAnotherDrive) {
    openfile& dialog = open();
    control<platform::DriveList>(dialog, "Drive1").setDrive("d:");
    EXPECT_EQ(dirs(dialog).path(), "D:\\");
    // Drive D holds just far.vlk, so a count of 1 shows that the file list followed the drive
    // along with the directory list.
    EXPECT_EQ(files(dialog).count(), 1);
    pick(dialog, "D:\\", "far.vlk");
    EXPECT_EQ(lbldir(dialog).text(), "D:\\\\far.vlk");
}
