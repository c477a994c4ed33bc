/*
 * Runs the import of cockpit values from a sparse executable into the editor and checks the
 * editor, the message shown and the file afterwards. The successful cases write known bytes, start
 * the import by menu, button or direct call, then compare each home with the value derived from
 * its file position. The parameterised failures record files, descriptors and box texts beforehand
 * and require them unchanged afterwards. Editor and file system are set up anew for each test, so
 * the state before an import is the default unless the test alters it.
 */
#include "app/itemtable.h"
#include "gp2/importgp2.h"
#include "tests/gp2fixture.h"
#include "tests/support/editor.h"
#include "tests/support/scripted_messages.h"

#include <QAction>
#include <QPushButton>
#include <QSignalBlocker>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace fs = std::filesystem;
using gp2test::gamefields;
using gp2test::valueat;
using testing_support::messages;

namespace {

// The prefix is declared before the editor, so it exists when the editor is built and outlives it.
struct ImportTest : ::testing::Test {
    testing_support::WinePrefix prefix;
    std::unique_ptr<app::mainwindow> main = testing_support::makeeditor();

    // Asking for an item opens the preview when none is open, so tests about openpreview() must
    // not call this before their check.
    app::layoutitem& item(std::string_view name) { return main->preview().item(name); }
    void importbymenu() { main->findChild<QAction*>("MNU_Import")->trigger(); }
    void importbybutton() { main->findChild<QPushButton*>("Command7")->click(); }
    // The value that the fixture holds for a size box.
    float sizeof_(const char* box) {
        // Looks the box up in the fixture, not in the editor: "h5" is at 1284657 and gives 657
        // whatever the box shows now. An unknown name records a failure and returns 0 so that the
        // test can go on.
        for (const gp2test::gamefield& field : gamefields) {
            if (field.what == gp2test::at::text && std::string_view(field.home) == box)
                return valueat(field.position);
        }
        ADD_FAILURE() << "no box " << box;
        return 0;
    }
    const app::ItemDefault& defaults(std::string_view name) {
        // The name has to be a row of the table, because the found row is dereferenced directly.
        return *std::find_if(app::itemtable.begin(), app::itemtable.end(),
                             [&](const app::ItemDefault& row) { return row.name == name; });
    }
};

} // namespace

TEST_F(ImportTest, EveryValueReachesItsHomeAndTheFileIsOnlyRead) {
    gp2test::writegame(prefix);
    const auto before = prefix.readFile(gp2test::gamepath);
    // Taken before the import so that the same set afterwards proves the executable was closed
    // again.
    const auto descriptors = gp2test::opendescriptors();
    // No preview is open yet, so the import has to open one itself to place the items.
    ASSERT_EQ(main->openpreview(), nullptr);

    importbymenu();

    ASSERT_NE(main->openpreview(), nullptr);
    for (const gp2test::gamefield& field : gamefields)
        EXPECT_EQ(gp2test::editorvalue(*main, field), valueat(field.position)) << "index " << field.index;
    // The help zone's size is read where the suggested-gear zone's lies.
    EXPECT_EQ(main->sizebox("h2").text(), main->sizebox("h4").text());
    // Indexes 27 and 31 share position 1284621, so both widths read 621; the heights share 1284625
    // and read 625.
    EXPECT_EQ(main->sizebox("w2").text(), main->sizebox("w4").text());
    EXPECT_EQ(item("help").boxHeight(), item("suggear").boxHeight());
    EXPECT_EQ(item("help").boxWidth(), item("suggear").boxWidth());

    ASSERT_EQ(messages().shown.size(), 1u);
    EXPECT_EQ(messages().shown[0].text, "Import succefull");
    EXPECT_EQ(messages().shown[0].style, platform::MessageStyle::Ok);
    EXPECT_EQ(messages().shown[0].title, "Velkaro");
    EXPECT_EQ(prefix.readFile(gp2test::gamepath), before);
    EXPECT_EQ(gp2test::opendescriptors(), descriptors) << "the executable was left open";
}

TEST_F(ImportTest, LedMarkersTakeTheSizesOfTheirGroupsAndTheDetailZone) {
    gp2test::writegame(prefix);
    main->preview();
    item("hlp3").setValue(app::itemproperty::width, 50); // not sized by the import: kept
    importbymenu();

    // Each marker is paired with the number of its size group; "5" stands for the boxes h5 and w5,
    // which the fixture fills with 657 and 653.
    const std::pair<const char*, const char*> bygroup[] = {
        {"rev1", "5"},    {"rev4", "5"}, {"actualgear", "3"}, {"sugestgear", "4"}, {"spread1", "5"},
        {"spread5", "5"}, {"war1", "5"}, {"war4", "5"},       {"pit", "9"},        {"domageled", "6"},
    };
    for (const auto& [led, group] : bygroup) {
        EXPECT_EQ(item(led).boxHeight(), sizeof_(("h" + std::string(group)).c_str())) << led;
        EXPECT_EQ(item(led).boxWidth(), sizeof_(("w" + std::string(group)).c_str())) << led;
    }
    // These follow the detail item, whose size comes from indexes 46 and 47 and has no box of its
    // own.
    for (const char* led : {"detail1", "detail2", "detail3"}) {
        EXPECT_EQ(item(led).boxHeight(), item("detail").boxHeight()) << led;
        EXPECT_EQ(item(led).boxWidth(), item("detail").boxWidth()) << led;
    }
    // The record has no size for these markers, so they must still have the sizes of the item
    // table.
    for (const char* led : {"hlp1", "hlp2", "hlp4", "hlp5", "hlp6", "hlp7", "incar", "type1"}) {
        EXPECT_EQ(item(led).boxHeight(), defaults(led).height) << led;
        EXPECT_EQ(item(led).boxWidth(), defaults(led).width) << led;
    }
    EXPECT_EQ(item("hlp3").boxWidth(), 50);

    // The pit LED is sized by the import only: the pit-light group's box no longer reaches it.
    main->sizebox("h9").setText("44");
    EXPECT_EQ(item("pitled").boxHeight(), 44);
    // The expected height comes from the fixture and is still 721, although the box now says 44.
    EXPECT_EQ(item("pit").boxHeight(), sizeof_("h9"));
}

TEST_F(ImportTest, MenuButtonAndRepeatedImportsGiveOneState) {
    gp2test::writegame(prefix);
    importbymenu();
    // The second import starts from values already in place; an offset added to the old state
    // instead of a plain assignment would change this snapshot.
    const auto first = gp2test::snapshot(*main);
    importbymenu();
    EXPECT_EQ(gp2test::snapshot(*main), first);

    auto other = testing_support::makeeditor();
    other->findChild<QPushButton*>("Command7")->click();
    EXPECT_EQ(gp2test::snapshot(*other), first);
    // Two imports by menu and one by button in the other editor, each with one message.
    EXPECT_EQ(messages().shown.size(), 3u);
}

// Each size group is sized by the import itself, so the outcome does not rest on the boxes' rules
// running when a box is given a text: the same state comes out with every rule held back.
TEST_F(ImportTest, TheOutcomeDoesNotDependOnTheBoxRulesRunning) {
    gp2test::writegame(prefix);
    importbymenu();
    const auto withrules = gp2test::snapshot(*main);

    auto other = testing_support::makeeditor();
    // Declared after the editor, so the blockers are destroyed first, while the boxes they refer
    // to still exist. Until then no box emits a signal when its text changes.
    std::vector<std::unique_ptr<QSignalBlocker>> blocked;
    for (const app::sizegroup& group : app::sizegroups) {
        blocked.push_back(std::make_unique<QSignalBlocker>(other->sizebox(group.heightbox)));
        blocked.push_back(std::make_unique<QSignalBlocker>(other->sizebox(group.widthbox)));
    }
    // Called directly rather than through the menu; the snapshot must match although no text
    // change was announced.
    gp2::importgp2(*other);
    EXPECT_EQ(gp2test::snapshot(*other), withrules);
}

TEST_F(ImportTest, NegativeSizesAreRefusedAndZeroIsTaken) {
    // The height of the gear zone as FF FF, the width of the RTM group as 0.
    gp2test::writegame(prefix, gp2test::gamepath, gp2test::englishsize,
                       {{1284593, {0xFF, 0xFF}}, {1284653, {0x00, 0x00}}});
    // The preview is opened ahead of the import so that a marker can be hidden in it first.
    main->preview();
    item("incar").hide();
    importbymenu();

    // FF FF reads as -1. The box shows it, but gear and actualgear keep their earlier heights. The
    // refusal is per value: the width of the same group still arrives as 589.
    EXPECT_EQ(main->sizebox("h3").text(), "-1");
    EXPECT_EQ(item("gear").boxHeight(), 28);
    EXPECT_EQ(item("actualgear").boxHeight(), 35);
    EXPECT_EQ(item("gear").boxWidth(), sizeof_("w3"));
    EXPECT_EQ(main->sizebox("w5").text(), "0");
    // The zero reaches the zone as well as the markers that take their size from the same group.
    for (const char* name : {"trm", "rev1", "spread3", "war4"})
        EXPECT_EQ(item(name).boxWidth(), 0) << name;
    // Visibility is not the import's: a hidden marker stays hidden, at its new place.
    EXPECT_TRUE(item("incar").isHidden());
    EXPECT_EQ(item("incar").left(), valueat(1285421));
    ASSERT_EQ(messages().shown.size(), 1u);
    EXPECT_EQ(messages().shown[0].text, "Import succefull");
}

TEST_F(ImportTest, AReadOnlyExecutableIsImported) {
    gp2test::writegame(prefix);
    const std::string host = prefix.host(gp2test::gamepath);
    // With write permission gone, an import that asked for write access would fail for an ordinary
    // user.
    ASSERT_EQ(chmod(host.c_str(), 0444), 0);
    importbymenu();
    EXPECT_EQ(item("difflevel").top(), valueat(1284673));
    ASSERT_EQ(messages().shown.size(), 1u);
    EXPECT_EQ(messages().shown[0].text, "Import succefull");
}

TEST_F(ImportTest, AFileThatHoldsTheLastFieldIsLongEnough) {
    // Positions count from 1, so the last field takes bytes 1285473 and 1285474 and this size just
    // holds it. The full size of the English executable is not required.
    gp2test::writegame(prefix, gp2test::gamepath, 1285474);
    importbymenu();
    EXPECT_EQ(item("domageled").top(), valueat(1285473));
    ASSERT_EQ(messages().shown.size(), 1u);
    EXPECT_EQ(messages().shown[0].text, "Import succefull");
}

struct ImportFailure {
    const char* name;
    QString path;
    int64_t size; // of a file written at the path first; -1: none, -2: a folder there instead
    // Begins with a space because it is appended straight to the path in the message.
    const char* reason;
};

class ImportFailureTest : public ImportTest, public ::testing::WithParamInterface<ImportFailure> {};

TEST_P(ImportFailureTest, ChangesNothingCreatesNothingAndSaysWhy) {
    const ImportFailure& failure = GetParam();
    // The folder is made in all cases, so that MissingFile lacks the file alone and not its
    // parent.
    fs::create_directories(prefix.driveC() + "/GP2");
    if (failure.size == -2)
        fs::create_directories(prefix.host(failure.path));
    if (failure.size >= 0)
        gp2test::writegame(prefix, failure.path, failure.size);
    main->gp2dir().setText(failure.path);
    // A sentinel: an import that got as far as the boxes would replace it. The box h1 is left
    // empty for the same purpose.
    main->sizebox("w1").setText("x");
    const auto files = gp2test::listing(prefix.folder());
    const auto content = failure.size >= 0 ? prefix.readFile(failure.path) : std::nullopt;
    const auto descriptors = gp2test::opendescriptors();
    bool closed = false;
    // Runs while the message is up and compares the descriptors at that moment. The flag starts
    // false, so the test also fails if this is not called.
    messages().whileShown = [&](const auto&) { closed = gp2test::opendescriptors() == descriptors; };

    importbymenu();

    // A failed import must not open the preview, so the file has to be checked before the editor
    // is touched.
    EXPECT_EQ(main->openpreview(), nullptr);
    EXPECT_EQ(main->sizebox("w1").text(), "x");
    EXPECT_EQ(main->sizebox("h1").text(), "");
    EXPECT_EQ(gp2test::listing(prefix.folder()), files);
    EXPECT_EQ(failure.size >= 0 ? prefix.readFile(failure.path) : std::nullopt, content);
    ASSERT_EQ(messages().shown.size(), 1u);
    // The path is repeated exactly as typed, lower-case drive letter included.
    EXPECT_EQ(messages().shown[0].text, "Nothing was imported: " + failure.path + failure.reason);
    EXPECT_EQ(messages().shown[0].style, platform::MessageStyle::OkExclamation);
    EXPECT_EQ(messages().shown[0].title, "Velkaro");
    EXPECT_TRUE(closed) << "the executable is still open while the message is up";
}

// The two sizes separate the reasons: an empty file can be opened and counts as too short, not as
// unreadable. OneByteShort ends after the low byte of the field at 1285473.
INSTANTIATE_TEST_SUITE_P(
    Import, ImportFailureTest,
    ::testing::Values(ImportFailure{"MissingFile", "c:\\GP2\\GP2.exe", -1, " cannot be read."},
                      ImportFailure{"MissingFolder", "c:\\NoGame\\GP2.exe", -1, " cannot be read."},
                      ImportFailure{"UnknownDrive", "q:\\GP2\\GP2.exe", -1, " cannot be read."},
                      ImportFailure{"FolderInPlaceOfFile", "c:\\GP2\\GP2.exe", -2, " cannot be read."},
                      ImportFailure{"EmptyFile", "c:\\GP2\\GP2.exe", 0,
                                    " is too short to be the game's executable."},
                      ImportFailure{"OneByteShort", "c:\\GP2\\GP2.exe", 1285473,
                                    " is too short to be the game's executable."}),
    [](const auto& info) { return std::string(info.param.name); });
