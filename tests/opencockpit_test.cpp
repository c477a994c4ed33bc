// The cockpit picture dialog: the PCX notice at each fresh opening, browsing to a picture with its
// thumbnail, and "Open", which changes the preview's picture and nothing else.
#include "app/cockpitpicture.h"
#include "app/opencockpit.h"
#include "platform/dirlist.h"
#include "platform/drivelist.h"
#include "platform/filelist.h"
#include "platform/frame.h"
#include "platform/textbox.h"
#include "platform/winpath.h"
#include "tests/support/editor.h"
#include "tests/support/prefix.h"
#include "tests/support/scripted_messages.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using testing_support::messages;

using testing_support::control;

namespace {

// Members are built in the order they are declared, and the tests depend on it: the prefix first,
// then its files and drives, then the editor that reads them. Moving a line here would change what
// the dialogs find.
struct OpencockpitTest : ::testing::Test {
    testing_support::WinePrefix prefix;
    bool made = makefiles(); // before a dialog's drive list reads the drives
    std::unique_ptr<app::mainwindow> main = testing_support::makeeditor();

    // The result says nothing about success. It is there so that the call can initialise a member
    // and thereby run between the prefix and the editor.
    bool makefiles() {
        fs::create_directories(prefix.host("C:\\Pics"));
        // The two pictures differ in size and colour, so a test can tell from 320 by 200 or 8 by 6
        // which one was loaded.
        picture(320, 200, Qt::blue).save(QString::fromStdString(prefix.host("C:\\Pics\\small.bmp")), "BMP");
        picture(8, 6, Qt::red).save(QString::fromStdString(prefix.host("C:\\root.bmp")), "BMP");
        // A PCX header: what the dialog's notice says it cannot read.
        prefix.writeFile("C:\\Pics\\cockpit.pcx", 128, {{1, {0x0a, 0x05, 0x01, 0x08}}});
        // Has the name of a picture but not the content: the file list shows it, and loading it
        // fails.
        std::ofstream(prefix.host("C:\\Pics\\text.bmp")) << "no picture";
        // A drive that can be chosen but not opened, as its folder does not exist.
        prefix.link("m:", prefix.folder() + "/missing");
        return true;
    }

    static QImage picture(int width, int height, Qt::GlobalColor colour) {
        QImage image(width, height, QImage::Format_RGB32);
        // A new QImage holds undefined pixels until it is filled.
        image.fill(colour);
        return image;
    }

    // Opens the dialog, or brings it forward when it is already open. Only a new opening shows the
    // notice, which the message counts below rely on.
    app::opencockpit& open() { return main->windows().show<app::opencockpit>(); }
    static platform::TextBox& lblpic(QWidget& d) { return control<platform::TextBox>(d, "lblpic"); }
    static QLabel& image1(QWidget& d) { return control<QLabel>(d, "Image1"); }
    static platform::FileList& files(QWidget& d) { return control<platform::FileList>(d, "File1"); }
    static void click(QWidget& d, const char* button) { control<QPushButton>(d, button).click(); }

    // Clicks a file's name in the list as the user does.
    static void clickfile(QWidget& d, const QString& name, Qt::KeyboardModifiers modifiers = {}) {
        platform::FileList& list = files(d);
        const QList<QListWidgetItem*> found = list.findItems(name, Qt::MatchExactly);
        // A failed ASSERT leaves only this helper, and the test that called it goes on. On
        // success, exactly one row has the name and found[0] exists.
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, list.visualItemRect(found[0]).center());
    }

    // Types a path and presses "Open".
    void openpicture(const QString& path) {
        // "Open" closes the dialog, so this reference is of no use after the click, and the next
        // call gets a new dialog with a new notice.
        app::opencockpit& dialog = open();
        lblpic(dialog).setText(path);
        click(dialog, "Command1");
    }
};

} // namespace

TEST_F(OpencockpitTest, TheNoticeComesBeforeTheDialogShowsWithItsControls) {
    // Starts as true, so the check below also fails if the handler never runs.
    bool shownwhilenotice = true;
    messages().whileShown = [&](const testing_support::ShownMessage&) {
        // The dialog may not be there yet while the notice is up, and that counts as not shown.
        app::opencockpit* dialog = main->windows().find<app::opencockpit>();
        shownwhilenotice = dialog && dialog->isVisible();
    };
    main->findChild<QAction*>("MNU_cockpitpic")->trigger();
    ASSERT_EQ(messages().shown.size(), 1u);
    EXPECT_EQ(messages().shown[0].text,
              "This version doesn't yet support the PCX file format. Velkaro SUPPORT "
              "These files type :  GIF, JPG, BMP");
    EXPECT_EQ(messages().shown[0].style, platform::MessageStyle::Ok);
    EXPECT_EQ(messages().shown[0].title, "Velkaro");
    EXPECT_FALSE(shownwhilenotice);

    app::opencockpit* dialog = main->windows().find<app::opencockpit>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), "Velkaro [Open Cockpit file]");
    EXPECT_EQ(dialog->geometry(), QRect(284, 147, 364, 269));
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    struct Control {
        const char* name;
        QRect geometry;
        bool inframe;
    };
    // The geometry of a widget is relative to its parent. The last value says whether the control
    // lies inside Frame1.
    const Control controls[] = {
        {"Frame1", {0, 0, 273, 265}, false},    {"Drive1", {8, 24, 129, 21}, true},
        {"Dir1", {8, 56, 129, 167}, true},      {"File1", {144, 24, 121, 199}, true},
        {"lblpic", {8, 232, 249, 19}, true},    {"Command1", {280, 8, 81, 25}, false},
        {"Command2", {280, 40, 81, 25}, false}, {"Label1", {280, 160, 73, 33}, false},
        {"Image1", {280, 200, 81, 65}, false},
    };
    auto& frame = control<platform::Frame>(*dialog, "Frame1");
    for (const Control& c : controls) {
        QWidget& widget = control<QWidget>(*dialog, c.name);
        EXPECT_EQ(widget.geometry(), c.geometry) << c.name;
        // isAncestorOf() also holds for the widget itself, so without the first comparison Frame1
        // would count as lying inside Frame1.
        EXPECT_EQ(&widget != &frame && frame.isAncestorOf(&widget), c.inframe) << c.name;
    }
    EXPECT_EQ(frame.title(), "Open Cockpit");
    EXPECT_EQ(control<QPushButton>(*dialog, "Command1").text(), "Open");
    EXPECT_EQ(control<QPushButton>(*dialog, "Command2").text(), "Cancel");
    EXPECT_EQ(control<QLabel>(*dialog, "Label1").text(), "Cockpit preview :");
    EXPECT_EQ(files(*dialog).pattern(), "*.bmp;*.jpg;*.gif");
    EXPECT_EQ(lblpic(*dialog).palette().color(QPalette::Base), QColor(192, 192, 192));
    EXPECT_TRUE(lblpic(*dialog).text().isEmpty());
    EXPECT_TRUE(image1(*dialog).pixmap().isNull());
    EXPECT_TRUE(image1(*dialog).hasScaledContents());
    // With nothing chosen yet, all three lists stand on the current folder, the drive list on its
    // drive.
    EXPECT_EQ(control<platform::DirList>(*dialog, "Dir1").path(), platform::currentFolder());
    EXPECT_EQ(files(*dialog).path(), platform::currentFolder());
    EXPECT_EQ(control<platform::DriveList>(*dialog, "Drive1").drive(),
              platform::currentFolder().left(2).toLower());
}

TEST_F(OpencockpitTest, EveryFreshOpeningShowsTheNoticeAndBringingItForwardDoesNot) {
    main->findChild<QAction*>("MNU_cockpitpic")->trigger();
    // The main window's toolbar button. The dialog is open already, so it only comes forward and
    // the count stays at 1.
    main->findChild<QPushButton*>("Command2")->click();
    EXPECT_EQ(messages().shown.size(), 1u);
    // Here open() finds the dialog still there, and Cancel closes it. The next open() is therefore
    // a fresh one and brings the second notice.
    click(open(), "Command2");
    open();
    EXPECT_EQ(messages().shown.size(), 2u);
    // Uses the dialog that is still open, so it adds no notice. It ends with the dialog closed,
    // and the opening after it brings the third.
    openpicture("");
    open();
    EXPECT_EQ(messages().shown.size(), 3u);
}

TEST_F(OpencockpitTest, BrowsingFillsThePathWithOneSeparatorAfterARootAndShowsTheThumbnail) {
    app::opencockpit& dialog = open();
    // One choice runs through all the lists: the drive moves the directory list, and that moves
    // the file list.
    control<platform::DriveList>(dialog, "Drive1").setDrive("c:");
    EXPECT_EQ(files(dialog).path(), "C:\\");
    clickfile(dialog, "root.bmp");
    // The root's path already ends in a separator, so none is added. "C:\Pics" further down has
    // none and gets one.
    EXPECT_EQ(lblpic(dialog).text(), "C:\\root.bmp");
    EXPECT_EQ(image1(dialog).pixmap().size(), QSize(8, 6));

    control<platform::DirList>(dialog, "Dir1").setPath("C:\\Pics");
    QStringList listed;
    for (int row = 0; row < files(dialog).count(); ++row)
        listed << files(dialog).item(row)->text();
    // cockpit.pcx lies in the same folder but doesn't fit the pattern.
    EXPECT_EQ(listed, QStringList({"small.bmp", "text.bmp"}));
    clickfile(dialog, "small.bmp");
    EXPECT_EQ(lblpic(dialog).text(), "C:\\Pics\\small.bmp");
    EXPECT_EQ(image1(dialog).pixmap().size(), QSize(320, 200)); // stretched to the box when drawn
    // The click puts the path in the box although the file can't be read as a picture. The
    // thumbnail keeps the last one that could, and no message comes up.
    clickfile(dialog, "text.bmp");
    EXPECT_EQ(lblpic(dialog).text(), "C:\\Pics\\text.bmp");
    EXPECT_EQ(image1(dialog).pixmap().size(), QSize(320, 200));
    EXPECT_EQ(messages().shown.size(), 1u); // the notice alone
}

TEST_F(OpencockpitTest, AnUnavailableDriveIsReportedAndTheListsStay) {
    app::opencockpit& dialog = open();
    // The drive list accepts m:, and the failure comes when the directory list tries to open it.
    control<platform::DriveList>(dialog, "Drive1").setDrive("m:");
    ASSERT_EQ(messages().shown.size(), 2u);
    // Message 0 is the notice from the opening.
    EXPECT_EQ(messages().shown[1].text,
              "The drive selected is not available. Please insert a disk in the drive");
    EXPECT_EQ(control<platform::DirList>(dialog, "Dir1").path(), platform::currentFolder());
    EXPECT_EQ(files(dialog).path(), platform::currentFolder());
}

TEST_F(OpencockpitTest, APictureOfAnotherSizeResizesTheBoxAndLeavesEveryItem) {
    app::previewwindow& preview = main->preview();
    // Changed before the picture, in place and in visibility, so that a reset of the items would
    // show.
    preview.item("gear").setLeft(600);
    preview.item("gear").setVisible(false);
    openpicture("C:\\Pics\\small.bmp");
    EXPECT_EQ(main->windows().find<app::opencockpit>(), nullptr);
    // The same preview as before, not a new one opened in its place.
    ASSERT_EQ(main->openpreview(), &preview);
    EXPECT_EQ(preview.picture().picture().size(), QSize(320, 200));
    EXPECT_EQ(preview.picture().picture().pixel(0, 0), QColor(Qt::blue).rgb());
    // The box is 4 larger than the picture each way: 320 + 4 and 200 + 4.
    EXPECT_EQ(preview.picture().size(), QSize(324, 204));
    EXPECT_EQ(preview.item("gear").left(), 600); // now right of the picture
    EXPECT_TRUE(preview.item("gear").isHidden());
    // Every other item must still match its row in the table of defaults. The gear is skipped
    // because it was moved above.
    for (const app::ItemDefault& row : app::itemtable) {
        if (row.name == "gear")
            continue;
        const app::layoutitem& item = preview.item(row.name);
        EXPECT_EQ(item.left(), row.left) << row.name;
        EXPECT_EQ(item.top(), row.top) << row.name;
        EXPECT_EQ(item.boxWidth(), row.width) << row.name;
        EXPECT_EQ(item.boxHeight(), row.height) << row.name;
        EXPECT_FALSE(item.isHidden()) << row.name;
    }
}

TEST_F(OpencockpitTest, APathThatGivesNoPictureLeavesThePreviewsPictureAndSaysNothing) {
    // Five ways to fail: a format that isn't read, content that is no picture, a missing file, a
    // folder, and a drive that does not exist.
    const QString paths[] = {"C:\\Pics\\cockpit.pcx", "C:\\Pics\\text.bmp", "C:\\Pics\\none.bmp", "C:\\Pics",
                             "Q:\\small.bmp"};
    for (const QString& path : paths) {
        // On a preview opened by "Open" itself: the default picture.
        openpicture(path);
        ASSERT_NE(main->openpreview(), nullptr) << path.toStdString();
        EXPECT_EQ(main->openpreview()->picture().picture(), app::defaultcockpitpicture())
            << path.toStdString();
        EXPECT_EQ(main->windows().find<app::opencockpit>(), nullptr);

        // On a preview that shows a picture of the user's: that one.
        openpicture("C:\\root.bmp");
        // Done right after a picture that loads, so a failure that fell back to the default
        // picture would be noticed.
        openpicture(path);
        EXPECT_EQ(main->openpreview()->picture().picture().size(), QSize(8, 6)) << path.toStdString();
        // Without this the next round would start on a preview showing root.bmp, and its first
        // check expects the default picture.
        main->openpreview()->close();
    }
    // Each round opens the dialog three times, so five paths give 15 notices and no other message.
    EXPECT_EQ(messages().shown.size(), 3 * std::size(paths)); // the notices alone
}

TEST_F(OpencockpitTest, AnEmptyPathLeavesTheBoxAtItsSizeWithoutAPicture) {
    // A place set by hand, which would be lost if clearing the picture also reset the items.
    main->preview().item("trm").setTop(-20);
    openpicture("");
    app::previewwindow* preview = main->openpreview();
    ASSERT_NE(preview, nullptr);
    // An empty path is no failure like the ones above: it takes the picture away, while a path
    // that can't be loaded leaves it.
    EXPECT_TRUE(preview->picture().picture().isNull());
    EXPECT_EQ(preview->picture().size(), QSize(644, 484));
    EXPECT_EQ(preview->item("trm").top(), -20);
    EXPECT_EQ(preview->items().size(), 41u);
}

TEST_F(OpencockpitTest, OpenLoadsThePathAsEditedWhileTheThumbnailKeepsTheClickedFile) {
    app::opencockpit& dialog = open();
    control<platform::DirList>(dialog, "Dir1").setPath("C:\\Pics");
    clickfile(dialog, "small.bmp");
    // With all the text selected, the first key replaces it; otherwise the new path would be added
    // to the old one.
    lblpic(dialog).selectAll();
    QTest::keyClicks(&lblpic(dialog), "C:\\root.bmp");
    EXPECT_EQ(lblpic(dialog).text(), "C:\\root.bmp");
    EXPECT_EQ(image1(dialog).pixmap().size(), QSize(320, 200));
    // What counts is the text in the box: root.bmp with 8 by 6 is loaded, not the 320 by 200
    // picture still shown as the thumbnail.
    click(dialog, "Command1");
    EXPECT_EQ(main->openpreview()->picture().picture().size(), QSize(8, 6));
}

TEST_F(OpencockpitTest, AClickThatLeavesNoFileSelectedPicksNothing) {
    app::opencockpit& dialog = open();
    control<platform::DirList>(dialog, "Dir1").setPath("C:\\Pics");
    clickfile(dialog, "small.bmp");
    // Differs from the path of the selected file, so the check below would notice if the next
    // click filled the box again.
    lblpic(dialog).setText("C:\\root.bmp");
    // Ctrl on the selected file takes the selection away. The click still happens, but there is no
    // file name to go with it.
    clickfile(dialog, "small.bmp", Qt::ControlModifier);
    EXPECT_EQ(files(dialog).fileName(), "");
    EXPECT_EQ(lblpic(dialog).text(), "C:\\root.bmp");
    EXPECT_EQ(image1(dialog).pixmap().size(), QSize(320, 200));
}

TEST_F(OpencockpitTest, CancelAndTheCloseBoxLeaveThePreviewAsItWas) {
    // Both ways out start without a preview, and neither may open one.
    for (const bool cancel : {true, false}) {
        app::opencockpit& dialog = open();
        lblpic(dialog).setText("C:\\Pics\\small.bmp");
        if (cancel)
            click(dialog, "Command2");
        else
            dialog.close();
        EXPECT_EQ(main->windows().find<app::opencockpit>(), nullptr);
        EXPECT_EQ(main->openpreview(), nullptr);
    }
    // The same with a preview already open: the path typed into the dialog must not reach its
    // picture.
    main->preview();
    app::opencockpit& dialog = open();
    lblpic(dialog).setText("C:\\Pics\\small.bmp");
    click(dialog, "Command2");
    EXPECT_EQ(main->openpreview()->picture().picture(), app::defaultcockpitpicture());
}
