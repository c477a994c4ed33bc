/*
 * Drives the export dialog of a live editor against a game file in a test Wine prefix and checks
 * the result byte by byte. The usual path is to write the fixture file, set the editor's values,
 * tick parts, press the button, then compare the file's changes with those predicted from the
 * field table. File positions count from 1, and a value takes two bytes with the low byte first.
 * Each test gets its own prefix and editor, and a loop that exports resets the file or its folder
 * at the start of each round, so no round builds on the one before.
 */
#include "app/itemtable.h"
#include "gp2/exportmenu.h"
#include "gp2/layoutrecord.h"
#include "tests/gp2fixture.h"
#include "tests/support/editor.h"
#include "tests/support/scripted_messages.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>

namespace fs = std::filesystem;
using gp2test::at;
using gp2test::bytesof;
using gp2test::gamefields;
using gp2test::valueat;
using testing_support::messages;

namespace {

// Byte changes between two contents of a file: offset to the new byte. Kept small so that a failure
// prints what differs rather than megabytes.
using changes = std::map<int64_t, uint8_t>;

// Keys are one-based, so index 0 is reported as 1, like the positions in the field table. A byte
// past the end of the old content reads as -1, which equals no byte value: a file that grew by a
// zero still shows a change. A byte lost from the end is reported as 0.
changes difference(const std::vector<uint8_t>& before, const std::vector<uint8_t>& after) {
    changes result;
    for (size_t at = 0; at < std::max(before.size(), after.size()); ++at) {
        const int old = at < before.size() ? before[at] : -1;
        if (at >= after.size() || old != after[at])
            result[static_cast<int64_t>(at) + 1] = at < after.size() ? after[at] : 0;
    }
    return result;
}

// The changes that writing these values at these positions makes to a content: only bytes that differ.
struct writes {
    // Keyed by position, so adding a second value at the same position replaces the first instead
    // of listing both.
    std::map<int64_t, int16_t> values;
    void add(int64_t position, int16_t value) { values[position] = value; }
    changes on(const std::vector<uint8_t>& before) const {
        std::vector<uint8_t> after = before;
        for (const auto& [position, value] : values) {
            const std::vector<uint8_t> bytes = bytesof(value);
            // A value at position p fills indexes p - 1 and p, so the content must hold p + 1
            // bytes. The max keeps a longer content from being cut, and resize fills a gap with
            // zeros.
            after.resize(std::max(after.size(), static_cast<size_t>(position + 1)));
            after[position - 1] = bytes[0];
            after[position] = bytes[1];
        }
        // Going through difference() drops the bytes that already had the wanted value. The
        // prediction therefore has the same form as the observed changes and the two maps can be
        // compared directly.
        return difference(before, after);
    }
};

// What the editor holds in the tests that set it up: each field's value in the fixture plus 1000.
int16_t editorvalueat(int64_t position) {
    // 1000 is 3 * 256 + 232, so adding it changes the low byte and moves the high byte by 3 or 4,
    // even when the sum wraps at 16 bits. A field that was not written can't pass for one that
    // was.
    return static_cast<int16_t>(valueat(position) + 1000);
}

// The prefix is declared before the editor, so it exists when the editor is made and is removed
// only after the editor is gone.
struct ExportTest : ::testing::Test {
    testing_support::WinePrefix prefix;
    std::unique_ptr<app::mainwindow> main = testing_support::makeeditor();

    // Gives null once the dialog is closed, which the tests use to tell whether a button closed
    // it.
    gp2::exportmenu* dialog() { return main->windows().find<gp2::exportmenu>(); }
    gp2::exportmenu& opendialog() {
        main->findChild<QAction*>("MNU_Export")->trigger();
        return *dialog();
    }
    // Opens the dialog, ticks the boxes named, presses "Export".
    void exportparts(bool layout, bool led) {
        // The reference must not be used after the click: a press of this button closes the
        // dialog, also when the export fails.
        gp2::exportmenu& menu = opendialog();
        menu.findChild<QCheckBox*>("layout")->setChecked(layout);
        menu.findChild<QCheckBox*>("led")->setChecked(led);
        menu.findChild<QPushButton*>("Command1")->click();
    }
    // Every home of the record holds editorvalueat() of its field's position.
    void filleditor() {
        // The value depends on the position and not on the field's index. Homes that share a
        // position therefore hold the same number, and the expected bytes don't depend on which of
        // them is written last.
        for (const gp2test::gamefield& field : gamefields) {
            const int16_t value = editorvalueat(field.position);
            if (field.what == at::text)
                main->sizebox(field.home).setText(QString::number(value));
            else
                main->preview().item(field.home).setValue(static_cast<app::itemproperty>(field.what), value);
        }
    }
    std::vector<uint8_t> game() {
        // A missing file becomes an empty content, so a test that needs the file to exist has to
        // check its size as well.
        return prefix.readFile(gp2test::gamepath).value_or(std::vector<uint8_t>{});
    }
};

} // namespace

// Runs all four combinations of the two boxes. The editor is filled once, before the loop, so the
// later rounds also show that an export leaves the editor's values as they were.
TEST_F(ExportTest, OnlyTheFieldsOfTheTickedPartsChange) {
    filleditor();
    // Hidden items are written like the others.
    main->preview().item("flag").hide();
    main->preview().item("incar").hide();
    for (const auto& [layout, led] : {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
        SCOPED_TRACE(testing::Message() << "layout " << layout << ", led " << led);
        // Puts the fixture back, as otherwise the bytes written in one round would already match
        // in the next and would not show up as changes.
        gp2test::writegame(prefix);
        const auto before = game();
        exportparts(layout, led);

        writes expected;
        for (const gp2test::gamefield& field : gamefields) {
            // The field's index decides its part: those below zonefields belong to the layout, the
            // rest to the LEDs.
            if (field.index < gp2test::zonefields ? layout : led)
                expected.add(field.position, editorvalueat(field.position));
        }
        // The LED part also writes a fixed 153 that has no home in the editor, so it is not among
        // the fields and is added by hand.
        if (led)
            expected.add(gp2test::constantposition, 153);
        EXPECT_EQ(difference(before, game()), expected.on(before));
        EXPECT_EQ(dialog(), nullptr);
    }
    EXPECT_TRUE(messages().shown.empty());
}

TEST_F(ExportTest, NothingTickedWritesNothingAndOpensNoPreview) {
    gp2test::writegame(prefix);
    const auto before = game();
    exportparts(false, false);
    EXPECT_EQ(game(), before);
    EXPECT_EQ(main->openpreview(), nullptr);
    EXPECT_EQ(dialog(), nullptr);
}

// The editor is left as it starts: exporting opens the preview itself, and its items then stand at
// the defaults of the item table. The size boxes are empty, so their fields are skipped here and
// the comparison demands that their bytes stay.
TEST_F(ExportTest, WithThePreviewClosedTheDefaultsAreWrittenAndEmptyBoxesLeaveTheirBytes) {
    gp2test::writegame(prefix);
    const auto before = game();
    exportparts(true, false);

    EXPECT_NE(main->openpreview(), nullptr);
    writes expected;
    for (const gp2test::gamefield& field : gamefields) {
        if (field.index >= gp2test::zonefields || field.what == at::text)
            continue;
        const auto row = std::find_if(app::itemtable.begin(), app::itemtable.end(),
                                      [&](const app::ItemDefault& item) { return item.name == field.home; });
        // The order must follow the numbering of field.what, which is used as the index: 0 is
        // left, 1 top, 2 width and 3 height.
        const float values[] = {row->left, row->top, row->width, row->height};
        expected.add(field.position, static_cast<int16_t>(values[static_cast<int>(field.what)]));
    }
    EXPECT_EQ(difference(before, game()), expected.on(before));
    // Two values are also checked against plain numbers, so that an error in the item table or the
    // field table can't hide by being on both sides. 264 is 1 * 256 + 8, stored as 8 and 1.
    const auto written = game();
    EXPECT_EQ(written[1284673 - 1], 264 & 0xFF); // difflevel top 264
    EXPECT_EQ(written[1284673], 264 >> 8);
    EXPECT_EQ(written[1284669 - 1], 480 & 0xFF); // difflevel left 480
    EXPECT_EQ(written[1284669], 480 >> 8);
}

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, 6.5 gives 6 and 7.5 gives 8. Text
// that is no number, a decimal comma and anything beyond 16 bits count as no value, and the two
// bytes in the file then stay as they are.
TEST_F(ExportTest, ValuesAreMadeWholeAndThoseWithoutOneAreNotWritten) {
    gp2test::writegame(prefix);
    const std::pair<const char*, const char*> boxes[] = {
        {"h1", "2.5"}, {"w1", "3.5"},   {"h3", "-5"},  {"w3", "7.5"},  {"h5", "6.5"},
        {"w5", "abc"}, {"h6", "40000"}, {"w6", "1,5"}, {"h7", " 12 "},
    };
    for (const auto& [box, text] : boxes)
        main->sizebox(box).setText(text);
    // The same rules are tried on item properties, which are floats and not text. 640.5 becomes
    // 640, or 2 * 256 + 128, hence the bytes 0x80 and 2.
    main->preview().item("difflevel").setValue(app::itemproperty::top, 640.5f);
    main->preview().item("gear").setValue(app::itemproperty::left, -2.5f);
    main->preview().item("trm").setValue(app::itemproperty::left, 40000.0f);
    // Taken before the export because the last four cases below expect these very bytes again.
    const auto before = game();
    exportparts(true, false);

    const auto after = game();
    const std::pair<int64_t, std::vector<uint8_t>> cases[] = {
        {1284685, {2, 0}},       // h1 2.5
        {1284689, {4, 0}},       // w1 3.5
        {1284593, {0xFB, 0xFF}}, // h3 -5
        {1284589, {8, 0}},       // w3 7.5
        {1284657, {6, 0}},       // h5 6.5
        {1284817, {12, 0}},      // h7 with blanks around
        {1284673, {0x80, 2}},    // difflevel top 640.5
        {1284573, {0xFE, 0xFF}}, // gear left -2.5
        // No value: the bytes stay.
        {1284653, {before[1284652], before[1284653]}}, // w5 abc
        {1284785, {before[1284784], before[1284785]}}, // h6 out of range
        {1284781, {before[1284780], before[1284781]}}, // w6 with a comma
        {1284637, {before[1284636], before[1284637]}}, // trm left out of range
    };
    // Position p is checked at indexes p - 1 and p, low byte first.
    for (const auto& [position, bytes] : cases) {
        EXPECT_EQ(after[position - 1], bytes[0]) << position;
        EXPECT_EQ(after[position], bytes[1]) << position;
    }
    // The field after one without a value is written with its own.
    EXPECT_EQ(after[1284641 - 1], 288 & 0xFF); // trm top, its default
}

// h2 and h4 share one position, w2 and w4 another. The value of h4 or w4 wins when it has one;
// when it is empty or no number, that of h2 or w2 remains. Height and width are settled
// separately, as the second case shows: 17 comes from h2 for the height but from w4 for the width.
TEST_F(ExportTest, TheSharedSizePositionsKeepTheSuggestedGearSizeWhereItHasOne) {
    struct sharedcase {
        const char *h2, *w2, *h4, *w4;
        int16_t height, width; // at 1284625 and 1284621
    };
    const sharedcase cases[] = {
        {"17", "209", "28", "17", 28, 17},
        {"17", "209", "", "17", 17, 17},
        {"17", "209", "x", "", 17, 209},
    };
    for (const sharedcase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.h4 << " " << c.w4);
        gp2test::writegame(prefix);
        // All four boxes are set in each round, the empty ones too, so no text is left over from
        // the previous case.
        for (const auto& [box, text] : {std::pair{"h2", c.h2}, {"w2", c.w2}, {"h4", c.h4}, {"w4", c.w4}})
            main->sizebox(box).setText(text);
        exportparts(true, false);
        const auto after = game();
        // The two bytes are joined without a sign, so this comparison suits only values from 0 to
        // 32767; a -2 in the file would read as 65534.
        EXPECT_EQ(after[1284625 - 1] | after[1284625] << 8, c.height);
        EXPECT_EQ(after[1284621 - 1] | after[1284621] << 8, c.width);
    }
}

TEST_F(ExportTest, AMissingFileInAnExistingFolderIsCreatedWithOnlyTheFieldsWritten) {
    // Each part is exported alone, because the length of the new file depends on where the last
    // value of that part ends.
    for (const auto& [layout, led, length] : {std::tuple{true, false, 1285234}, {false, true, 1285755}}) {
        SCOPED_TRACE(layout ? "layout" : "led");
        // Removes the file made in the previous round while keeping an existing, empty folder,
        // which is the condition under test.
        fs::remove_all(prefix.driveC() + "/GP2");
        fs::create_directories(prefix.driveC() + "/GP2");
        filleditor();
        exportparts(layout, led);

        const auto created = game();
        ASSERT_EQ(created.size(), static_cast<size_t>(length));
        writes expected;
        for (const gp2test::gamefield& field : gamefields) {
            if (field.index < gp2test::zonefields ? layout : led)
                expected.add(field.position, editorvalueat(field.position));
        }
        if (led)
            expected.add(gp2test::constantposition, 153);
        // Compared with zeros of the same length, since bytes that no field covers must be zero in
        // a new file.
        const std::vector<uint8_t> zeros(created.size(), 0);
        EXPECT_EQ(difference(zeros, created), expected.on(zeros));
    }
    EXPECT_TRUE(messages().shown.empty());
}

// The two homes at 26 and 27 share their positions in the file with those at 30 and 31, whose
// values win. After the import they hold the other pair's values, so index 26 is compared with
// what was taken at 30.
TEST_F(ExportTest, RoundTripGivesEveryValueBackButTheHelpZonesSize) {
    filleditor();
    // filleditor() gives homes that share a position equal values, which would hide the loss. 5
    // and 6 make the two pairs differ.
    main->sizebox("h2").setText("5");
    main->sizebox("w2").setText("6");
    std::vector<std::optional<int16_t>> written;
    for (const gp2::recordhome& home : gp2::layoutrecord)
        written.push_back(gp2::takevalue(*main, home));
    gp2test::writegame(prefix);
    exportparts(true, true);

    // A second editor does the import, so a value can only have come through the file and not from
    // what the first one still holds.
    auto other = testing_support::makeeditor();
    other->findChild<QAction*>("MNU_Import")->trigger();
    for (int index = 0; index < gp2::recordsize; ++index) {
        const int from = index == 26 || index == 27 ? index + 4 : index;
        EXPECT_EQ(gp2::takevalue(*other, gp2::layoutrecord[index]), written[from]) << "index " << index;
    }
}

TEST_F(ExportTest, CancelAndTheCloseBoxWriteNothing) {
    gp2test::writegame(prefix);
    const auto before = game();
    for (bool closebox : {false, true}) {
        gp2::exportmenu& menu = opendialog();
        // Both parts are ticked, so an export started by mistake would show in the file.
        menu.findChild<QCheckBox*>("layout")->setChecked(true);
        menu.findChild<QCheckBox*>("led")->setChecked(true);
        if (closebox)
            menu.close();
        else
            menu.findChild<QPushButton*>("Command2")->click();
        EXPECT_EQ(dialog(), nullptr);
    }
    EXPECT_EQ(game(), before);
    EXPECT_EQ(main->openpreview(), nullptr);
}

TEST_F(ExportTest, APartNotWrittenIsReported) {
    struct failure {
        const char* name;
        QString path;
        bool readonly;
    };
    for (const failure& f : {failure{"missing folder", "c:\\NoGame\\GP2.exe", false},
                             failure{"read-only file", "c:\\GP2\\GP2.exe", true}}) {
        SCOPED_TRACE(f.name);
        messages().shown.clear();
        gp2test::writegame(prefix);
        if (f.readonly) {
            // Must come after writegame(), which needs to write the file. This case is the last
            // one, so no later round has to write over the read-only file.
            ASSERT_EQ(chmod(prefix.host(f.path).c_str(), 0444), 0);
        }
        const auto before = game();
        // The listing shows that the failed export made nothing, neither the missing folder nor a
        // stray file.
        const auto files = gp2test::listing(prefix.folder());
        main->gp2dir().setText(f.path);
        exportparts(true, true);

        EXPECT_EQ(game(), before);
        EXPECT_EQ(gp2test::listing(prefix.folder()), files);
        EXPECT_EQ(dialog(), nullptr);
        // Both parts fail here but share a single message, one line for each. The assertion also
        // guards the access to shown[0] below.
        ASSERT_EQ(messages().shown.size(), 1u);
        EXPECT_EQ(messages().shown[0].text, "Could not export the cockpit layout: " + f.path +
                                                " cannot be opened for writing.\nCould not export the LED "
                                                "positions: " +
                                                f.path + " cannot be opened for writing.");
        EXPECT_EQ(messages().shown[0].style, platform::MessageStyle::OkExclamation);
        EXPECT_EQ(messages().shown[0].title, "Velkaro");
    }
}

TEST_F(ExportTest, TheDialogLooksAsItShould) {
    gp2::exportmenu& menu = opendialog();
    EXPECT_EQ(menu.windowTitle(), "Export options :");
    EXPECT_EQ(menu.geometry(), QRect(321, 170, 242, 181));
    struct controlrow {
        const char* name;
        const char* text;
        QRect place;
    };
    const controlrow rows[] = {
        {"layout", "Export new cockpit layout", {8, 24, 145, 17}},
        {"led", "Export LEDS positions", {8, 56, 145, 17}},
        {"Command1", "Export", {168, 8, 73, 25}},
        {"Command2", "Cancel", {168, 40, 73, 25}},
    };
    for (const controlrow& row : rows) {
        // QAbstractButton is the common base of check boxes and push buttons, so one lookup serves
        // all four rows. Geometry is relative to the parent, which for the check box "led" is the
        // frame.
        auto* control = menu.findChild<QAbstractButton*>(row.name);
        ASSERT_NE(control, nullptr) << row.name;
        EXPECT_EQ(control->text(), row.text);
        EXPECT_EQ(control->geometry(), row.place) << row.name;
    }
    auto* frame = menu.findChild<QWidget*>("Frame1");
    EXPECT_EQ(frame->geometry(), QRect(0, 0, 161, 177));
    auto* note = menu.findChild<QLabel*>("Label1");
    EXPECT_EQ(note->geometry(), QRect(8, 80, 145, 91));
    EXPECT_TRUE(frame->isAncestorOf(note));
    EXPECT_TRUE(frame->isAncestorOf(menu.findChild<QCheckBox*>("led")));
    EXPECT_TRUE(note->wordWrap());
    EXPECT_EQ(note->text(),
              "!!! It's best to edit the LED with the Velkaro because, if the layout size change, "
              "the leds size change too. thats why it better to use this utility to edit LED "
              "and not an other one.");
    EXPECT_FALSE(menu.findChild<QCheckBox*>("layout")->isChecked());
    EXPECT_FALSE(menu.findChild<QCheckBox*>("led")->isChecked());

    // Tab order and focus.
    QWidget* exportbutton = menu.findChild<QPushButton*>("Command1");
    EXPECT_EQ(menu.focusWidget(), exportbutton);
    QWidget* expected[] = {menu.findChild<QPushButton*>("Command2"), menu.findChild<QCheckBox*>("layout"),
                           menu.findChild<QCheckBox*>("led")};
    QWidget* at = exportbutton;
    for (QWidget* next : expected) {
        // The focus chain is a ring that also holds widgets that take no focus, such as labels.
        // The step comes before the test so that the walk leaves the current widget, then goes on
        // to the next one that accepts focus.
        do
            at = at->nextInFocusChain();
        while (at->focusPolicy() == Qt::NoFocus);
        EXPECT_EQ(at, next);
    }

    // The toolbar button brings the same dialog forward as it is.
    menu.findChild<QCheckBox*>("led")->setChecked(true);
    main->findChild<QPushButton*>("Command8")->click();
    EXPECT_EQ(dialog(), &menu);
    EXPECT_TRUE(menu.findChild<QCheckBox*>("led")->isChecked());
}

// In a QDialog, Qt makes push buttons auto-default, so Enter would press one, and Escape would
// close the dialog. The same dialog must still be open after all three keys, with the file
// unchanged.
TEST_F(ExportTest, EnterAndEscapePressNoButton) {
    gp2test::writegame(prefix);
    const auto before = game();
    gp2::exportmenu& menu = opendialog();
    menu.findChild<QCheckBox*>("layout")->setChecked(true);
    auto* exportbutton = menu.findChild<QPushButton*>("Command1");
    EXPECT_FALSE(exportbutton->autoDefault() || exportbutton->isDefault());
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        QTest::keyClick(exportbutton, key);
    EXPECT_EQ(dialog(), &menu);
    EXPECT_EQ(game(), before);
}
