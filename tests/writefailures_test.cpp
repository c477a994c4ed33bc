// Writes that fail on a user's machine: a full disk or one out of inodes, a quota, a failing device or
// share (late, at the sync or the close), a read-only file, another user's file, a dangling link, a
// folder that takes no new file, a file system that keeps no modes, a file-size limit. Whatever fails,
// each file keeps its old bytes or is named to the user, and success is shown only when everything was
// written. The file-size cases rely on the test
// program making the program's own process settings at start: past the limit a write fails, it does not
// end the process.
#include "app/mainwindow.h"
#include "gp2/exportmenu.h"
#include "layoutfiles/save.h"
#include "platform/dirlist.h"
#include "platform/filecalls.h"
#include "platform/files.h"
#include "platform/pictures.h"
#include "platform/textbox.h"
#include "tests/gp2fixture.h"
#include "tests/support/editor.h"
#include "tests/support/livetemporary.h"
#include "tests/support/scripted_messages.h"

#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using platform::FileStep;
using testing_support::control;
using testing_support::messages;

namespace {

// The test compares the bytes of these four files before and after a run. An export writes only
// the game file, while creating a patch writes the other three, so each run also checks that the
// files outside its task stay untouched.
const QString game = gp2test::gamepath;
const QString layoutfile = QStringLiteral("C:\\patch\\cockpit1.vlk");
const QString pcxcopy = QStringLiteral("C:\\patch\\COCKPIT.PCX");
const QString snapshot = QStringLiteral("C:\\patch\\cpdata.cpp");
const QString patchdone =
    QStringLiteral("3 Files has been created to this directory, don't forget to zip the 3 files !");

// The user operations under test; run() turns each into clicks, and the test derives from it which
// files should change.
enum class action { exportzones, exportleds, createpatch };

// Sets up a Wine prefix with a game and an older patch, and an editor whose layout differs from
// both. Members are destroyed in reverse order, so the held temporaries and the editor go before
// the prefix they work in.
struct WriteFailureTest : ::testing::Test {
    testing_support::WinePrefix prefix;
    std::unique_ptr<app::mainwindow> main = testing_support::makeeditor();
    // A case may point this elsewhere before run() types it into the dialog.
    QString pcxsource = QStringLiteral("C:\\pcx\\COCKPIT.PCX");
    // Saved before any case lowers the limit, and put back both after the run and in TearDown.
    rlimit oldlimit{};
    std::vector<std::unique_ptr<testing_support::LiveTemporary>> live; // another instance's temporaries

    void SetUp() override {
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &oldlimit), 0);
        gp2test::writegame(prefix);
        // An older patch in the folder, every byte of it other than what this run writes.
        prefix.writeFile(layoutfile, 216, {{1, std::vector<uint8_t>(216, 0x11)}});
        // Six old bytes against nine in the new source, so a finished copy differs in length as
        // well as content.
        prefix.writeFile(pcxcopy, 6, {{1, {'O', 'L', 'D', 'P', 'C', 'X'}}});
        QImage old(8, 8, QImage::Format_RGB32);
        old.fill(Qt::blue);
        ASSERT_TRUE(platform::savePicture(old, snapshot));
        prefix.writeFile("C:\\pcx\\COCKPIT.PCX", 9, {{1, {'N', 'E', 'W', 'P', 'C', 'X', 1, 2, 3}}});
        // A layout that differs from both files at every field; the default picture, whose BMP is far
        // larger than the old one.
        for (const gp2test::gamefield& field : gp2test::gamefields) {
            const int value = gp2test::valueat(field.position) + 7;
            // The cast passes the number of the field's kind on unchanged, so the two enumerations
            // must agree on every kind except text, which is typed into a size box instead.
            if (field.what == gp2test::at::text)
                main->sizebox(field.home).setText(QString::number(value));
            else
                main->preview().item(field.home).setValue(static_cast<app::itemproperty>(field.what), value);
        }
    }
    // The limit belongs to the process, not to this object, so it must be undone even when a test
    // stops early at an ASSERT; otherwise later tests would inherit it. The fault is cleared here
    // for the same case.
    void TearDown() override {
        platform::setFileFault({});
        setrlimit(RLIMIT_FSIZE, &oldlimit);
    }

    void holdtemporary(const QString& path) {
        // Kept in the fixture so that the temporary is still held while the run goes on and the
        // folder is listed.
        live.push_back(std::make_unique<testing_support::LiveTemporary>(prefix.host(path)));
    }
    // Makes a file of the patch a link to nothing.
    void dangle(const QString& path) {
        const std::string host = prefix.host(path);
        // The old file has to go first, because symlink refuses a name already taken. The relative
        // target is looked up in the link's own folder.
        ASSERT_EQ(::unlink(host.c_str()), 0);
        ASSERT_EQ(::symlink("gone", host.c_str()), 0);
    }

    void run(action what) {
        if (what == action::createpatch) {
            main->findChild<QAction*>("MNU_Save")->trigger();
            // The dialog exists only once the menu entry was triggered, so the lookup must follow
            // it.
            layoutfiles::save& dialog = *main->windows().find<layoutfiles::save>();
            ASSERT_EQ(control<platform::DirList>(dialog, "Dir1").setPath("C:\\patch"), 0);
            // Typed without an extension, while the file checked afterwards is cockpit1.vlk.
            control<platform::TextBox>(dialog, "filename").setText("cockpit1");
            control<platform::TextBox>(dialog, "curentpcx").setText(pcxsource);
            control<platform::TextBox>(dialog, "selfile").setText("COCKPIT.PCX");
            control<QPushButton>(dialog, "Command2").click();
            return;
        }
        main->findChild<QAction*>("MNU_Export")->trigger();
        gp2::exportmenu& menu = *main->windows().find<gp2::exportmenu>();
        // Both boxes are set, so exactly one part is exported whatever the menu starts with.
        control<QCheckBox>(menu, "layout").setChecked(what == action::exportzones);
        control<QCheckBox>(menu, "led").setChecked(what == action::exportleds);
        control<QPushButton>(menu, "Command1").click();
    }
    // What the user was told after the create dialog's opening warning.
    QStringList told() {
        // Every text beginning with WARNING is dropped, wherever it comes in the sequence; what
        // remains should be a single closing message.
        QStringList texts;
        for (const auto& shown : messages().shown)
            if (!shown.text.startsWith("WARNING"))
                texts << shown.text;
        return texts;
    }
};

// A fault that fails one step of the writes that serve a file whose host path ends so.
platform::FileFault failing(FileStep step, std::string ending, int error) {
    // The lambda copies its arguments because the fault is called long after this function
    // returned. Zero lets the step go on. With "/cpdata.cpp" and a write step, writes serving the
    // snapshot fail, while its sync and the other files go through; the leading slash makes the
    // whole file name count.
    return [=](FileStep asked, const std::string& served) {
        return asked == step && served.ends_with(ending) ? error : 0;
    };
}

// The same for every file of the patch folder.
platform::FileFault failinginpatch(FileStep step, int error) {
    // Matches the layout file, the PCX copy and the snapshot alike, but only at the given step.
    return [=](FileStep asked, const std::string& served) {
        return asked == step && served.find("/patch/") != std::string::npos ? error : 0;
    };
}

// Lowers the soft limit alone; the hard limit stays, so the old value can be restored without
// privileges. Unlike a fault, it applies to every file the process writes. At 100000 bytes the
// nine-byte PCX copy still fits but the new snapshot does not.
void limitfilesize(rlim_t bytes) {
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    limit.rlim_cur = bytes;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
}

// One row of the table. The two lists are independent: a file whose close fails has already
// changed, so it is named without being kept, and the copy taken from itself is kept without being
// named.
struct WriteFailure {
    const char* name;
    action what;
    std::function<void(WriteFailureTest&)> arrange;
    std::vector<QString> kept;  // files that keep every old byte
    std::vector<QString> named; // what the message names; empty: all was written and success is shown
};

// GoogleTest finds this by argument type and prints the case's name where it would otherwise dump
// the raw bytes of the struct.
void PrintTo(const WriteFailure& failure, std::ostream* out) {
    *out << failure.name;
}

const QString zonesnotexported =
    QStringLiteral("Could not export all of the cockpit layout: writing to c:\\GP2\\GP2.exe failed.");
const QString ledsnotexported =
    QStringLiteral("Could not export all of the LED positions: writing to c:\\GP2\\GP2.exe failed.");

// The rows differ by the step that fails. A failed write must leave the old bytes, while a failed
// close or sync may come after the bytes have changed, as for the game and the layout file. A
// failed sync of the snapshot still keeps the old one. With no inode left, only the copy and the
// snapshot fail, so the layout file must get by without creating a file.
const WriteFailure failures[] = {
    {"the zone part's write fails",
     action::exportzones,
     [](auto&) { platform::setFileFault(failing(FileStep::write, "/GP2.exe", EIO)); },
     {game},
     {zonesnotexported}},
    {"the LED part's write fails",
     action::exportleds,
     [](auto&) { platform::setFileFault(failing(FileStep::write, "/GP2.exe", EIO)); },
     {game},
     {ledsnotexported}},
    {"a file-size limit below the zone part",
     action::exportzones,
     [](auto&) { limitfilesize(1284700); },
     {game},
     {zonesnotexported}},
    {"the zone part's close fails",
     action::exportzones,
     [](auto&) { platform::setFileFault(failing(FileStep::close, "/GP2.exe", EIO)); },
     {},
     {zonesnotexported}},
    {"the LED part fails to reach the disk",
     action::exportleds,
     [](auto&) { platform::setFileFault(failing(FileStep::sync, "/GP2.exe", EIO)); },
     {},
     {ledsnotexported}},
    {"a full disk for the layout file",
     action::createpatch,
     [](auto&) { platform::setFileFault(failing(FileStep::write, "/cockpit1.vlk", ENOSPC)); },
     {layoutfile},
     {layoutfile}},
    {"a full disk for the PCX copy",
     action::createpatch,
     [](auto&) { platform::setFileFault(failing(FileStep::write, "/COCKPIT.PCX", ENOSPC)); },
     {pcxcopy},
     {pcxcopy}},
    {"a full disk for the snapshot",
     action::createpatch,
     [](auto&) { platform::setFileFault(failing(FileStep::write, "/cpdata.cpp", ENOSPC)); },
     {snapshot},
     {snapshot}},
    {"the snapshot's data fails to reach the disk",
     action::createpatch,
     [](auto&) { platform::setFileFault(failing(FileStep::sync, "/cpdata.cpp", EIO)); },
     {snapshot},
     {snapshot}},
    {"a full disk for the snapshot, the PCX taken from the patch folder itself",
     action::createpatch,
     [](WriteFailureTest& t) {
         // Source and destination are now one file, which must come through whole although the
         // snapshot fails.
         t.pcxsource = pcxcopy;
         platform::setFileFault(failing(FileStep::write, "/cpdata.cpp", ENOSPC));
     },
     {pcxcopy, snapshot},
     {snapshot}},
    {"a read-only snapshot",
     action::createpatch,
     [](WriteFailureTest& t) { ASSERT_EQ(chmod(t.prefix.host(snapshot).c_str(), 0444), 0); },
     {snapshot},
     {snapshot}},
    {"a file-size limit below the snapshot",
     action::createpatch,
     [](auto&) { limitfilesize(100000); },
     {snapshot},
     {snapshot}},
    {"a folder that takes no new file, its files writable",
     action::createpatch,
     [](WriteFailureTest& t) {
         // The closing slash limits the match to paths inside the folder. The string is captured
         // by value, since the fault outlives this function.
         const std::string folder = t.prefix.host("C:\\patch") + "/";
         platform::setFileFault([folder](FileStep step, const std::string& served) {
             // Only creating is refused, and with EACCES: the run must still write all three files
             // and report success, unlike the ENOSPC row, where the copy and the snapshot are
             // given up.
             return step == FileStep::create && served.starts_with(folder) ? EACCES : 0;
         });
     },
     {},
     {}},
    {"no inode left for the new copy and snapshot",
     action::createpatch,
     [](auto&) { platform::setFileFault(failinginpatch(FileStep::create, ENOSPC)); },
     {pcxcopy, snapshot},
     {pcxcopy, snapshot}},
    {"a quota reached by the new snapshot",
     action::createpatch,
     [](auto&) { platform::setFileFault(failing(FileStep::create, "/cpdata.cpp", EDQUOT)); },
     {snapshot},
     {snapshot}},
    {"the layout file's close fails",
     action::createpatch,
     [](auto&) { platform::setFileFault(failing(FileStep::close, "/cockpit1.vlk", EIO)); },
     {},
     {layoutfile}},
    {"the layout file fails to reach the disk",
     action::createpatch,
     [](auto&) { platform::setFileFault(failing(FileStep::sync, "/cockpit1.vlk", EIO)); },
     {},
     {layoutfile}},
    {"the PCX copy's close fails",
     action::createpatch,
     [](auto&) { platform::setFileFault(failing(FileStep::close, "/COCKPIT.PCX", EIO)); },
     {},
     {pcxcopy}},
    {"another user's copy and snapshot, their modes granting a write",
     action::createpatch,
     [](auto&) { platform::setFileFault(failinginpatch(FileStep::access, EACCES)); },
     {pcxcopy, snapshot},
     {pcxcopy, snapshot}},
    {"a file system that keeps no modes",
     action::createpatch,
     [](auto&) { platform::setFileFault(failinginpatch(FileStep::mode, ENOSYS)); },
     {},
     {}},
    {"another instance's live temporary in the patch folder, and a user's file of a like name",
     action::createpatch,
     [](WriteFailureTest& t) {
         t.holdtemporary("C:\\patch\\.velkaro-00000000deadbeef.tmp");
         // Both names are in the listing taken before the run, so a cleanup that removes either of
         // them fails the case.
         t.prefix.writeFile("C:\\patch\\.cpdata.cpp.000099998-7.part", 3);
     },
     {},
     {}},
    {"a dangling link as the PCX copy",
     action::createpatch,
     [](WriteFailureTest& t) { t.dangle(pcxcopy); },
     {pcxcopy},
     {pcxcopy}},
    {"a dangling link as the snapshot",
     action::createpatch,
     [](WriteFailureTest& t) { t.dangle(snapshot); },
     {snapshot},
     {snapshot}},
    {"a dangling link as the layout file",
     action::createpatch,
     [](WriteFailureTest& t) { t.dangle(layoutfile); },
     {layoutfile},
     {layoutfile}},
};

class WriteFailureCase : public WriteFailureTest, public ::testing::WithParamInterface<WriteFailure> {};

// Arranges the failure, records bytes and folder listing, runs the operation, lifts the failure
// and then compares files, listing and messages.
TEST_P(WriteFailureCase, EachFileKeepsItsOldBytesOrIsNamedAndSuccessOnlyWhenAllWasWritten) {
    {
        const WriteFailure& failure = GetParam();
        // Drops anything shown while the editor was set up, so told() sees this run only.
        messages().shown.clear();
        const std::vector<QString> files{game, layoutfile, pcxcopy, snapshot};
        // Must come before the bytes and the listing are recorded, since a case may itself replace
        // or add files.
        failure.arrange(*this);
        std::map<QString, std::optional<std::vector<uint8_t>>> before;
        for (const QString& file : files)
            before[file] = prefix.readFile(file);
        const auto listed = gp2test::listing(prefix.folder());

        run(failure.what);
        // Lifted before the checks, so they do not work under the fault or the limit themselves.
        platform::setFileFault({});
        setrlimit(RLIMIT_FSIZE, &oldlimit);

        for (const QString& file : files) {
            const bool kept = std::find(failure.kept.begin(), failure.kept.end(), file) != failure.kept.end();
            const bool touched = failure.what == action::createpatch ? file != game : file == game;
            // Files that are not kept must have changed, so one failure may not stop the rest.
            // When the layout file's write fails, it and the game stay equal, while the copy and
            // the snapshot must differ.
            if (kept || !touched)
                EXPECT_EQ(prefix.readFile(file), before[file]) << file.toStdString();
            else
                EXPECT_NE(prefix.readFile(file), before[file]) << file.toStdString();
        }
        // Catches temporaries left behind by a failed write as well as files that vanished.
        EXPECT_EQ(gp2test::listing(prefix.folder()), listed) << "a file was left or lost";
        const QStringList texts = told();
        // An empty list stands for full success; such rows all create a patch, since the expected
        // text and files below are the patch's.
        if (failure.named.empty()) {
            EXPECT_EQ(texts, QStringList(patchdone)) << "success is shown";
            EXPECT_EQ(prefix.readFile(pcxcopy), prefix.readFile("C:\\pcx\\COCKPIT.PCX"));
            EXPECT_EQ(platform::loadPicture(snapshot)->size(), QSize(640, 480));
        } else {
            // Two failed files still make one message that names both. The ASSERT also guards the
            // indexing below.
            ASSERT_EQ(texts.size(), 1);
            for (const QString& named : failure.named)
                EXPECT_TRUE(texts[0].contains(named)) << texts[0].toStdString();
            EXPECT_NE(texts[0], patchdone);
            EXPECT_EQ(messages().shown.back().style, platform::MessageStyle::OkExclamation);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Writes, WriteFailureCase, ::testing::ValuesIn(failures), [](const auto& info) {
    std::string name;
    // GoogleTest accepts only letters, digits and underscores in a parameter name, so "the zone
    // part's write fails" becomes "thezonepartswritefails". The names must stay distinct after
    // this. The cast is needed because isalnum is undefined for negative values.
    for (const char* at = info.param.name; *at; ++at)
        if (std::isalnum(static_cast<unsigned char>(*at)))
            name += *at;
    return name;
});

} // namespace
