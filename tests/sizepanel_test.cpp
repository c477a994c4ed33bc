#include "app/sizenumber.h"
#include "tests/support/editor.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using testing_support::makeeditor;

TEST(SizeNumber, ReadsPlainDecimalsOnly) {
    const std::pair<const char*, std::optional<float>> cases[] = {
        {"12", 12.0f},         {"-5", -5.0f},         {"+7", 7.0f},           {" 25 ", 25.0f},
        {"2.5", 2.5f},         {"0", 0.0f},           {"-0.75", -0.75f},      {"1000", 1000.0f},
        {"", std::nullopt},    {"-", std::nullopt},   {"  ", std::nullopt},   {"1,5", std::nullopt},
        {"1e3", std::nullopt}, {".5", std::nullopt},  {"5.", std::nullopt},   {"1 2", std::nullopt},
        {"abc", std::nullopt}, {"--1", std::nullopt}, {"0x10", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(app::sizenumber(text), expected) << '"' << text << '"';
    EXPECT_EQ(app::sizenumber("1" + QString(400, '0')), std::nullopt);
}

namespace {

// The 22 size boxes: "h1" to "h11" and "w1" to "w11".
QStringList boxnames() {
    QStringList names;
    for (int row = 1; row <= 11; ++row)
        names << QStringLiteral("h%1").arg(row) << QStringLiteral("w%1").arg(row);
    return names;
}

struct SizePanelTest : ::testing::Test {
    std::unique_ptr<app::mainwindow> main = makeeditor();
    platform::TextBox& box(const char* name) { return main->sizebox(name); }
    app::layoutitem& item(const char* name) { return main->preview().item(name); }
};

} // namespace

TEST_F(SizePanelTest, RowsStandWhereTheyBelong) {
    QWidget* panel = main->findChild<QWidget*>("Picture2");
    EXPECT_EQ(panel->findChild<QLabel*>("Label3")->text(), "-------- SIZE ---------");
    EXPECT_EQ(panel->findChild<QLabel*>("Label3")->geometry(), QRect(40, 8, 93, 17));
    EXPECT_EQ(panel->findChild<QLabel*>("Label31")->text(), "Realisator view logo :");
    EXPECT_EQ(panel->findChild<QLabel*>("Label31")->geometry(), QRect(8, 424, 137, 17));
    EXPECT_EQ(box("h11").geometry(), QRect(32, 440, 41, 19));
    EXPECT_EQ(box("w1").geometry(), QRect(104, 40, 41, 19));
    EXPECT_EQ(panel->findChild<QLabel*>("Label13")->geometry(), QRect(8, 80, 57, 17));
    for (const QString& name : boxnames())
        EXPECT_EQ(main->sizebox(name.toStdString()).text(), "") << name.toStdString();
}

TEST_F(SizePanelTest, TypingAppliesEachTextAsItStands) {
    main->preview();
    QTest::keyClick(&box("h5"), Qt::Key_1);
    EXPECT_EQ(item("war4").boxHeight(), 1);
    QTest::keyClick(&box("h5"), Qt::Key_2);
    EXPECT_EQ(item("war4").boxHeight(), 12);
    QTest::keyClick(&box("h5"), Qt::Key_0);
    for (std::string_view name : {"trm", "rev1", "rev2", "rev3", "rev4", "spread1", "spread2", "spread3",
                                  "spread4", "spread5", "war1", "war2", "war3", "war4"}) {
        EXPECT_EQ(main->preview().item(name).boxHeight(), 120) << name;
        EXPECT_EQ(main->preview().item(name).boxWidth(), name == "trm" ? 51 : 11) << name;
    }
    // A user types at most three characters.
    QTest::keyClick(&box("h5"), Qt::Key_5);
    EXPECT_EQ(box("h5").text(), "120");
    // Emptying the box leaves the last size applied.
    box("h5").selectAll();
    QTest::keyClick(&box("h5"), Qt::Key_Delete);
    EXPECT_EQ(item("trm").boxHeight(), 120);
}

TEST_F(SizePanelTest, AWidthBoxChangesOnlyTheWidthsOfItsGroup) {
    main->preview();
    box("w3").setText("40");
    EXPECT_EQ(item("gear").boxWidth(), 40);
    EXPECT_EQ(item("actualgear").boxWidth(), 40);
    EXPECT_EQ(item("gear").boxHeight(), 28);
    EXPECT_EQ(item("suggear").boxWidth(), 17);
    EXPECT_EQ(item("gear").left(), 208);
}

TEST_F(SizePanelTest, WithThePreviewClosedANumberOpensItAndOnlyItsGroupIsSized) {
    box("h1").setText("-");
    EXPECT_EQ(main->openpreview(), nullptr);
    box("w3").setText("30");
    ASSERT_NE(main->openpreview(), nullptr);
    EXPECT_EQ(item("gear").boxWidth(), 30);
    EXPECT_EQ(item("difflevel").boxHeight(), 15);
}

TEST_F(SizePanelTest, TheBoxKeepsTheFocusWhenItsNumberOpensThePreview) {
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    box("w3").setFocus();
    QTest::keyClick(&box("w3"), Qt::Key_1);
    ASSERT_NE(main->openpreview(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), &box("w3"));
}

TEST_F(SizePanelTest, ANegativeNumberOpensThePreviewAndChangesNoSize) {
    box("h6").setText("-4");
    ASSERT_NE(main->openpreview(), nullptr);
    EXPECT_EQ(item("cardamage").boxHeight(), 41);
    EXPECT_EQ(item("domageled").boxHeight(), 51);
}

TEST_F(SizePanelTest, ACodeSetTextIsHeldWholeAndApplied) {
    box("w7").setText("12345");
    EXPECT_EQ(box("w7").text(), "12345");
    EXPECT_EQ(item("nombres").boxWidth(), 12345);
    // Typing cannot make it longer; deleting shortens it as usual.
    box("w7").setCursorPosition(5);
    QTest::keyClick(&box("w7"), Qt::Key_9);
    EXPECT_EQ(box("w7").text(), "12345");
    QTest::keyClick(&box("w7"), Qt::Key_Backspace);
    EXPECT_EQ(box("w7").text(), "1234");
    EXPECT_EQ(item("nombres").boxWidth(), 1234);
}

TEST_F(SizePanelTest, TypingPastingOrDroppingNeverMakesATextLongerThanThreeCharacters) {
    platform::TextBox& w7 = box("w7");
    const auto select = [&](int from, int length) { w7.setSelection(from, length); };
    const auto type = [&](const char* keys) { QTest::keyClicks(&w7, keys); };
    const auto paste = [&](const char* text) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(&w7, Qt::Key_V, Qt::ControlModifier);
    };
    const auto contextmenu = [&] {
        QContextMenuEvent event(QContextMenuEvent::Mouse, {5, 5}, w7.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&w7, &event);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    };
    const auto choose = [&](const char* entry) {
        QMenu* menu = contextmenu();
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions())
            if (action->text().startsWith(entry))
                action->trigger();
        menu->close();
    };
    const auto pastefrommenu = [&](const char* text) {
        QApplication::clipboard()->setText(text);
        choose("&Paste");
    };
    const auto drop = [&](const char* text) {
        QMimeData data;
        data.setText(text);
        const QPoint at(w7.width() - 4, 5);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&w7, &enter);
        QDropEvent event(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&w7, &event);
    };
    const auto undo = [&] { QTest::keyClick(&w7, Qt::Key_Z, Qt::ControlModifier); };
    const auto undofrommenu = [&] { choose("&Undo"); };
    struct Case {
        const char* start; // set by code
        std::function<void()> edit;
        const char* result;
    };
    const Case cases[] = {
        {"12", [&] { type("345"); }, "123"},
        {"123", [&] { select(1, 1), type("9"); }, "193"},
        // A paste or a drop keeps the first characters that fit, wherever they go in.
        {"1", [&] { paste("23"); }, "123"},
        {"", [&] { paste("123456"); }, "123"},
        {"1", [&] { paste("234"); }, "123"},
        {"19", [&] { w7.setCursorPosition(1), paste("2345"); }, "129"},
        {"999", [&] { w7.selectAll(), paste("123456"); }, "123"},
        {"999", [&] { select(1, 1), paste("1234"); }, "919"},
        {"", [&] { pastefrommenu("123456"); }, "123"},
        {"123", [&] { paste("4"); }, "123"},
        {"12", [&] { drop("3"); }, "123"},
        {"12", [&] { drop("34"); }, "123"},
        {"", [&] { drop("123456"); }, "123"},
        {"999", [&] { w7.selectAll(), drop("1234"); }, "999"}, // a drop goes in beside the selection
        {"1", [&] { paste("234"), undo(); }, "1"},
        // A longer text set by code stays whole...
        {"12345", [&] { type("9"); }, "12345"},
        {"12345", [&] { select(4, 1), type("9"); }, "12345"},
        {"12345", [&] { select(4, 1), paste("9"); }, "12345"},
        {"12345", [&] { select(4, 1), drop("9"); }, "12345"},
        // ...and can be shortened, by deleting or by typing over more than is typed.
        {"12345", [&] { QTest::keyClick(&w7, Qt::Key_Backspace); }, "1234"},
        {"12345", [&] { select(3, 2), type("9"); }, "1239"},
        {"12345", [&] { w7.selectAll(), type("7890"); }, "789"},
        // Undo brings back what code set, and the limit still holds after it.
        {"12345", [&] { QTest::keyClick(&w7, Qt::Key_Backspace), undo(); }, "12345"},
        {"12345", [&] { QTest::keyClick(&w7, Qt::Key_Backspace), undo(), select(4, 1), type("9"); }, "12345"},
        {"12345", [&] { QTest::keyClick(&w7, Qt::Key_Backspace), undofrommenu(), select(4, 1), type("9"); },
         "12345"},
    };
    for (const Case& c : cases) {
        w7.setText(c.start);
        c.edit();
        EXPECT_EQ(w7.text(), QString(c.result)) << c.start;
        EXPECT_EQ(item("nombres").boxWidth(), QString(c.result).toFloat()) << c.start;
    }
}

TEST_F(SizePanelTest, SettingTheSameTextAppliesItAgain) {
    box("h9").setText("20");
    item("pitled").setValue(app::itemproperty::height, 3);
    box("h9").setText("20");
    EXPECT_EQ(item("pitled").boxHeight(), 20);
}

TEST_F(SizePanelTest, EachBoxSizesTheItemsOfItsOwnGroup) {
    struct Case {
        const char* box;
        std::vector<const char*> sized;
        const char* untouched; // an item of a neighbouring group, or of none
    };
    const Case cases[] = {
        {"h1", {"difflevel"}, "detail"},
        {"h2", {"help"}, "suggear"},
        {"h4", {"suggear", "sugestgear"}, "help"},
        {"h3", {"gear", "actualgear"}, "sugestgear"},
        {"h6", {"cardamage", "domageled"}, "pit"},
        {"h9", {"pitled"}, "pit"},
        {"h10", {"flag"}, "reaon"},
        {"h11", {"reaon"}, "flag"},
    };
    for (const Case& c : cases) {
        const float before = item(c.untouched).boxHeight();
        box(c.box).setText("33");
        for (const char* name : c.sized)
            EXPECT_EQ(item(name).boxHeight(), 33) << c.box << " " << name;
        EXPECT_EQ(item(c.untouched).boxHeight(), before) << c.box << " " << c.untouched;
    }
}

TEST_F(SizePanelTest, ItemsOutsideEveryGroupKeepTheirSize) {
    for (const QString& name : boxnames())
        main->sizebox(name.toStdString()).setText(name.startsWith('h') ? "7" : "8");
    struct Size {
        const char* name;
        float width, height;
    };
    for (const Size& size : {Size{"detail", 9, 9}, Size{"pit", 27, 19}, Size{"detail1", 11, 3},
                             Size{"detail2", 11, 11}, Size{"detail3", 11, 11}, Size{"hlp1", 11, 11},
                             Size{"hlp7", 11, 11}, Size{"incar", 11, 11}, Size{"type1", 19, 19}}) {
        EXPECT_EQ(item(size.name).boxWidth(), size.width) << size.name;
        EXPECT_EQ(item(size.name).boxHeight(), size.height) << size.name;
    }
    EXPECT_EQ(item("help").boxWidth(), 8);
}

TEST_F(SizePanelTest, DraggingChangesNoBox) {
    box("h3").setText("30");
    testing_support::sendmouse(&item("gear"), QEvent::MouseMove, {3, 3}, Qt::LeftButton);
    EXPECT_EQ(box("h3").text(), "30");
    EXPECT_EQ(box("w3").text(), "");
}
