/*
 * Checks the cockpit preview from its default layout through dragging, stacking and closing to the
 * pixels that reach the screen. The first fixture opens an editor with its preview and sends mouse
 * events to the items, after which the tests read back positions, colours and the name shown in
 * the main window. The second fixture builds on it for tests that need real painting: it waits for
 * the window to be exposed, grabs it into an image and looks up single pixels by their place in
 * the picture. That image is a copy, so a new grab is needed after every change before a pixel is
 * read. Coordinates are those of the picture's inner area throughout.
 */
#include "app/cockpitpicture.h"
#include "tests/support/editor.h"

#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

using app::itemproperty;
using testing_support::makeeditor;
using testing_support::sendmouse;

namespace {

// The order of the members matters: the preview comes from the editor, and the inner area from the
// preview. Both belong to the preview opened here, so a test that closes it must call
// main->preview() again and must not use these members, or item() and pointed(), until they are
// set anew.
struct PreviewTest : ::testing::Test {
    std::unique_ptr<app::mainwindow> main = makeeditor();
    app::previewwindow& preview = main->preview();
    QWidget* picture = preview.picture().inner();

    app::layoutitem& item(const char* name) { return preview.item(name); }
    // Asks Qt for the topmost visible child at a point of the inner area and returns its name, or
    // an empty string where no item lies.
    QString pointed(int x, int y) {
        QWidget* at = picture->childAt(x, y);
        return at ? at->objectName() : QString();
    }
};

} // namespace

TEST_F(PreviewTest, OpensWithTheDefaultsOfEveryItem) {
    EXPECT_EQ(preview.windowTitle(), "Velkaro V 1.0    [Cockpit preview]");
    EXPECT_EQ(preview.widget()->size(), QSize(644, 484));
    EXPECT_EQ(preview.picture().geometry(), QRect(0, 0, 644, 484));
    EXPECT_EQ(preview.picture().picture().size(), QSize(640, 480));
    // The box has a border of 2 pixels on each side, which is why a 640 x 480 picture makes it 644
    // x 484.
    EXPECT_EQ(picture->geometry(), QRect(2, 2, 640, 480));
    // The first and the last item, the first and the last zone, and items of every shape.
    struct Row {
        const char* name;
        app::ItemKind kind;
        float left, top, width, height;
        const char* caption;
    };
    const Row rows[] = {
        {"detail3", app::ItemKind::led, 96, 400, 11, 11, "detail 3 LED"},
        {"detail1", app::ItemKind::led, 128, 376, 11, 3, "detail 1 LED"},
        {"domageled", app::ItemKind::led, 512, 408, 27, 51, "Domaged car LED"},
        {"sugestgear", app::ItemKind::led, 464, 336, 19, 27, "Suggested Gear gauge LED"},
        {"rev1", app::ItemKind::led, 240, 280, 11, 11, "Rev 1 LED"},
        {"detail", app::ItemKind::layout, 512, 304, 9, 9, "Detail level layout"},
        {"trm", app::ItemKind::layout, 488, 288, 51, 11, "RTM,... Leds layout"},
        {"reaon", app::ItemKind::layout, 512, 144, 129, 46, "Realisator logo layout"},
        {"suggear", app::ItemKind::layout, 0, 72, 17, 28, "Suggested gear layout"},
        {"gear", app::ItemKind::layout, 208, 72, 209, 28, "Gear layout"},
    };
    for (const Row& row : rows) {
        app::layoutitem& it = item(row.name);
        EXPECT_EQ(it.kind(), row.kind) << row.name;
        EXPECT_EQ(QRectF(it.left(), it.top(), it.boxWidth(), it.boxHeight()),
                  QRectF(row.left, row.top, row.width, row.height))
            << row.name;
        EXPECT_EQ(it.caption(), row.caption);
    }
    // In stacking order: the first on top, the last at the bottom.
    ASSERT_EQ(preview.items().size(), 41u);
    EXPECT_EQ(preview.items().front()->objectName(), "detail3");
    EXPECT_EQ(preview.items().back()->objectName(), "gear");
    int zones = 0;
    for (const app::layoutitem* it : preview.items()) {
        const std::string name = it->objectName().toStdString();
        EXPECT_TRUE(it->isVisible()) << name;
        EXPECT_EQ(it->cursor().shape(), Qt::CrossCursor) << name;
        // Adds 1 for a zone and 0 for an LED marker. Of the 41 items, 12 are zones and 29 are
        // markers.
        zones += it->kind() == app::ItemKind::layout;
        if (it->kind() == app::ItemKind::layout)
            EXPECT_EQ(it->backColour(), QColor(255, 0, 0)) << name;
        else
            EXPECT_EQ(it->backColour(), picture->palette().color(QPalette::Window)) << name;
    }
    EXPECT_EQ(zones, 12);
}

TEST_F(PreviewTest, MovingOverAnItemNamesItWithoutMovingIt) {
    // No button is held, so the move only names the item; the same event with the left button down
    // would shift it by (4, 4).
    sendmouse(&item("gear"), QEvent::MouseMove, {4, 4}, Qt::NoButton);
    EXPECT_EQ(main->selecteditem().text(), "Gear layout");
    EXPECT_EQ(item("gear").left(), 208);
    EXPECT_EQ(item("gear").top(), 72);
}

TEST_F(PreviewTest, OnlyTheLeftButtonAloneDrags) {
    // Lists which held buttons drag. Modifier keys do not matter, but a second button next to the
    // left one stops the drag.
    struct Case {
        Qt::MouseButtons held;
        Qt::KeyboardModifiers modifiers;
        bool moves;
    };
    const Case cases[] = {
        {Qt::LeftButton, Qt::NoModifier, true},
        {Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, true},
        {Qt::LeftButton | Qt::RightButton, Qt::NoModifier, false},
        {Qt::RightButton, Qt::NoModifier, false},
        {Qt::MiddleButton, Qt::NoModifier, false},
        {Qt::LeftButton | Qt::MiddleButton, Qt::NoModifier, false},
        {Qt::NoButton, Qt::NoModifier, false},
    };
    for (const Case& c : cases) {
        app::layoutitem& rev = item("rev1");
        // Put back for each case, since a case that drags would otherwise shift the starting point
        // of the next.
        rev.setLeft(240);
        rev.setTop(280);
        // A move event has no button of its own, so only the held buttons tell a drag from a plain
        // move. The pointer is given relative to the item: (6, 3) inside an item at (240, 280)
        // puts its corner at (246, 283).
        sendmouse(&rev, QEvent::MouseMove, {6, 3}, c.held, Qt::NoButton, c.modifiers);
        EXPECT_EQ(rev.left(), c.moves ? 246 : 240) << int(c.held);
        EXPECT_EQ(rev.top(), c.moves ? 283 : 280) << int(c.held);
        // The name appears whether or not the buttons allow a drag.
        EXPECT_EQ(main->selecteditem().text(), "Rev 1 LED");
    }
}

TEST_F(PreviewTest, TheDraggedCornerFollowsThePointerPastThePictureEdges) {
    // The events below go to the native window, so it has to exist and be exposed before its
    // handle is used.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    app::layoutitem& gear = item("gear");
    QWindow* window = main->windowHandle();
    const auto at = [&](QPoint inPicture) { return picture->mapTo(main.get(), inPicture); };
    // Sent to the window and not to the item, so that Qt itself picks the widget under the pointer
    // and keeps sending it the moves until the button is released.
    QTest::mousePress(window, Qt::LeftButton, {}, at({213, 75}));
    EXPECT_EQ(gear.backColour(), QColor(0, 255, 0));
    QTest::mouseMove(window, at({214, 75}));
    // The press was 5 pixels right of the corner at 208, yet the move to 214 gives a left of 214,
    // not 209: the corner jumps to the pointer, and the distance at the press is not kept.
    EXPECT_EQ(gear.left(), 214);
    EXPECT_EQ(gear.top(), 75);
    // Beyond the left and top edges, over other items: the pressed zone alone follows.
    QTest::mouseMove(window, at({-30, -20}));
    EXPECT_EQ(gear.left(), -30);
    EXPECT_EQ(gear.top(), -20);
    QTest::mouseRelease(window, Qt::LeftButton, {}, at({-30, -20}));
    EXPECT_EQ(gear.backColour(), QColor(255, 0, 0));
    EXPECT_EQ(main->selecteditem().text(), "Gear layout");
    EXPECT_EQ(item("suggear").left(), 0);
}

TEST_F(PreviewTest, PressingAnLedChangesNoColour) {
    const QColor before = item("pit").backColour();
    sendmouse(&item("pit"), QEvent::MouseButtonPress, {1, 1}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(item("pit").backColour(), before);
}

TEST_F(PreviewTest, WhereItemsOverlapThePointerReachesTheUpperOne) {
    // Neighbouring points mark where one item gives way to another: at x 460 the answer changes
    // between y 248 and 249, at x 600 between 231 and 232. A change in stacking order or in a
    // default size would move these borders.
    EXPECT_EQ(pointed(460, 248), "help");
    EXPECT_EQ(pointed(460, 249), "pitled");
    EXPECT_EQ(pointed(550, 233), "help");
    EXPECT_EQ(pointed(600, 232), "help");
    EXPECT_EQ(pointed(600, 231), "cardamage");
    EXPECT_EQ(pointed(305, 241), "actualgear");
    EXPECT_EQ(pointed(100, 300), "");
}

TEST_F(PreviewTest, NegativeSizesAreRefusedAndZeroHidesTheItem) {
    // setValue() reports a refusal by returning false, and the item keeps its old width of 209.
    EXPECT_FALSE(item("gear").setValue(itemproperty::width, -1));
    EXPECT_EQ(item("gear").boxWidth(), 209);
    EXPECT_TRUE(item("gear").setValue(itemproperty::height, 0));
    // The point lies inside the default gear zone, which starts at (208, 72). With a height of 0
    // nothing is left there to hit, though the item keeps its position.
    EXPECT_EQ(pointed(210, 73), "");
    EXPECT_EQ(item("gear").left(), 208);
}

TEST_F(PreviewTest, ClosingForgetsTheLayoutAndTheNextUseHasTheDefaults) {
    // Changes a position, a size, a visibility and the picture, so that each kind of state has
    // something to lose when the window closes.
    sendmouse(&item("hlp3"), QEvent::MouseMove, {1, 1}, Qt::LeftButton);
    item("flag").setValue(itemproperty::height, 3);
    item("flag").setVisible(false);
    preview.picture().setPicture(QImage(320, 200, QImage::Format_RGB32));
    preview.close();
    EXPECT_EQ(main->openpreview(), nullptr);
    // The label belongs to the main window and so outlives the preview.
    EXPECT_EQ(main->selecteditem().text(), "Help 3 LED");

    // A new window is asked for here; from this line on the test uses it in place of the fixture's
    // own reference.
    app::previewwindow& fresh = main->preview();
    EXPECT_EQ(fresh.item("hlp3").left(), 488);
    EXPECT_EQ(fresh.item("flag").boxHeight(), 45);
    EXPECT_TRUE(fresh.item("flag").isVisible());
    EXPECT_EQ(fresh.picture().picture().size(), QSize(640, 480));
}

TEST_F(PreviewTest, ThePictureBoxTakesTheSizeOfANewPicture) {
    preview.picture().setPicture(QImage(320, 200, QImage::Format_RGB32));
    // The box is the picture plus its border, 320 + 4 by 200 + 4. The window around it keeps its
    // size, and items stay put even where they now lie outside the picture.
    EXPECT_EQ(preview.picture().size(), QSize(324, 204));
    EXPECT_EQ(preview.widget()->size(), QSize(644, 484));
    EXPECT_EQ(item("reaon").left(), 512);
}

TEST_F(PreviewTest, ItsSystemMenuOnlyMovesAndClosesIt) {
    QStringList entries;
    // Separators are skipped and the ampersands that mark shortcut keys removed, which leaves the
    // plain words to compare.
    for (const QAction* entry : preview.systemMenu()->actions())
        if (!entry->isSeparator())
            entries << entry->text().remove('&');
    EXPECT_EQ(entries, QStringList({"Move", "Close"}));
    EXPECT_FALSE(preview.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    // Relies on Close being the last entry, as the list checked above shows.
    preview.systemMenu()->actions().back()->trigger();
    EXPECT_EQ(main->openpreview(), nullptr);
}

namespace {

// What the screen shows of the main window, read back from what was painted.
struct ScreenTest : PreviewTest {
    // The last grab of the window. It is empty until look() is called, and at() reads from it
    // without taking a new one.
    QImage shown;

    void SetUp() override {
        main->resize(900, 700); // the whole preview in view
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
        QApplication::processEvents();
    }
    // Drags an item by (dx, 0) with the left button and lets the screen catch up.
    void drag(app::layoutitem& it, int dx) {
        // The pointer is relative to the item, so dx is a distance from its present left edge, and
        // successive drags add up.
        sendmouse(&it, QEvent::MouseMove, {double(dx), 0}, Qt::LeftButton);
        QApplication::processEvents();
    }
    void look() {
        // Pending paints have to run before the grab, or it would show the state before the last
        // change.
        QApplication::processEvents();
        shown = main->screen()->grabWindow(main->winId()).toImage();
    }
    // A pixel at a place of the picture's inner area, which may lie beyond it.
    QColor at(int x, int y) const { return shown.pixelColor(picture->mapTo(main.get(), QPoint(x, y))); }
};

// Records the paint events of the preview and of everything in it but the picture and its items.
struct PaintsOutside : QObject {
    QWidget* preview;
    QWidget* picture;
    QStringList painted;
    PaintsOutside(QWidget* preview, QWidget* picture) : preview(preview), picture(picture) {
        // A filter on the application sees the events of all its widgets, so none has to be hooked
        // up one by one.
        qApp->installEventFilter(this);
    }
    ~PaintsOutside() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The picture's items are its direct children, so testing the parent is enough to leave
        // them out.
        if (event->type() != QEvent::Paint || watched == picture || watched->parent() == picture)
            return false;
        // An object that is no widget gives a null pointer here, which matches neither test and is
        // not recorded.
        if (auto* widget = qobject_cast<QWidget*>(watched);
            widget == preview || preview->isAncestorOf(widget))
            painted << watched->metaObject()->className() + QStringLiteral(" ") + watched->objectName();
        return false;
    }
};

} // namespace

TEST_F(ScreenTest, AMoveInsideThePicturePaintsNothingButThePictureAndItsItems) {
    app::layoutitem& gear = item("gear");
    drag(gear, 1); // names the item in the main window's label
    // Created only after the first drag, whose change to the label may cause paints of its own.
    // Each later drag() handles its events before it returns, so its paints are recorded while
    // this object lives.
    const PaintsOutside outside(&preview, picture);
    for (int step : {3, -2, 5})
        drag(gear, step);
    // 208 + 1 + 3 - 2 + 5 = 215.
    EXPECT_EQ(gear.left(), 215);
    EXPECT_EQ(outside.painted, QStringList());
}

TEST_F(ScreenTest, ItemsShowTheirColoursOverThePicture) {
    look();
    const QImage& cockpit = preview.picture().picture();
    EXPECT_EQ(at(100, 300), cockpit.pixelColor(100, 300)); // no item there
    EXPECT_EQ(at(300, 80), QColor(255, 0, 0));             // the gear zone
    EXPECT_EQ(at(490, 418), item("hlp3").backColour());    // an LED marker
    EXPECT_EQ(item("hlp3").backColour(), picture->palette().color(QPalette::Window));
    // The press comes without a release, so the zone is still green when the screen is grabbed.
    sendmouse(&item("gear"), QEvent::MouseButtonPress, {1, 1}, Qt::LeftButton, Qt::LeftButton);
    look();
    EXPECT_EQ(at(300, 80), QColor(0, 255, 0));
    sendmouse(&item("gear"), QEvent::MouseButtonRelease, {1, 1}, Qt::NoButton, Qt::LeftButton);
    look();
    EXPECT_EQ(at(300, 80), QColor(255, 0, 0));
}

// Whatever the picture, a move leaves no trace of the item where it was: the picture shows there, or
// where the picture shows nothing, what lies behind it as elsewhere; and nothing shows beyond the box.
TEST_F(ScreenTest, AMoveLeavesWhatLiesUnderTheItem) {
    QImage seethrough(640, 480, QImage::Format_ARGB32);
    seethrough.fill(Qt::transparent);
    QImage small(320, 200, QImage::Format_RGB32);
    small.fill(Qt::blue);
    struct Case {
        const char* what;
        QImage picture;
        bool opaque;
    };
    const Case cases[] = {
        {"the default picture", app::defaultcockpitpicture(), true},
        {"a picture with transparent pixels", seethrough, false},
        {"no picture, the box keeping its size", QImage(), false},
        {"a picture smaller than the zone's reach", small, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with a fresh preview, so the gear zone is back at 208 and the box back
        // at its full size, which the case without a picture depends on.
        main->preview().close();
        app::previewwindow& shownpreview = main->preview();
        // at() and look() work on the new window only after this: at() maps its points through
        // this member, which would otherwise still refer to the preview just closed.
        picture = shownpreview.picture().inner();
        shownpreview.picture().setPicture(c.picture);
        look();
        // Read before the drag as the reference for cases in which the picture lets its background
        // through.
        const QColor behind = at(100, 150); // neither an item nor, where it is seen through, the picture
        app::layoutitem& gear = shownpreview.item("gear");
        drag(gear, 5);
        look();
        // The drag takes the zone from 208 to 213, so the columns 208 to 212 are the ones it
        // uncovers. Row 80 lies within its height.
        for (int x = 208; x < 213; ++x)
            EXPECT_EQ(at(x, 80), c.opaque ? c.picture.pixelColor(x, 80) : behind) << x;
        EXPECT_EQ(at(300, 80), QColor(255, 0, 0));
        // True only for the small picture. The zone now ends at 213 + 209 = 422, past the
        // picture's width of 320, so x 330 would be red if the box did not clip it.
        if (c.picture.width() == 320) {
            EXPECT_NE(at(330, 80), QColor(255, 0, 0)); // the zone reaches there, the box does not
        }
    }
}
