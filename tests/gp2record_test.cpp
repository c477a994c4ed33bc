/*
 * Checks how a record value is converted, located and moved in or out of the editor. Pure
 * conversions between pixels, text and 16-bit integers come first and need no window. The
 * program's field and home tables are then compared with the fixture's independent list, index by
 * index. Finally a fresh editor per test is given values and asked for them through homes picked
 * by record index, so those tests rely on the table order checked before.
 */
#include "gp2/gp2fieldtable.h"
#include "gp2/layoutrecord.h"
#include "gp2/recordvalue.h"
#include "tests/gp2fixture.h"
#include "tests/support/editor.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using gp2test::at;

TEST(RecordValue, PixelsRoundToNearestWithTiesToEvenWithinRange) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    const std::pair<double, std::optional<int16_t>> cases[] = {
        {2.5, 2},     {3.5, 4},         {-2.5, -2},     {-3.5, -4},         {7.5, 8},       {6.5, 6},
        {640.5, 640}, {0.5, 0},         {-0.5, 0},      {2.4999, 2},        {2.5001, 3},    {-1.2, -1},
        {-1.7, -2},   {32767.4, 32767}, {32767.5, {}},  {-32768.5, -32768}, {-32768.6, {}}, {40000, {}},
        {-1e9, {}},   {nan, {}},        {infinity, {}}, {-infinity, {}},
    };
    for (const auto& [pixels, expected] : cases)
        EXPECT_EQ(gp2::wholevalue(pixels), expected) << pixels;
}

// Fractions follow the same tie rule, so "6.5" gives 6 and "7.5" gives 8. Outer blanks and a plus
// sign are accepted; a comma, an exponent or a lone minus gives no value.
TEST(RecordValue, SizeTextsAreReadAsTheSizePanelReadsThem) {
    const std::pair<const char*, std::optional<int16_t>> cases[] = {
        {"7.5", 8},   {"6.5", 6},  {"2.5", 2},         {"3.5", 4},       {"-5", -5},
        {" 12 ", 12}, {"+7", 7},   {"-32768", -32768}, {"32767", 32767}, {"32768", {}},
        {"", {}},     {"abc", {}}, {"1,5", {}},        {"1e3", {}},      {"-", {}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(gp2::sizevalue(text), expected) << '"' << text << '"';
}

// -32768 has no positive counterpart in 16 bits, so negating before printing would fail here.
TEST(RecordValue, SizeTextIsPlainDecimal) {
    const std::pair<int16_t, const char*> cases[] = {
        {0, "0"}, {-3, "-3"}, {7, "7"}, {1000, "1000"}, {-1, "-1"}, {32767, "32767"}, {-32768, "-32768"},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(gp2::sizetext(value), expected);
}

// The program's tables against the game's table as the tests write it down: a slip in a position or a
// home shows here by its index.
TEST(GP2FieldTable, EachIndexHasTheGamesPositionAndItsEditorHome) {
    for (const gp2test::gamefield& expected : gp2test::gamefields) {
        const gp2::fieldrow& field = gp2::gp2fieldtable[expected.index];
        const gp2::recordhome& home = gp2::layoutrecord[field.index];
        EXPECT_EQ(field.index, expected.index);
        EXPECT_EQ(field.position, expected.position) << "index " << expected.index;
        EXPECT_EQ(home.name, expected.home) << "index " << expected.index;
        EXPECT_EQ(home.kind == gp2::homekind::sizebox, expected.what == at::text)
            << "index " << expected.index;
        if (expected.what != at::text) {
            EXPECT_EQ(static_cast<int>(home.property), static_cast<int>(expected.what))
                << "index " << expected.index;
        }
    }
    EXPECT_EQ(gp2::gp2constant.position, gp2test::constantposition);
    EXPECT_EQ(gp2::gp2constant.value, 153);
    // This is the first byte of index 60, so a complete file needs one byte more, 1285474.
    EXPECT_EQ(gp2::highestposition(gp2::gp2fieldtable), 1285473);
}

namespace {

struct RecordHomeTest : ::testing::Test {
    std::unique_ptr<app::mainwindow> main = testing_support::makeeditor();
    const gp2::recordhome& home(int index) { return gp2::layoutrecord[index]; }
};

} // namespace

TEST_F(RecordHomeTest, GivingSetsItemsAndBoxesAndTheBoxRuleRuns) {
    gp2::givevalue(*main, home(1), -40);   // difflevel left: any left is taken
    gp2::givevalue(*main, home(32), 1000); // h5: longer than a user can type, held whole
    gp2::givevalue(*main, home(47), 0);    // detail width
    EXPECT_EQ(main->preview().item("difflevel").left(), -40);
    EXPECT_EQ(main->sizebox("h5").text(), "1000");
    // No height was given to war4 directly: the text put into h5 resized it.
    EXPECT_EQ(main->preview().item("war4").boxHeight(), 1000);
    EXPECT_EQ(main->preview().item("detail").boxWidth(), 0);

    gp2::givevalue(*main, home(46), -1); // a negative size is refused
    gp2::givevalue(*main, home(28), -1);
    // The item's height stays at 9, but a box still takes the text "-1" while the item it sizes
    // keeps its 28.
    EXPECT_EQ(main->preview().item("detail").boxHeight(), 9);
    EXPECT_EQ(main->sizebox("h3").text(), "-1");
    EXPECT_EQ(main->preview().item("gear").boxHeight(), 28);
}

TEST_F(RecordHomeTest, TakingGivesNothingWhereThereIsNoValue) {
    main->preview().item("gear").setValue(app::itemproperty::top, 40000.0f);
    main->preview().item("gear").setValue(app::itemproperty::left, -12.5f);
    main->sizebox("w1").setText("abc");
    main->sizebox("h1").setText("12.5");
    EXPECT_EQ(gp2::takevalue(*main, home(4)), std::nullopt);
    // Both halves tie to even: -12.5 gives -12, and the text "12.5" below gives 12.
    EXPECT_EQ(gp2::takevalue(*main, home(5)), -12);
    EXPECT_EQ(gp2::takevalue(*main, home(24)), 12);
    EXPECT_EQ(gp2::takevalue(*main, home(25)), std::nullopt);
    EXPECT_EQ(gp2::takevalue(*main, home(26)), std::nullopt); // h2, empty
}
