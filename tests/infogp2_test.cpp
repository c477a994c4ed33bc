// GP2 Info: the GP2 path, the executable's size and its language version, read when the dialog opens.
#include "gp2/config.h"
#include "gp2/infogp2.h"
#include "platform/dirlist.h"
#include "platform/frame.h"
#include "tests/support/editor.h"
#include "tests/support/prefix.h"
#include "tests/support/scripted_messages.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The members are built in this order and destroyed in reverse, so the prefix is there before the
// editor starts and outlasts it. Every test gets a new pair, and no path or file carries over from
// one test to the next.
struct InfoTest : ::testing::Test {
    testing_support::WinePrefix prefix;
    std::unique_ptr<app::mainwindow> main = testing_support::makeeditor();

    gp2::infogp2& open() { return main->windows().show<gp2::infogp2>(); }
    // A missing label is recorded as a failure and read as an empty string, so the test goes on
    // without a null pointer. The check matters where the expected text is itself empty, as only
    // it tells an empty label from an absent one.
    static QString text(QWidget& dialog, const char* name) {
        const QLabel* label = dialog.findChild<QLabel*>(name);
        EXPECT_NE(label, nullptr) << name;
        return label ? label->text() : QString();
    }
    // Size and type as "taille / typev".
    QString shown() {
        gp2::infogp2& dialog = open();
        const QString values = text(dialog, "taille") + " / " + text(dialog, "typev");
        // The texts are taken before the dialog closes. Closing it makes the next call read the
        // file again, since a dialog left open keeps its old values.
        dialog.close();
        return values;
    }
};

} // namespace

TEST_F(InfoTest, OpensFromItsMenuEntryAndButtonWithEveryLabel) {
    main->findChild<QAction*>("MNU_Info")->trigger();
    gp2::infogp2* dialog = main->windows().find<gp2::infogp2>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "GP2 Info");
    EXPECT_EQ(dialog->geometry(), QRect(314, 204, 203, 155));
    EXPECT_EQ(dialog->findChild<platform::Frame*>("Frame1")->title(), "Info");
    // No path has been set and no executable written here, so the path label shows what the editor
    // starts with, while size and type stay empty.
    const struct {
        const char* name;
        const char* text;
        QRect place;
    } labels[] = {
        {"Label1", "Directory :", {8, 16, 113, 17}},
        {"Label2", "Size :", {8, 40, 65, 17}},
        {"Label6", "OCT.", {168, 40, 25, 17}},
        {"Label3", "GP2 Version :", {8, 72, 68, 17}},
        {"Label5", "1.0 b", {88, 72, 57, 17}},
        {"Label4", "GP2 Type :", {8, 96, 73, 17}},
        {"gp2dir", "c:\\GP2\\GP2.exe", {88, 16, 105, 17}},
        {"taille", "", {88, 40, 73, 17}},
        {"typev", "", {88, 96, 105, 17}},
    };
    for (const auto& l : labels) {
        EXPECT_EQ(text(*dialog, l.name), l.text) << l.name;
        EXPECT_EQ(dialog->findChild<QLabel*>(l.name)->geometry(), l.place) << l.name;
    }
    EXPECT_EQ(dialog->findChild<QPushButton*>("Command1")->text(), "OK");
    EXPECT_EQ(dialog->findChild<QPushButton*>("Command2")->geometry(), QRect(120, 128, 73, 25));
    // Once OK has closed the dialog the lookup gives null, so finding one after the next click
    // proves that the main window's button opened it.
    dialog->findChild<QPushButton*>("Command1")->click();
    EXPECT_EQ(main->windows().find<gp2::infogp2>(), nullptr);
    main->findChild<QPushButton*>("Command6")->click();
    EXPECT_NE(main->windows().find<gp2::infogp2>(), nullptr);
}

TEST_F(InfoTest, TheSizeNamesTheLanguageVersion) {
    main->gp2dir().setText("C:\\GP2\\GP2.exe");
    for (const auto& [size, type] : {std::pair{5702937, "English GP2 version"},
                                     {5705385, "Dutch GP2 version"},
                                     {5707369, "French GP2 version"},
                                     {5706553, "Italian GP2 version"},
                                     {5707881, "Spanish GP2 version"}}) {
        // Each round replaces the file at the same path, so only its size can change the type:
        // 5702937 gives "5702937 / English GP2 version".
        prefix.writeFile("C:\\GP2\\GP2.exe", size);
        EXPECT_EQ(shown(), QString::number(size) + " / " + type);
    }
}

TEST_F(InfoTest, OtherSizesAndMissingFilesLeaveTheTypeEmpty) {
    main->gp2dir().setText("c:\\gp2\\gp2.exe"); // found whatever the case on disk
    // One byte more than the English size: the match must be exact, and the size still shows
    // without a type.
    prefix.writeFile("C:\\GP2\\GP2.EXE", 5702938);
    EXPECT_EQ(shown(), "5702938 / ");
    // An empty file counts as found and shows 0, whereas the missing one below shows no size at
    // all.
    prefix.writeFile("C:\\GP2\\GP2.EXE", 0);
    EXPECT_EQ(shown(), "0 / ");
    main->gp2dir().setText("C:\\GP2\\Nothing.exe");
    EXPECT_EQ(shown(), " / ");
    // The path is shown even when nothing exists there.
    EXPECT_EQ(text(open(), "gp2dir"), "C:\\GP2\\Nothing.exe");
    EXPECT_TRUE(testing_support::messages().shown.empty());
}

TEST_F(InfoTest, ConfigurationOpensBesideItAndANewPathShowsOnlyAfterReopening) {
    // The two files differ in size, so the labels tell which of them was read.
    prefix.writeFile("C:\\Old\\GP2.exe", 5705385);
    prefix.writeFile("C:\\New\\Gp2.exe", 5707881);
    main->gp2dir().setText("C:\\Old\\GP2.exe");
    gp2::infogp2& info = open();
    info.findChild<QPushButton*>("Command2")->click();
    gp2::config* config = main->windows().find<gp2::config>();
    ASSERT_NE(config, nullptr);
    EXPECT_TRUE(config->isVisible());
    config->findChild<platform::DirList*>("Dir1")->setPath("C:\\New");
    // Both dialogs have a Command2: the first opened the configuration, this one takes the chosen
    // folder. The path gets the file name as spelled on disk, Gp2.exe.
    config->findChild<QPushButton*>("Command2")->click();
    EXPECT_EQ(main->gp2dir().text(), "C:\\New\\Gp2.exe");
    // The same object must still be open, or the reference used below would be invalid.
    ASSERT_EQ(main->windows().find<gp2::infogp2>(), &info);
    EXPECT_EQ(text(info, "gp2dir"), "C:\\Old\\GP2.exe");
    EXPECT_EQ(text(info, "taille"), "5705385");
    EXPECT_EQ(text(info, "typev"), "Dutch GP2 version");
    main->showdialog("infogp2"); // to the front, nothing read again
    EXPECT_EQ(text(info, "typev"), "Dutch GP2 version");
    info.close();
    EXPECT_EQ(shown(), "5707881 / Spanish GP2 version");
}

TEST_F(InfoTest, ADoubledSeparatorAtARootStillFindsTheExecutable) {
    prefix.writeFile("C:\\GP2.EXE", 5706553);
    // The literal stands for two backslashes after the colon, and the name differs in case from
    // the file on disk as well.
    main->gp2dir().setText("C:\\\\Gp2.exe");
    EXPECT_EQ(shown(), "5706553 / Italian GP2 version");
}
