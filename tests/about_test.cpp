// The About box: one window with its picture, texts and OK, which closes it and changes nothing else.
#include "app/about.h"
#include "app/website.h"
#include "platform/frame.h"
#include "platform/pictures.h"
#include "tests/support/editor.h"
#include "tests/support/scripted_messages.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

using testing_support::messages;

namespace {

// GoogleTest makes a new fixture for each test, so a window left open in one test does not carry
// over into the next.
struct AboutTest : ::testing::Test {
    std::unique_ptr<app::mainwindow> main = testing_support::makeeditor();

    app::about& open() { return main->windows().show<app::about>(); }
    // Tries each kind of control in turn: label text, frame title, button caption. A missing name
    // records a failure but does not stop the test; the casts of a null pointer give null, so an
    // empty string comes back.
    static QString text(QWidget& d, const char* name) {
        QWidget* control = d.findChild<QWidget*>(name);
        EXPECT_NE(control, nullptr) << name;
        if (auto* label = qobject_cast<QLabel*>(control))
            return label->text();
        if (auto* frame = qobject_cast<platform::Frame*>(control))
            return frame->title();
        if (auto* button = qobject_cast<QPushButton*>(control))
            return button->text();
        return {};
    }
};

} // namespace

TEST_F(AboutTest, OpensOnceFromItsMenuEntryAndButtonAsAFixedWindow) {
    main->findChild<QAction*>("MNU_Aboutb")->trigger();
    app::about* dialog = main->windows().find<app::about>();
    ASSERT_NE(dialog, nullptr);
    // Asked for a second time while open, the box must be the same object as before.
    main->findChild<QPushButton*>("Command11")->click();
    EXPECT_EQ(main->windows().find<app::about>(), dialog);
    // Counts the main window's own children as well, which would reveal a second box that the
    // registry does not hold.
    EXPECT_EQ(main->findChildren<app::about*>().size(), 1);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), "About");
    EXPECT_EQ(dialog->geometry(), QRect(270, 151, 405, 318));
    // Equal limits mean that the user cannot resize the window.
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    EXPECT_FALSE(dialog->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(messages().shown.empty()); // no load handler
}

TEST_F(AboutTest, ItsControlsLieWhereTheyShouldWithTheirTexts) {
    app::about& dialog = open();
    // A geometry counts from the control's parent: a label at (8, 16) placed directly in a frame
    // at (0, 176) appears at (8, 192) in the dialog.
    struct Control {
        const char* name;
        QRect geometry;
        const char* frame; // the frame it lies in, or null
    };
    const Control controls[] = {
        {"Picture1", {-64, 8, 251, 161}, nullptr}, {"Label1", {208, 8, 209, 17}, nullptr},
        {"Label2", {216, 24, 209, 17}, nullptr},   {"Label3", {192, 48, 161, 17}, nullptr},
        {"Label11", {192, 64, 161, 17}, nullptr},  {"Label4", {192, 88, 185, 17}, nullptr},
        {"Label5", {192, 112, 209, 17}, nullptr},  {"Command1", {192, 144, 209, 25}, nullptr},
        {"Frame2", {0, 176, 401, 33}, nullptr},    {"Label7", {8, 16, 329, 17}, "Frame2"},
        {"Frame1", {0, 216, 401, 97}, nullptr},    {"Label8", {8, 16, 385, 41}, "Frame1"},
        {"Label9", {8, 56, 385, 25}, "Frame1"},
    };
    for (const Control& c : controls) {
        QWidget* control = dialog.findChild<QWidget*>(c.name);
        // Stops the test here, since the next line goes through the pointer; the name in the
        // message tells which row failed.
        ASSERT_NE(control, nullptr) << c.name;
        EXPECT_EQ(control->geometry(), c.geometry) << c.name;
        QWidget* frame = c.frame ? dialog.findChild<QWidget*>(c.frame) : nullptr;
        // For a control listed without a frame both sides are false. For one whose frame was
        // found, the frame must be among its ancestors.
        EXPECT_EQ(frame != nullptr, frame && frame->isAncestorOf(control)) << c.name;
    }
    EXPECT_EQ(text(dialog, "Label1"), "Velkaro");
    EXPECT_EQ(text(dialog, "Command1"), "OK");
    EXPECT_EQ(text(dialog, "Frame2"), "Officials Velkaro websites :");
    EXPECT_EQ(text(dialog, "Frame1"), "Legal information");
    EXPECT_TRUE(text(dialog, "Label3").endsWith(".example"));
    for (const char* name : {"Label4", "Label7"})
        EXPECT_TRUE(text(dialog, name).endsWith(app::websiteaddress)) << name;
    EXPECT_TRUE(text(dialog, "Label5").contains("All rights reserved"));
    EXPECT_TRUE(text(dialog, "Label5").contains("2026"));
    EXPECT_TRUE(text(dialog, "Label9").contains("GP2"));

    const QFont title = dialog.findChild<QLabel*>("Label1")->font();
    EXPECT_TRUE(title.bold());
    EXPECT_EQ(title.pointSizeF(), 9.75);
}

TEST_F(AboutTest, ThePictureShowsFromTheBoxsCornerCutByItsBorderAndTheWindowsEdge) {
    app::about& dialog = open();
    auto* box = dialog.findChild<QLabel*>("Picture1");
    ASSERT_NE(box, nullptr);
    QFile file(app::about::picturefile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::optional<QImage> picture = platform::decodePicture(file.readAll());
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->size(), QSize(287, 184));
    // The label must hold the picture unscaled, because the loop below compares pixel for pixel.
    ASSERT_EQ(box->pixmap().size(), picture->size());

    const int border = box->frameWidth();
    EXPECT_GT(border, 0);
    // The window shows the picture from its column 64 - border on, and its rows down to the box's border.
    const QImage shown = dialog.grab().toImage();
    // Where the picture's pixel (0, 0) falls in the window. With a border of 1 that is (-63, 9),
    // so window column 0 shows picture column 63.
    const QPoint corner = box->geometry().topLeft() + QPoint(border, border);
    // right() and bottom() name the last pixel inside the rectangle, hence the <= in the loops.
    // With a border of 1 the last column is 185 and the last row 167, so 159 of the picture's 184
    // rows are compared.
    const int lastx = box->geometry().right() - border, lasty = box->geometry().bottom() - border;
    int wrong = 0;
    // Adds up the differing pixels, so that a shifted picture gives one failure with a count
    // instead of one for each pixel.
    for (int y = corner.y(); y <= lasty; ++y)
        for (int x = 0; x <= lastx; ++x)
            wrong += shown.pixel(x, y) != picture->pixel(QPoint(x, y) - corner);
    EXPECT_EQ(wrong, 0);
}

TEST_F(AboutTest, OkAndTheCloseBoxCloseItAndChangeNothingElse) {
    // Gives the preview a state of its own, which must outlast both ways of closing the box.
    main->preview().item("gear").setLeft(5);
    // The second round needs a new box, as the first has closed its own.
    for (const bool ok : {true, false}) {
        app::about& dialog = open();
        if (ok)
            dialog.findChild<QPushButton*>("Command1")->click();
        else
            dialog.close();
        // Holds at once, with no event loop run in between: the registry drops the window during
        // the close, while its deletion is still pending.
        EXPECT_EQ(main->windows().find<app::about>(), nullptr);
    }
    ASSERT_NE(main->openpreview(), nullptr);
    EXPECT_EQ(main->openpreview()->item("gear").left(), 5);
    EXPECT_EQ(main->gp2dir().text(), "c:\\GP2\\GP2.exe");
    EXPECT_TRUE(messages().shown.empty());
    EXPECT_NE(&open(), nullptr); // opens afresh
}
