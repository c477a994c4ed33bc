/*
 * Works the main window as a user would, finding menu entries and buttons by object name, and
 * reads the outcome from the scripted messages, the set of open windows and the preview. Most
 * tests take a ready window from makeeditor(), while one runs the whole start so that it sees the
 * welcome message. The message script is shared state: answers and the handler that runs during a
 * message must be set before the action that asks, and the exact counts need an empty record at
 * the start. Where the life of a dialog matters, a counting dialog is registered under the name
 * "about" before it is opened.
 */
#include "app/startup.h"
#include "app/website.h"
#include "program/subsystems.h"
#include "tests/support/editor.h"
#include "tests/support/scripted_messages.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using platform::MessageButton;
using platform::MessageStyle;
using testing_support::makeeditor;
using testing_support::messages;

namespace {

// Writes one line per menu, so that a single comparison covers names, texts and order. It also
// checks on the way that no entry has a shortcut. Each title must have a menu, since its actions
// are read without a test.
QString menutext(const app::mainwindow& main) {
    QStringList menus;
    for (QAction* title : main.menuBar()->actions()) {
        QStringList entries;
        for (QAction* entry : title->menu()->actions()) {
            EXPECT_TRUE(entry->shortcut().isEmpty()) << entry->objectName().toStdString();
            // A separator gives its name alone, as in "MNU_Vide1", any other entry name and text,
            // as in "MNU_Save=Save".
            entries << entry->objectName() + (entry->isSeparator() ? QString() : "=" + entry->text());
        }
        menus << title->objectName() + "=" + title->text() + ": " + entries.join(", ");
    }
    return menus.join("\n");
}

// The name must exist, since findChild() gives null for an unknown one and the result is used at
// once. A disabled action would ignore the trigger.
void trigger(app::mainwindow& main, const char* entry) {
    main.findChild<QAction*>(entry)->trigger();
}
void click(app::mainwindow& main, const char* button) {
    main.findChild<QPushButton*>(button)->click();
}

// A dialog that counts how often its load handler runs.
struct countingdialog : platform::Dialog {
    // The counter belongs to the test and is held by reference, so it can still be read after the
    // dialog has closed and it adds up over several dialogs.
    countingdialog(QWidget* owner, int& loads)
        : Dialog(owner, "about", "About", {270, 151, 405, 318}), loads_(loads) {}
    void load() override { ++loads_; }
    int& loads_;
};

} // namespace

TEST(MainWindow, StartsWithItsCaptionLabelsAndGeometry) {
    auto main = makeeditor();
    EXPECT_EQ(main->windowTitle(), "Velkaro V 1.0");
    EXPECT_EQ(main->objectName(), "main");
    EXPECT_EQ(main->gp2dir().text(), "c:\\GP2\\GP2.exe");
    EXPECT_EQ(main->selecteditem().text(), "");
    EXPECT_EQ(main->findChild<QLabel*>("Label34")->text(), "Selected item :");
    EXPECT_EQ(main->findChild<QLabel*>("Label1")->text(), "GP2 Directory :");
    EXPECT_EQ(main->findChild<QWidget*>("Picture1")->height(), 41);
    EXPECT_EQ(main->findChild<QWidget*>("Picture2")->width(), 169);
    EXPECT_EQ(main->findChild<QMdiArea*>()->background().color(), QColor(128, 128, 128));
    EXPECT_EQ(main->openpreview(), nullptr);
    // The icon below lies wholly within this button: the button spans 200 to 225 across and 8 to
    // 33 down, the icon 203 to 222 and 13 to 29.
    EXPECT_EQ(main->findChild<QPushButton*>("Command7")->geometry(), QRect(200, 8, 25, 25));
    EXPECT_EQ(main->findChild<QLabel*>("Picture11")->geometry(), QRect(203, 13, 19, 16));
}

TEST(MainWindow, MenusFollowTheirTable) {
    auto main = makeeditor();
    EXPECT_EQ(menutext(*main).toStdString(),
              "MNU_file=&File: MNU_New=New, MNU_Open=Open, MNU_Save=Save, MNU_Vide1, "
              "MNU_cockpitpic=Open Cockpit picture, MNU_Vide2, MNU_Import=Import from GP2, "
              "MNU_Export=Export to GP2, MNU_Vide3, MNU_Quit=Quit\n"
              "MNU_Option=&Options: MNU_View=View options\n"
              "MNU_Win=&Window: MNU_Info=GP2 Info, MNU_Vide4, MNU_Config=Configuration\n"
              "MNU_About=&?: MNU_Hlp=Help, MNU_Vide6, MNU_Aboutb=About");
}

TEST(MainWindow, WelcomeComesBeforeTheWindowShows) {
    // While the welcome is up the main window exists and no window is shown.
    bool created = false;
    QStringList shownDuringMessage;
    // Set before the start, because the welcome comes up inside app::start() and could not be
    // watched afterwards.
    messages().whileShown = [&](const auto&) {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // Collected with "or", so one sighting of the main window is enough whatever the order
            // of the windows.
            created |= window->objectName() == "main";
            if (window->isVisible())
                shownDuringMessage << window->objectName();
        }
    };
    const auto main = app::start(program::subsystems);
    ASSERT_EQ(messages().shown.size(), 1u);
    EXPECT_EQ(messages().shown[0].text, "Velkaro official website : " + app::websiteaddress);
    EXPECT_EQ(messages().shown[0].style, MessageStyle::Ok);
    EXPECT_EQ(messages().shown[0].title, "Velkaro");
    EXPECT_TRUE(created);
    EXPECT_EQ(shownDuringMessage, QStringList());
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(main->isMaximized());
    EXPECT_EQ(main->openpreview(), nullptr);
    // The subsystems' commands are there: the toolbar reaches GP2 Info.
    click(*main, "Command6");
    EXPECT_NE(main->windows().find("infogp2"), nullptr);
}

TEST(MainWindow, WebsiteNoticeFromTheGlobeButton) {
    auto main = makeeditor();
    click(*main, "Command10");
    ASSERT_EQ(messages().shown.size(), 1u);
    EXPECT_EQ(messages().shown[0].text, " Visit the official Velkaro at " + app::websiteaddress + "  .  ");
    EXPECT_TRUE(app::websiteaddress.contains(".example"));
}

TEST(MainWindow, AClickOnAnIconReachesTheButtonUnderIt) {
    auto main = makeeditor();
    // The click below goes to the native window, which has to be on screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    QWidget* icon = main->findChild<QWidget*>("Picture8");
    // Sent to the window and not to a widget, so that Qt itself works out what lies under the
    // point. A click sent straight to the button would pass even if the icon swallowed the mouse.
    // The icon's centre is therefore mapped to window coordinates.
    QTest::mouseClick(main->windowHandle(), Qt::LeftButton, {},
                      icon->mapTo(main->window(), icon->rect().center()));
    ASSERT_EQ(messages().shown.size(), 1u);
    EXPECT_TRUE(messages().shown[0].text.startsWith(" Visit the official Velkaro at "));
}

TEST(MainWindow, QuitAsksAndYesEndsTheProgram) {
    auto main = makeeditor();
    QSignalSpy ended(main.get(), &app::mainwindow::ended);
    // Used up in order: the first attempt to quit gets No, the second Yes. Both ask, hence the two
    // messages.
    messages().answers = {MessageButton::No, MessageButton::Yes};
    trigger(*main, "MNU_Quit");
    EXPECT_EQ(ended.count(), 0);
    trigger(*main, "MNU_Quit");
    EXPECT_EQ(ended.count(), 1);
    ASSERT_EQ(messages().shown.size(), 2u);
    EXPECT_EQ(messages().shown[0].text, "Do you realy want to quit Velkaro ?");
    EXPECT_EQ(messages().shown[0].title, "Warning");
    EXPECT_EQ(messages().shown[0].style, MessageStyle::YesNoQuestion);
}

TEST(MainWindow, NoAtTheQuestionLeavesDialogsAndLayoutAlone) {
    auto main = makeeditor();
    int loads = 0;
    main->windows().add("about", [&] { return new countingdialog(main.get(), loads); });
    click(*main, "Command11");
    // A value set by hand, which would be lost if the refused question closed or rebuilt the
    // preview.
    main->preview().item("gear").setLeft(5);
    messages().answers = {MessageButton::No};
    trigger(*main, "MNU_Quit");
    ASSERT_NE(main->windows().find("about"), nullptr);
    EXPECT_TRUE(main->windows().find("about")->isVisible());
    EXPECT_EQ(main->preview().item("gear").left(), 5);
}

TEST(MainWindow, ClosingTheWindowEndsAtOnceWithoutAQuestion) {
    auto main = makeeditor();
    // Opens a second window, so that the end is also tried with more than the main window there.
    main->preview();
    QSignalSpy ended(main.get(), &app::mainwindow::ended);
    main->close();
    EXPECT_EQ(ended.count(), 1);
    EXPECT_TRUE(messages().shown.empty());
}

TEST(MainWindow, EndingTheProgramClosesEveryWindowWithoutItsCloseHandler) {
    // Counts the close events that reach a window: each one would run the window's close handler.
    struct closecounter : QObject {
        int closes = 0;
        // Returning false lets the event go on to the window, so the filter only counts and holds
        // nothing up.
        bool eventFilter(QObject*, QEvent* event) override {
            closes += event->type() == QEvent::Close;
            return false;
        }
    };
    const std::pair<const char*, std::function<void(app::mainwindow&)>> ways[] = {
        {"Yes to the question", [](app::mainwindow& main) { trigger(main, "MNU_Quit"); }},
        {"closing the main window", [](app::mainwindow& main) { main.close(); }},
    };
    for (const auto& [way, end] : ways) {
        SCOPED_TRACE(way);
        // A new editor for each way, since the one before has ended.
        auto main = makeeditor();
        closecounter counter;
        // A QPointer turns null when its widget is deleted. That tells a deleted window from one
        // that is merely hidden, and a raw pointer would be left dangling here.
        const std::vector<QPointer<QWidget>> windows{&main->windows().show("about"),
                                                     &main->windows().show("viewopt"), &main->preview()};
        for (QWidget* window : windows)
            window->installEventFilter(&counter);
        QSignalSpy ended(main.get(), &app::mainwindow::ended);
        // Needed by the first way only; closing the main window asks nothing.
        messages().answers = {MessageButton::Yes};
        end(*main);
        EXPECT_EQ(ended.count(), 1);
        EXPECT_EQ(counter.closes, 0);
        // Checked as soon as the end returns, with no event loop run by the test in between, so
        // the windows must already be deleted and not just marked for it.
        for (const QPointer<QWidget>& window : windows)
            EXPECT_TRUE(window.isNull());
        EXPECT_FALSE(main->isVisible());
    }
}

TEST(MainWindow, EntriesWithoutActionDoNothing) {
    auto main = makeeditor();
    trigger(*main, "MNU_New");
    trigger(*main, "MNU_Hlp");
    click(*main, "Command9");
    EXPECT_TRUE(messages().shown.empty());
    EXPECT_EQ(main->openpreview(), nullptr);
}

TEST(MainWindow, ADialogOpensOnceAndAfreshAfterClosing) {
    auto main = makeeditor();
    int loads = 0;
    main->windows().add("about", [&] { return new countingdialog(main.get(), loads); });
    trigger(*main, "MNU_Aboutb");
    platform::Dialog* first = main->windows().find("about");
    // The toolbar button and the menu entry lead to the same dialog: the pointer stays the same,
    // and the load handler does not run again.
    click(*main, "Command11");
    EXPECT_EQ(main->windows().find("about"), first);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(main->findChildren<countingdialog*>().size(), 1);

    first->close();
    // A closed dialog is forgotten at once, so the next click builds a new one and the count of
    // loads goes to 2.
    EXPECT_EQ(main->windows().find("about"), nullptr);
    click(*main, "Command11");
    EXPECT_EQ(loads, 2);
    EXPECT_NE(main->windows().find("about"), nullptr);
}

TEST(MainWindow, AWindowOpenedHiddenRunsItsLoadHandlerAndStaysHidden) {
    auto main = makeeditor();
    int loads = 0;
    main->windows().add("about", [&] { return new countingdialog(main.get(), loads); });
    // Builds and loads the dialog without showing it. Showing it later uses the same object, so
    // the count stays at 1.
    platform::Dialog& hidden = main->windows().open("about");
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(hidden.isVisible());
    main->showdialog("about");
    EXPECT_TRUE(hidden.isVisible());
    EXPECT_EQ(loads, 1);
}

TEST(MainWindow, DialogsHaveAFixedClientAreaAndNoMinimiseOrMaximise) {
    auto main = makeeditor();
    int loads = 0;
    main->windows().add("about", [&] { return new countingdialog(main.get(), loads); });
    platform::Dialog& dialog = main->windows().show("about");
    // geometry() leaves out the window frame, so these are the numbers given to the constructor.
    EXPECT_EQ(dialog.geometry(), QRect(270, 151, 405, 318));
    // Equal limits are what keep the user from resizing it.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(dialog.windowTitle(), "About");
}
