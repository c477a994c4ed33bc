#include "app/sizenumber.h"
#include "tests/support/editor.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QTest>
#include <bit>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <vector>

using testing_support::makeeditor;

TEST(SizeNumber, ReadsPlainDecimalsOnly) {
    // A number is an optional sign and digits, with a point allowed just between digits: "2.5"
    // reads, ".5" and "5." do not. Blanks around it are dropped, so " 25 " gives 25, but a blank
    // inside, as in "1 2", gives nullopt.
    const std::pair<const char*, std::optional<float>> cases[] = {
        {"12", 12.0f},         {"-5", -5.0f},         {"+7", 7.0f},           {" 25 ", 25.0f},
        {"2.5", 2.5f},         {"0", 0.0f},           {"-0.75", -0.75f},      {"1000", 1000.0f},
        {"", std::nullopt},    {"-", std::nullopt},   {"  ", std::nullopt},   {"1,5", std::nullopt},
        {"1e3", std::nullopt}, {".5", std::nullopt},  {"5.", std::nullopt},   {"1 2", std::nullopt},
        {"abc", std::nullopt}, {"--1", std::nullopt}, {"0x10", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(app::sizenumber(text), expected) << '"' << text << '"';
    // A 1 with 400 zeros is well formed but far beyond the largest float, about 3.4e38. It must
    // give nullopt and not infinity.
    EXPECT_EQ(app::sizenumber("1" + QString(400, '0')), std::nullopt);
}

namespace {

// The reading of a size text by the general parser: the grammar checked on its own, the number read by
// QString::toDouble, a number beyond a float refused. The size rule must give exactly this.
std::optional<float> generalreading(const QString& text) {
    static const QRegularExpression grammar(QRegularExpression::anchoredPattern(R"([+-]?[0-9]+(\.[0-9]+)?)"));
    const QString number = text.trimmed();
    if (!grammar.match(number).hasMatch())
        return std::nullopt;
    bool read = false;
    const double value = number.toDouble(&read);
    if (!read || std::abs(value) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(value);
}

// The same number to the bit (-0 is not 0), or no number both times.
void expectsamereading(const QString& text) {
    const std::optional<float> read = app::sizenumber(text), general = generalreading(text);
    ASSERT_EQ(read.has_value(), general.has_value()) << '"' << text.toStdString() << '"';
    if (read) {
        EXPECT_EQ(std::bit_cast<uint32_t>(*read), std::bit_cast<uint32_t>(*general))
            << '"' << text.toStdString() << "\" " << *read << " " << *general;
    }
}

} // namespace

TEST(SizeNumber, ReadsEveryTextAsTheGeneralParserDoes) {
    const char16_t* tricky[] = {
        // blanks
        u"",
        u" ",
        u" 12",
        u"12 ",
        u"\t12\n",
        u"1 2",
        u"\u00a012\u00a0",
        u"\u300012",
        u"- 1",
        // signs
        u"+",
        u"-",
        u"+5",
        u"-5",
        u"+-1",
        u"-+1",
        u"--1",
        u"++1",
        u"-0",
        u"+0",
        u"-0.0",
        u"-.5",
        u"5-",
        // exponents, points, other notations
        u"1e2",
        u"1E2",
        u"1e",
        u"e2",
        u"1e+2",
        u".5",
        u"1.",
        u".",
        u"1.2.3",
        u"0x10",
        u"0X1A",
        u"010",
        u"inf",
        u"-inf",
        u"nan",
        u"Infinity",
        u"\uff11\uff12",
        u"\u0661\u0662",
        u"1_000",
        u"12a",
        // other locales' separators
        u"1,5",
        u"1.000,5",
        u"1,000",
        u"1'000",
        // texts that code sets, longer than a user types
        u"1000",
        u"-1000",
        u"32767",
        u"32768",
        u"-32768",
        u"-32769",
        u"65535",
        u"0000012",
        // ties and values that a float cannot hold exactly
        u"0.5",
        u"1.5",
        u"2.5",
        u"-2.5",
        u"12.5",
        u"0.1",
        u"0.3",
        u"16777217",
        u"16777219",
        u"-16777217",
        u"0.30000000000000004",
        u"2.00000011920928955078125",
        u"1.00000005960464477539",
        // the edge between the short reading and the long one
        u"999999999999999",
        u"9999999999999999",
        u"123456789012345.6",
        u"12345678901234.5",
        u"0.000000000000001",
        u"0.0000000000000001",
        u"00000000000000000000012",
        u"12345678901234567890",
        u"9007199254740993",
        u"0.1000000000000000055511151231257827",
        // out of range
        u"340282346638528859811704183484516925440",
        u"340282356779733661637539395458142568448",
        u"-340282356779733661637539395458142568448",
        u"1000000000000000000000000000000000000000",
    };
    for (const char16_t* text : tricky)
        expectsamereading(QString::fromUtf16(text));
    expectsamereading("1" + QString(400, '0'));
    expectsamereading("0." + QString(400, '0') + "1");

    // Every text of up to four characters of these.
    const QString alphabet = QStringLiteral("059.-+ e");
    QString text;
    const std::function<void(int)> each = [&](int length) {
        expectsamereading(text);
        if (length == 4)
            return;
        for (QChar c : alphabet) {
            text.append(c);
            each(length + 1);
            text.chop(1);
        }
    };
    each(0);

    // Plain decimals of every length up to 20 digits on either side of the point.
    std::mt19937 random(13);
    const auto digitsof = [&](int count) {
        QString digits;
        for (int i = 0; i < count; ++i)
            digits.append(QChar(static_cast<char16_t>(u'0' + random() % 10)));
        return digits;
    };
    const char* signs[] = {"", "-", "+"};
    for (int i = 0; i < 20000; ++i) {
        QString decimal = QString(signs[random() % 3]) + digitsof(1 + random() % 20);
        if (random() % 2)
            decimal += "." + digitsof(1 + random() % 20);
        expectsamereading(decimal);
    }

    // Texts at and next to the points halfway between two floats, where a reading one step off in its
    // last bit turns the float the other way: with up to 20 digits.
    for (int i = 0; i < 5000; ++i) {
        const float below =
            std::ldexp(1.0f + static_cast<float>(random() % 8388608) / 8388608, random() % 20);
        const double halfway = (double(below) + double(std::nextafter(below, 2 * below))) / 2;
        for (int decimals = 0; decimals <= 14; ++decimals)
            expectsamereading(QString::number(halfway, 'f', decimals));
    }
}

TEST(SizeNumber, TheUsersLocaleChangesNothing) {
    const QLocale usual;
    for (const QLocale::Language language : {QLocale::German, QLocale::French, QLocale::Arabic}) {
        QLocale::setDefault(QLocale(language));
        EXPECT_EQ(app::sizenumber("1.5"), 1.5f);
        EXPECT_EQ(app::sizenumber("1,5"), std::nullopt);
        expectsamereading("1.5");
        expectsamereading("1,5");
    }
    QLocale::setDefault(usual);
}

namespace {

// The 22 size boxes: "h1" to "h11" and "w1" to "w11".
QStringList boxnames() {
    QStringList names;
    for (int row = 1; row <= 11; ++row)
        names << QStringLiteral("h%1").arg(row) << QStringLiteral("w%1").arg(row);
    return names;
}

// GoogleTest makes a new fixture object for each test, so sizes, box texts and an opened preview
// do not carry over to the next.
struct SizePanelTest : ::testing::Test {
    std::unique_ptr<app::mainwindow> main = makeeditor();
    platform::TextBox& box(const char* name) { return main->sizebox(name); }
    // Opens the preview if it is closed, so a test of whether a box opened it must ask
    // openpreview() before calling this.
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
    // Opened beforehand, so that the keys below act on a preview that is already there.
    main->preview();
    // A key press takes effect at once, without Enter or a change of focus: the height goes 1, 12,
    // 120.
    QTest::keyClick(&box("h5"), Qt::Key_1);
    EXPECT_EQ(item("war4").boxHeight(), 1);
    QTest::keyClick(&box("h5"), Qt::Key_2);
    EXPECT_EQ(item("war4").boxHeight(), 12);
    QTest::keyClick(&box("h5"), Qt::Key_0);
    for (std::string_view name : {"trm", "rev1", "rev2", "rev3", "rev4", "spread1", "spread2", "spread3",
                                  "spread4", "spread5", "war1", "war2", "war3", "war4"}) {
        EXPECT_EQ(main->preview().item(name).boxHeight(), 120) << name;
        // A height box leaves widths alone: trm keeps 51 and the other thirteen keep 11.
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
    // suggear has a name close to these two but belongs to row 4, so w3 must leave its width at
    // 17.
    EXPECT_EQ(item("suggear").boxWidth(), 17);
    // The left edge stays put, so an item grows to the right.
    EXPECT_EQ(item("gear").left(), 208);
}

TEST_F(SizePanelTest, WithThePreviewClosedANumberOpensItAndOnlyItsGroupIsSized) {
    // A lone minus is not yet a number, so it must not open the preview.
    box("h1").setText("-");
    EXPECT_EQ(main->openpreview(), nullptr);
    box("w3").setText("30");
    ASSERT_NE(main->openpreview(), nullptr);
    EXPECT_EQ(item("gear").boxWidth(), 30);
    // h1 still holds its minus when w3 opens the preview, so difflevel comes up with its default
    // height of 15.
    EXPECT_EQ(item("difflevel").boxHeight(), 15);
}

TEST_F(SizePanelTest, TheBoxKeepsTheFocusWhenItsNumberOpensThePreview) {
    main->activateWindow();
    // Focus is reported for the active window, so the test has to wait for activation before it
    // relies on focusWidget().
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    box("w3").setFocus();
    QTest::keyClick(&box("w3"), Qt::Key_1);
    ASSERT_NE(main->openpreview(), nullptr);
    // A newly shown window may take the activation, and the user's next digit would then miss the
    // box.
    EXPECT_EQ(QApplication::focusWidget(), &box("w3"));
}

TEST_F(SizePanelTest, ANegativeNumberOpensThePreviewAndChangesNoSize) {
    // "-4" reads as a number, which is enough to open the preview, but a size below zero is not
    // applied, so both items keep their defaults of 41 and 51.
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
    // The item is changed to 3 while the box still says 20. Setting "20" again is no change of
    // text, so a box that acted on changes alone would leave the 3.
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
    // Names do not tell the group: sugestgear goes with suggear under h4, not with gear under h3.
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
    // The values 7 and 8 differ from all the sizes listed below, so an item wrongly tied to a box
    // would be noticed.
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
    // help is in a group and did change, which shows that the boxes were at work while the items
    // above kept their sizes.
    EXPECT_EQ(item("help").boxWidth(), 8);
}

// Sizes go from box to item and not back: after the drag h3 keeps its text and w3 stays empty.
TEST_F(SizePanelTest, DraggingChangesNoBox) {
    box("h3").setText("30");
    testing_support::sendmouse(&item("gear"), QEvent::MouseMove, {3, 3}, Qt::LeftButton);
    EXPECT_EQ(box("h3").text(), "30");
    EXPECT_EQ(box("w3").text(), "");
}
