// The PCX browser: the cockpit's PCX picked from lists and handed to the create dialog.
#include "layoutfiles/browsepcx.h"
#include "layoutfiles/save.h"
#include "platform/dirlist.h"
#include "platform/drivelist.h"
#include "platform/filelist.h"
#include "platform/frame.h"
#include "platform/textbox.h"
#include "tests/support/editor.h"
#include "tests/support/prefix.h"
#include "tests/support/scripted_messages.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using layoutfiles::browsepcx;
using layoutfiles::save;
using testing_support::messages;

using testing_support::control;

namespace {

// Walks the PCX browser through its real windows on a Wine prefix filled with a few small files. A
// test opens the create dialog, presses its Command1 to bring up the browser, moves the browser's
// folder list, selects a file and ends with Command1 (OK) or Command2 (Cancel). What came of it is
// read from the create dialog's curentpcx and selfile boxes, from the main window's list of open
// windows and from the recorded messages. The create dialog raises a warning of its own when it
// loads, so tests that count messages clear the record first.
struct BrowsePcxTest : ::testing::Test {
    testing_support::WinePrefix prefix;
    // Members are initialised in the order they are declared, so this call runs once the prefix
    // exists and before the editor is built. The bool only gives the call its place in that order;
    // moving it below main or above prefix would break it.
    bool made = makefolders(); // before a dialog's drive list reads the drives
    std::unique_ptr<app::mainwindow> main = testing_support::makeeditor();

    bool makefolders() {
        // The positions given to writeFile count from one, so these four bytes fill the file from
        // its start. The two PCX names differ in case and a text file lies beside them, which
        // gives the list's filter something to leave out.
        prefix.writeFile("C:\\pcx\\COCKPIT.PCX", 4, {{1, {'P', 'C', 'X', 1}}});
        prefix.writeFile("C:\\pcx\\other.pcx", 1);
        prefix.writeFile("C:\\pcx\\notes.txt", 1);
        prefix.writeFile("C:\\ROOT.PCX", 2, {{1, {'R', 'T'}}});
        fs::create_directories(prefix.host("C:\\empty"));
        fs::create_directories(prefix.host("C:\\patch"));
        // Nothing creates the target folder, so m: is a drive that is named but can't be opened.
        prefix.link("m:", prefix.folder() + "/missing");
        return true;
    }

    static platform::DirList& dirs(QWidget& d) { return control<platform::DirList>(d, "Dir1"); }
    static platform::FileList& files(QWidget& d) { return control<platform::FileList>(d, "File1"); }
    static QLabel& lblfile(QWidget& d) { return control<QLabel>(d, "lblfile"); }
    static platform::TextBox& box(QWidget& d, const char* name) {
        return control<platform::TextBox>(d, name);
    }
    static void press(QWidget& dialog, const char* button) { control<QPushButton>(dialog, button).click(); }

    save& opensave() { return main->windows().show<save>(); }
    // The browser is looked up by its type in the main window's list, not returned by the button
    // press. Use the reference only while the browser is open: after OK or Cancel the list no
    // longer holds it.
    browsepcx& browse(save& dialog) {
        press(dialog, "Command1");
        browsepcx* browser = main->windows().find<browsepcx>();
        EXPECT_NE(browser, nullptr);
        return *browser;
    }
    // Picks a file as a user would. The name is matched whole but without regard to case, and
    // setPath answers 0 on success. Selecting the item is not the click itself, so clicked() is
    // emitted afterwards, when the selection is already in place. A failed ASSERT here leaves only
    // this helper; the calling test goes on.
    static void click(browsepcx& browser, const QString& folder, const QString& name) {
        ASSERT_EQ(dirs(browser).setPath(folder), 0);
        const auto found = files(browser).findItems(name, Qt::MatchFixedString);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        files(browser).setCurrentItem(found.front());
        emit files(browser).clicked();
    }
};

} // namespace

TEST_F(BrowsePcxTest, BrowseShowsOneBrowserWithoutAMessageListingOnlyPcxFiles) {
    save& dialog = opensave();
    // Opening the create dialog has already recorded its warning; without this the check for no
    // messages would fail on it.
    messages().shown.clear();
    browsepcx& browser = browse(dialog);
    EXPECT_TRUE(browser.isVisible());
    EXPECT_TRUE(messages().shown.empty());
    EXPECT_EQ(browser.windowTitle(), "Save [Browse current PCX cockpit]");
    EXPECT_EQ(browser.geometry(), QRect(258, 155, 322, 238));
    EXPECT_EQ(control<platform::Frame>(browser, "Frame1").title(), "Select file");
    EXPECT_EQ(files(browser).geometry(), QRect(128, 16, 97, 173));
    EXPECT_EQ(lblfile(browser).geometry(), QRect(8, 200, 217, 25));
    EXPECT_EQ(lblfile(browser).text(), "");
    EXPECT_EQ(control<QPushButton>(browser, "Command1").text(), "OK");
    EXPECT_EQ(control<QPushButton>(browser, "Command2").geometry(), QRect(240, 40, 81, 25));
    ASSERT_EQ(dirs(browser).setPath("C:\\pcx"), 0);
    // The folder holds three files; notes.txt is the one left out, while both spellings of the
    // extension are listed.
    ASSERT_EQ(files(browser).count(), 2);
    EXPECT_EQ(files(browser).item(0)->text(), "COCKPIT.PCX");
    EXPECT_EQ(files(browser).item(1)->text(), "other.pcx");
    // A second press on Command1 yields the same object, so an open browser is reused and not
    // doubled.
    EXPECT_EQ(&browse(dialog), &browser);
}

TEST_F(BrowsePcxTest, OkHandsThePathAndTheNameToTheCreateDialogWhichCopiesIt) {
    save& dialog = opensave();
    browsepcx& browser = browse(dialog);
    click(browser, "C:\\pcx", "COCKPIT.PCX");
    EXPECT_EQ(lblfile(browser).text(), "C:\\pcx\\COCKPIT.PCX");
    press(browser, "Command1");
    EXPECT_EQ(main->windows().find<browsepcx>(), nullptr);
    EXPECT_EQ(box(dialog, "curentpcx").text(), "C:\\pcx\\COCKPIT.PCX");
    EXPECT_EQ(box(dialog, "selfile").text(), "COCKPIT.PCX");

    // The helpers look controls up by name in whatever window they are given, so this moves the
    // create dialog's own Dir1, not the browser's.
    dirs(dialog).setPath("C:\\patch");
    box(dialog, "filename").setText("cockpit1");
    press(dialog, "Command2");
    // The source file surely exists, so a copy that was never made fails here as well as one with
    // other bytes.
    EXPECT_EQ(prefix.readFile("C:\\patch\\COCKPIT.PCX"), prefix.readFile("C:\\pcx\\COCKPIT.PCX"));
}

// The path and the name have separate sources: the path stays as the last click left it, while the
// name is read from the file list when OK is pressed. The two can therefore disagree, as after a
// click on other.pcx and a move to an empty folder, where the path is still C:\pcx\other.pcx but
// the name is empty.
TEST_F(BrowsePcxTest, WhatOkHandsOverComesFromTheLastClickAndTheSelectionOfTheMoment) {
    struct Case {
        const char* what;
        std::function<void(browsepcx&)> steps;
        const char* button;
        QString curentpcx, selfile;
    };
    const Case cases[] = {
        {"OK before any click clears what was chosen", [](browsepcx&) {}, "Command1", "", ""},
        {"a click, then another folder",
         [](browsepcx& b) {
             click(b, "C:\\pcx", "other.pcx");
             ASSERT_EQ(dirs(b).setPath("C:\\empty"), 0);
         },
         "Command1", "C:\\pcx\\other.pcx", ""},
        {"a click in a drive's root", [](browsepcx& b) { click(b, "C:\\", "ROOT.PCX"); }, "Command1",
         "C:\\\\ROOT.PCX", "ROOT.PCX"},
        {"Cancel after a click", [](browsepcx& b) { click(b, "C:\\pcx", "other.pcx"); }, "Command2",
         "C:\\before.pcx", "before.pcx"},
    };
    for (const Case& c : cases) {
        save& dialog = opensave();
        // Values set beforehand tell a cleared box from an untouched one: OK without a click must
        // empty both, and Cancel must leave both.
        box(dialog, "curentpcx").setText("C:\\before.pcx");
        box(dialog, "selfile").setText("before.pcx");
        browsepcx& browser = browse(dialog);
        c.steps(browser);
        press(browser, c.button);
        EXPECT_EQ(main->windows().find<browsepcx>(), nullptr) << c.what;
        EXPECT_EQ(box(dialog, "curentpcx").text(), c.curentpcx) << c.what;
        EXPECT_EQ(box(dialog, "selfile").text(), c.selfile) << c.what;
        // Closing the dialog makes the next pass open a new one instead of getting this one back.
        dialog.close();
    }
}

TEST_F(BrowsePcxTest, OkAfterTheCreateDialogClosedReopensItHiddenWithTheWarning) {
    save& first = opensave();
    browsepcx& browser = browse(first);
    first.close();
    ASSERT_EQ(main->windows().find<save>(), nullptr);
    // The browser still works without the dialog it was opened from.
    click(browser, "C:\\pcx", "COCKPIT.PCX");
    messages().shown.clear();
    press(browser, "Command1");

    // OK has to load the create dialog again to have somewhere to put its result, and loading
    // brings the warning, though the dialog itself isn't shown.
    ASSERT_EQ(messages().shown.size(), 1u);
    EXPECT_EQ(messages().shown[0].text, layoutfiles::patchwarningtext);
    save* hidden = main->windows().find<save>();
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_EQ(main->windows().find<browsepcx>(), nullptr);

    // The menu entry shows the dialog that is already loaded. A fresh load would add a second
    // warning and lose the two values handed over.
    main->findChild<QAction*>("MNU_Save")->trigger();
    EXPECT_EQ(messages().shown.size(), 1u) << "no further warning";
    ASSERT_EQ(main->windows().find<save>(), hidden);
    EXPECT_TRUE(hidden->isVisible());
    EXPECT_EQ(box(*hidden, "curentpcx").text(), "C:\\pcx\\COCKPIT.PCX");
    EXPECT_EQ(box(*hidden, "selfile").text(), "COCKPIT.PCX");
}

TEST_F(BrowsePcxTest, AnUnavailableDriveIsReportedAndTheListsStay) {
    browsepcx& browser = browse(opensave());
    ASSERT_EQ(dirs(browser).setPath("C:\\pcx"), 0);
    messages().shown.clear();
    control<platform::DriveList>(browser, "Drive1").setDrive("m:");
    ASSERT_EQ(messages().shown.size(), 1u);
    EXPECT_EQ(messages().shown[0].text,
              "The drive selected is not available. Please insert a disk in the drive");
    // The drive list goes back to the drive of the folder still on show, so the three lists agree
    // again after the failure.
    EXPECT_EQ(control<platform::DriveList>(browser, "Drive1").drive(), "c:");
    EXPECT_EQ(dirs(browser).path(), "C:\\pcx");
    EXPECT_EQ(files(browser).count(), 2);
}
