// View options: OK shows or hides the zones and the LED markers of the preview by their two boxes.
#include "app/itemtable.h"
#include "app/viewopt.h"
#include "platform/frame.h"
#include "tests/support/editor.h"
#include "tests/support/scripted_messages.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using testing_support::messages;

namespace {

// Drives the view options dialog through its real widgets and reads the outcome back from the
// preview's items. Each test gets a fresh editor; open() shows the dialog, box() and click() reach
// its controls by object name, and apply() chains them into one full pass ending with OK. shown()
// then counts the unhidden items of one kind, so a test compares plain totals: 12 zones and 29 LED
// markers when both boxes were ticked. Counting needs an open preview, which apply() leaves behind
// even when none was open before.
struct ViewoptTest : ::testing::Test {
    std::unique_ptr<app::mainwindow> main = testing_support::makeeditor();

    app::viewopt& open() { return main->windows().show<app::viewopt>(); }
    // findChild gives null for an unknown name, so the name must be that of a check box inside the
    // dialog.
    static QCheckBox& box(QWidget& d, const char* name) { return *d.findChild<QCheckBox*>(name); }
    static void click(QWidget& d, const char* button) { d.findChild<QPushButton*>(button)->click(); }

    // Opens the dialog, ticks the boxes asked for and presses OK.
    void apply(bool layout, bool led) {
        app::viewopt& dialog = open();
        // Both boxes are set outright, so ticks left in a dialog that was already open cannot leak
        // into the result.
        box(dialog, "layout").setChecked(layout);
        box(dialog, "led").setChecked(led);
        click(dialog, "Command1");
    }

    // How many items of a kind the preview shows.
    int shown(app::ItemKind kind) const {
        int count = 0;
        // isHidden() tells whether the item itself was hidden, whereas isVisible() would also
        // depend on the windows around it. The comparison adds 1 or 0 per item.
        for (const app::layoutitem* item : main->openpreview()->items())
            count += item->kind() == kind && !item->isHidden();
        return count;
    }
    int zones() const { return shown(app::ItemKind::layout); }
    int leds() const { return shown(app::ItemKind::led); }
};

} // namespace

TEST_F(ViewoptTest, OpensFromItsMenuEntryAndButtonWithItsControls) {
    main->findChild<QAction*>("MNU_View")->trigger();
    app::viewopt* dialog = main->windows().find<app::viewopt>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), "Velkaro VIEW option");
    EXPECT_EQ(dialog->geometry(), QRect(343, 167, 190, 233));
    // Equal minimum and maximum sizes mean the user cannot resize the dialog.
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());

    struct Control {
        const char* name;
        QString text;
        QRect geometry;
    };
    const Control controls[] = {
        {"Frame1", "Select kinds of items to view :", {0, 0, 185, 201}},
        {"layout", "Cockpit layout (Replay logo ..)", {8, 16, 169, 17}},
        {"led",
         "GP2 Cockpits led positions ( If you choose this option, the LED size will be the same as the "
         "layout, "
         "EX: If you modify the Gear box layout sizes, the Gear box gauges will have the same size as the "
         "layout) ",
         {8, 40, 169, 105}},
        {"Label2",
         "THIS OPTION is ideal to optimise easilly your cockpit with the new layout",
         {24, 144, 153, 41}},
        {"Command1", "OK", {0, 208, 81, 25}},
        {"Command2", "Cancel", {104, 208, 81, 25}},
    };
    for (const Control& c : controls) {
        QWidget* control = dialog->findChild<QWidget*>(c.name);
        ASSERT_NE(control, nullptr) << c.name;
        EXPECT_EQ(control->geometry(), c.geometry) << c.name;
        // Each kind of control keeps its caption under another accessor. A control of no listed
        // class leaves the text empty and so fails the comparison.
        QString text;
        if (auto* frame = qobject_cast<platform::Frame*>(control))
            text = frame->title();
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            text = button->text();
        else if (auto* label = qobject_cast<QLabel*>(control))
            text = label->text();
        EXPECT_EQ(text, c.text) << c.name;
    }
    // Geometry is relative to the parent, so the rectangles above place these three correctly only
    // if they really sit inside the frame.
    for (const char* inframe : {"layout", "led", "Label2"})
        EXPECT_TRUE(
            dialog->findChild<platform::Frame*>("Frame1")->isAncestorOf(dialog->findChild<QWidget*>(inframe)))
            << inframe;
    EXPECT_FALSE(box(*dialog, "layout").isChecked());
    EXPECT_FALSE(box(*dialog, "led").isChecked());

    // Closed first, so that the find below can only succeed if the button opened the dialog again.
    dialog->close();
    main->findChild<QPushButton*>("Command3")->click();
    EXPECT_NE(main->windows().find<app::viewopt>(), nullptr);
}

// The box measures 169 by 105, so the point (150, 95) lies inside it but far from the tick mark.
TEST_F(ViewoptTest, TheLongCaptionTicksItsBoxWhereverItIsClicked) {
    app::viewopt& dialog = open();
    QCheckBox& led = box(dialog, "led");
    QTest::mouseClick(&led, Qt::LeftButton, {}, QPoint(150, 95)); // on its last lines, far right
    EXPECT_TRUE(led.isChecked());
}

TEST_F(ViewoptTest, OkRightAfterOpeningHidesEveryItemAndKeepsThePicture) {
    // The preview is opened beforehand, so OK acts on an existing window; the dialog's boxes start
    // unticked, which hides both kinds.
    main->preview();
    click(open(), "Command1");
    EXPECT_EQ(zones(), 0);
    EXPECT_EQ(leds(), 0);
    EXPECT_EQ(main->openpreview()->picture().picture().size(), QSize(640, 480));
    EXPECT_EQ(main->windows().find<app::viewopt>(), nullptr);
    EXPECT_TRUE(messages().shown.empty());
}

TEST_F(ViewoptTest, EachBoxGovernsItsKindWhateverWasShownBefore) {
    struct Case {
        bool layout, led;
        int zones, leds;
    };
    const Case cases[] = {
        {true, false, 12, 0}, {false, true, 0, 29}, {false, false, 0, 0}, {true, true, 12, 29}};
    // All 16 ordered pairs run on one editor, equal pairs included. Going from {true, false} to
    // {false, true}, for example, must hide 12 zones and bring back 29 LEDs; a failure there
    // prints 1001.
    for (const Case& before : cases)
        for (const Case& after : cases) {
            apply(before.layout, before.led);
            apply(after.layout, after.led);
            EXPECT_EQ(zones(), after.zones) << before.layout << before.led << after.layout << after.led;
            EXPECT_EQ(leds(), after.leds) << before.layout << before.led << after.layout << after.led;
        }
}

TEST_F(ViewoptTest, WithThePreviewClosedOkOpensItWithItsDefaultsAndAppliesTheBoxes) {
    // These changes belong to a preview that is then closed. Finding gear at 208 and not 5
    // afterwards, with a 640 by 480 picture, proves that OK built a new window.
    main->preview().item("gear").setLeft(5);
    main->preview().picture().setPicture(QImage(320, 200, QImage::Format_RGB32));
    main->openpreview()->close();
    ASSERT_EQ(main->openpreview(), nullptr);
    apply(true, false);
    ASSERT_NE(main->openpreview(), nullptr);
    EXPECT_TRUE(main->openpreview()->isVisible());
    EXPECT_EQ(main->openpreview()->item("gear").left(), 208);
    EXPECT_EQ(main->openpreview()->picture().picture().size(), QSize(640, 480));
    EXPECT_EQ(zones(), 12);
    EXPECT_EQ(leds(), 0);
}

TEST_F(ViewoptTest, CancelAndTheCloseBoxChangeNothingAndOpenNothing) {
    // The first pass presses Cancel, the second closes the window; with no preview open, neither
    // may create one.
    for (const bool cancel : {true, false}) {
        app::viewopt& dialog = open();
        box(dialog, "layout").setChecked(true);
        if (cancel)
            click(dialog, "Command2");
        else
            dialog.close();
        EXPECT_EQ(main->windows().find<app::viewopt>(), nullptr);
        EXPECT_EQ(main->openpreview(), nullptr);
    }
    // Now with a preview open: the tick for the zones is cancelled, so the state from this OK must
    // survive.
    apply(false, true);
    app::viewopt& dialog = open();
    box(dialog, "layout").setChecked(true);
    click(dialog, "Command2");
    EXPECT_EQ(zones(), 0);
    EXPECT_EQ(leds(), 29);
}

TEST_F(ViewoptTest, EveryOpeningStartsUntickedWhileAnOpenDialogKeepsItsTicks) {
    app::viewopt& first = open();
    box(first, "led").setChecked(true);
    // Asking for the dialog while it is open returns the same object, ticks and all; only after OK
    // does a new one start blank.
    EXPECT_EQ(&open(), &first);
    EXPECT_TRUE(box(first, "led").isChecked());
    click(first, "Command1");
    app::viewopt& second = open();
    EXPECT_FALSE(box(second, "layout").isChecked());
    EXPECT_FALSE(box(second, "led").isChecked());
}

TEST_F(ViewoptTest, HiddenItemsStillTakeTheSizesTyped) {
    apply(false, false);
    // One size box feeds both gear items, and hiding them must not cut that link.
    main->sizebox("h3").setText("40");
    EXPECT_EQ(main->openpreview()->item("gear").boxHeight(), 40);
    EXPECT_EQ(main->openpreview()->item("actualgear").boxHeight(), 40);
    EXPECT_TRUE(main->openpreview()->item("gear").isHidden());
}

TEST_F(ViewoptTest, AHiddenItemCannotBePointedAt) {
    app::previewwindow& preview = main->preview();
    app::layoutitem& gear = preview.item("gear");
    // geometry() is in the parent's coordinates, which are those childAt() expects on the inner
    // widget.
    const QPoint inside = gear.geometry().center();
    ASSERT_EQ(preview.picture().inner()->childAt(inside), &gear);
    // childAt() skips hidden widgets, so once the zones are hidden the same point must yield
    // something else. The check before this shows that gear was on top there.
    apply(false, true);
    EXPECT_NE(preview.picture().inner()->childAt(inside), &gear);
}
