/*
 * Tests the file layer on real files in a temporary Wine prefix: 16-bit reads and writes at
 * one-based positions, file lengths, copies, and replacing a file as a whole. Files are reached by
 * Windows paths and then checked through their host paths. The FilesTest fixture records the open
 * descriptors before each test and compares them afterwards, so a leak on any tested path fails
 * that test. The whole-file cases run from a table in which each row prepares the folder, may
 * install a fault, and states the outcome; the fault stays installed until the test removes it.
 */
#include "platform/filecalls.h"
#include "platform/files.h"
#include "platform/wholefiles.h"
#include "tests/support/livetemporary.h"
#include "tests/support/prefix.h"
#include "tests/support/printers.h"

#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using platform::File;
using testing_support::WinePrefix;
using Bytes = std::vector<uint8_t>;

namespace {

// The descriptors open in this process, but for the one that lists them.
std::set<int> openDescriptors() {
    // Reads Linux's /proc/self/fd, where each entry is named after a descriptor number. opendir()
    // itself opens one, which would differ from call to call, so it is left out along with the two
    // dot entries.
    std::set<int> result;
    DIR* dir = opendir("/proc/self/fd");
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] != '.' && std::atoi(entry->d_name) != dirfd(dir))
            result.insert(std::atoi(entry->d_name));
    }
    closedir(dir);
    return result;
}

// Every path under a folder, to show that nothing was made or removed.
std::set<std::string> listing(const std::string& folder) {
    std::set<std::string> result;
    // The iterator does not follow links to folders, so a link is listed as an entry of its own
    // and link loops can't trap the walk.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        result.insert(entry.path().string());
    return result;
}

// The members are initialised in this order: the drive's path needs the prefix, and the
// descriptors are counted last, so one that the prefix might keep open is not taken for a leak.
struct FilesTest : ::testing::Test {
    WinePrefix prefix;
    const std::string c = prefix.driveC();
    const std::set<int> descriptorsBefore = openDescriptors();

    void SetUp() override { fs::create_directories(c + "/GP2"); }
    void TearDown() override {
        // Runs when the locals of the test body are gone but the members still exist. A File held
        // by a test has closed its descriptor by then.
        EXPECT_EQ(openDescriptors(), descriptorsBefore) << "a descriptor was left open";
    }
};

} // namespace

TEST_F(FilesTest, ReadsSignedLittleEndianValues) {
    const std::pair<Bytes, int16_t> cases[] = {
        {{0x34, 0x12}, 0x1234}, {{0xFF, 0xFF}, -1},   {{0x00, 0x80}, -32768}, {{0xFF, 0x7F}, 32767},
        {{0x01, 0x00}, 1},      {{0x80, 0xFF}, -128}, {{0x00, 0x00}, 0},
    };
    std::vector<WinePrefix::Bytes> bytes;
    // Value number index starts at position 2 * index + 1, that is 1, 3, 5 and so on, with no gaps
    // between them.
    for (size_t index = 0; index < std::size(cases); ++index)
        bytes.push_back({static_cast<int64_t>(2 * index + 1), cases[index].first});
    prefix.writeFile("C:\\GP2\\VALUES.DAT", 2 * std::size(cases), bytes);

    const std::optional<File> file = File::openRead("C:\\GP2\\VALUES.DAT");
    ASSERT_TRUE(file);
    for (size_t index = 0; index < std::size(cases); ++index)
        EXPECT_EQ(file->read16(static_cast<int64_t>(2 * index + 1)), cases[index].second) << index;
    // Position 2 takes the high byte of the first value, 0x12, as its low byte and the 0xFF of the
    // second as its high byte.
    EXPECT_EQ(file->read16(2), static_cast<int16_t>(0xFF12)); // odd offsets too
}

// The file has 215 bytes, so 214 is the last position with two bytes left: 0x22 and 0x33 give
// 0x3322. The extreme positions check that the range test itself does not overflow. A stored zero
// is a value, as position 1 shows, and differs from no value.
TEST_F(FilesTest, ReadingStopsWhereEitherByteIsPastTheEnd) {
    prefix.writeFile("C:\\GP2\\GP2.EXE", 215, {{213, {0x11, 0x22, 0x33}}});
    prefix.writeFile("C:\\GP2\\EMPTY.DAT", 0);
    const std::optional<File> file = File::openRead("C:\\GP2\\GP2.EXE");
    ASSERT_TRUE(file);
    const std::pair<int64_t, std::optional<int16_t>> cases[] = {
        {1, 0},
        {213, 0x2211},
        {214, 0x3322},
        {215, std::nullopt},
        {216, std::nullopt},
        {0, std::nullopt},
        {-1, std::nullopt},
        {INT64_MIN, std::nullopt},
        {INT64_MAX, std::nullopt},
    };
    for (const auto& [position, value] : cases)
        EXPECT_EQ(file->read16(position), value) << position;
    EXPECT_EQ(File::openRead("C:\\GP2\\EMPTY.DAT")->read16(1), std::nullopt);
}

// Positions 1, 4, 7 and 11 leave bytes 3, 6, 9 and 10 between them, which must keep their 0xAA.
// The write at 11 ends exactly at byte 12 and must not lengthen the file.
TEST_F(FilesTest, WritesChangeOnlyTheirTwoBytes) {
    prefix.writeFile("C:\\GP2\\GP2.EXE", 12, {{1, Bytes(12, 0xAA)}});
    {
        std::optional<File> file = File::openReadWrite("C:\\GP2\\GP2.EXE");
        ASSERT_TRUE(file);
        EXPECT_TRUE(file->write16(1, -1));
        EXPECT_TRUE(file->write16(4, -32768));
        EXPECT_TRUE(file->write16(7, 0x1234));
        EXPECT_TRUE(file->write16(11, 32767));
        EXPECT_EQ(file->read16(4), -32768);
    }
    // The inner block has ended, so the file is closed before its content is read back. -32768 is
    // 0x8000 and appears as 0x00, 0x80.
    const Bytes expected = {0xFF, 0xFF, 0xAA, 0x00, 0x80, 0xAA, 0x34, 0x12, 0xAA, 0xAA, 0xFF, 0x7F};
    EXPECT_EQ(prefix.readFile("C:\\GP2\\GP2.EXE"), expected);
}

TEST_F(FilesTest, WritingPastTheEndLengthensWithZeros) {
    {
        std::optional<File> file = File::openReadWrite("C:\\GP2\\NEW.DAT");
        ASSERT_TRUE(file);
        // Opening alone already creates the missing file, empty, before anything is written.
        EXPECT_EQ(prefix.readFile("C:\\GP2\\NEW.DAT"), Bytes());
        EXPECT_TRUE(file->write16(12, 0x0102));
    }
    // A write at position 12 of an empty file leaves positions 1 to 11 as zeros and puts 0x02 and
    // 0x01 at 12 and 13.
    Bytes expected(11, 0);
    expected.insert(expected.end(), {0x02, 0x01});
    EXPECT_EQ(prefix.readFile("C:\\GP2\\NEW.DAT"), expected);

    std::optional<File> file = File::openReadWrite("C:\\GP2\\NEW.DAT");
    ASSERT_TRUE(file);
    // The file now has 13 bytes, so 14 is directly behind the end and no zeros are added. The
    // check below runs while the file is still open, so the write may not wait for the close to
    // reach the disk.
    EXPECT_TRUE(file->write16(14, -1));
    expected.insert(expected.end(), {0xFF, 0xFF});
    EXPECT_EQ(prefix.readFile("C:\\GP2\\NEW.DAT"), expected);
}

// Each refused write carries -1, whose bytes are 0xFF twice, so one that got through would show
// among the zeros.
TEST_F(FilesTest, WritesBeforeTheFirstPositionOrThroughAReadOpenFail) {
    prefix.writeFile("C:\\GP2\\GP2.EXE", 4);
    {
        std::optional<File> file = File::openReadWrite("C:\\GP2\\GP2.EXE");
        ASSERT_TRUE(file);
        for (const int64_t position : {int64_t{0}, int64_t{-1}, INT64_MIN})
            EXPECT_FALSE(file->write16(position, -1)) << position;
        EXPECT_FALSE(File::openRead("C:\\GP2\\GP2.EXE")->write16(1, -1));
    }
    EXPECT_EQ(prefix.readFile("C:\\GP2\\GP2.EXE"), Bytes(4, 0));
}

TEST_F(FilesTest, OpeningReachesTheFileWhateverTheCaseAndNeverTruncates) {
    prefix.writeFile("C:\\GP2\\GP2.EXE", 215, {{100, {0x42}}});
    EXPECT_EQ(File::openRead("c:\\gp2\\gp2.exe")->read16(100), 0x42);
    EXPECT_EQ(File::openReadWrite("C:\\\\Gp2\\\\Gp2.Exe")->read16(100), 0x42);
    EXPECT_EQ(fs::file_size(c + "/GP2/GP2.EXE"), 215u);
    // Opening for writing can create a file, so a path matched by its exact case would leave a
    // second file next to GP2.EXE. The listing shows there is none.
    EXPECT_EQ(listing(c), std::set<std::string>({c + "/GP2", c + "/GP2/GP2.EXE"}));
}

// Gathers paths that must be refused without creating, removing or leaking anything: folders, a
// pipe, link loops, a link to nowhere and drives without a folder. The read-only file differs in
// that it still opens for reading.
TEST_F(FilesTest, OpeningFailsCleanlyForWhatIsNoWritableFile) {
    prefix.writeFile("C:\\GP2\\READONLY.DAT", 215, {{1, {7}}});
    fs::permissions(c + "/GP2/READONLY.DAT", fs::perms::owner_read | fs::perms::group_read);
    // Each link names the other, so resolving either one never reaches a file.
    fs::create_symlink(c + "/GP2/LOOP2", c + "/GP2/LOOP1");
    fs::create_symlink(c + "/GP2/LOOP1", c + "/GP2/LOOP2");
    // The target's folder does not exist either, so opening through the link can't create the
    // file.
    fs::create_symlink(c + "/NOFOLDER/X.DAT", c + "/GP2/DANGLING");
    // An ordinary open of a pipe for reading waits until someone opens it for writing, so a call
    // that does not guard against this would hang the test instead of failing it.
    ASSERT_EQ(mkfifo((c + "/GP2/PIPE").c_str(), 0666), 0);
    prefix.link("m:", prefix.folder() + "/gone");
    const std::set<std::string> before = listing(prefix.folder());

    const std::pair<const char*, bool> cases[] = {
        // path, whether it can be opened for reading
        {"C:\\NOFOLDER\\X.DAT", false},
        {"C:\\GP2", false},
        {"C:\\", false},
        {"C:\\GP2\\READONLY.DAT", true},
        {"C:\\GP2\\LOOP1", false},
        {"C:\\GP2\\DANGLING", false},
        {"C:\\GP2\\PIPE", false},
        {"", false},
        {"Q:\\X.DAT", false},
        {"M:\\X.DAT", false},
    };
    for (const auto& [path, readable] : cases) {
        EXPECT_EQ(File::openReadWrite(path).has_value(), false) << path;
        EXPECT_EQ(File::openRead(path).has_value(), readable) << path;
        // Checked for each path as well as in TearDown(), so that a leak is reported with the path
        // that caused it.
        EXPECT_EQ(openDescriptors(), descriptorsBefore) << path;
    }
    EXPECT_EQ(listing(prefix.folder()), before);
    EXPECT_EQ(prefix.readFile("C:\\GP2\\READONLY.DAT")->at(0), 7);
}

TEST_F(FilesTest, ANewFileTakesTheUsualModeForNewFiles) {
    // A mask of 027 turns the usual 0666 into 0640. The mask belongs to the whole process, so it
    // is put back before the assertion, which could otherwise leave the test early with it still
    // set.
    const mode_t old = umask(027);
    const bool opened = File::openReadWrite("C:\\GP2\\NEW.DAT").has_value();
    umask(old);
    ASSERT_TRUE(opened);
    EXPECT_EQ(fs::status(c + "/GP2/NEW.DAT").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(FilesTest, AFileOwnsItsDescriptorUntilItGoes) {
    prefix.writeFile("C:\\GP2\\A.DAT", 2, {{1, {1, 0}}});
    prefix.writeFile("C:\\GP2\\B.DAT", 2, {{1, {2, 0}}});
    {
        std::optional<File> a = File::openRead("C:\\GP2\\A.DAT");
        ASSERT_TRUE(a);
        std::set<int> added;
        for (const int fd : openDescriptors())
            if (!descriptorsBefore.contains(fd))
                added.insert(fd);
        ASSERT_EQ(added.size(), 1u);
        // The flag keeps the descriptor from being inherited by a program that this process
        // starts.
        EXPECT_EQ(fcntl(*added.begin(), F_GETFD) & FD_CLOEXEC, FD_CLOEXEC);

        File moved = std::move(*a);
        // The optional still contains a File after the move, but one without a descriptor; reading
        // from it must give no value.
        EXPECT_EQ(a->read16(1), std::nullopt);
        EXPECT_EQ(moved.read16(1), 1);
        std::optional<File> b = File::openReadWrite("C:\\GP2\\B.DAT");
        ASSERT_TRUE(b);
        moved = std::move(*b); // closes A.DAT
        EXPECT_EQ(moved.read16(1), 2);
        // One more than at the start and not two: the assignment closed A.DAT, and b gave its
        // descriptor away.
        EXPECT_EQ(openDescriptors().size(), descriptorsBefore.size() + 1);
        File& same = moved;
        // Assigning a File to itself must not close the descriptor it is about to keep, so the
        // read below still has to work.
        moved = std::move(same);
        EXPECT_EQ(moved.read16(1), 2);
    }
    EXPECT_EQ(openDescriptors(), descriptorsBefore);
}

// An empty file has length 0, while a missing file, a folder or a length above INT32_MAX gives no
// value. Callers can thus tell empty from failed.
TEST_F(FilesTest, LengthIsThatOfAnExistingRegularFileWithin32Bits) {
    prefix.writeFile("C:\\GP2\\GP2.EXE", 5702937);
    prefix.writeFile("C:\\GP2\\EMPTY.DAT", 0);
    prefix.writeFile("C:\\GP2\\LARGEST.DAT", INT32_MAX);
    // Widened before the addition, since INT32_MAX + 1 would overflow as an int.
    prefix.writeFile("C:\\GP2\\HUGE.DAT", int64_t{INT32_MAX} + 1);
    const std::pair<const char*, std::optional<int32_t>> cases[] = {
        {"c:\\gp2\\gp2.exe", 5702937},
        {"C:\\GP2\\EMPTY.DAT", 0},
        {"C:\\GP2\\LARGEST.DAT", INT32_MAX},
        {"C:\\GP2\\HUGE.DAT", std::nullopt},
        {"C:\\GP2\\MISSING.DAT", std::nullopt},
        {"C:\\GP2", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [path, length] : cases)
        EXPECT_EQ(platform::fileLength(path), length) << path;
    EXPECT_FALSE(fs::exists(c + "/GP2/MISSING.DAT"));
}

TEST_F(FilesTest, CopyMakesOrReplacesTheWholeTarget) {
    // The marked last byte makes a copy that stops short visible, as zeros alone would not show
    // which part arrived.
    prefix.writeFile("C:\\GP2\\GP2.EXE", 5702937, {{1284541, {0x34, 0x12}}, {5702937, {0x99}}});
    fs::create_directories(c + "/Backup");
    EXPECT_TRUE(platform::copyFile("C:\\GP2\\GP2.EXE", "C:\\BACKUP\\GP2.EXE"));
    EXPECT_EQ(prefix.readFile("C:\\Backup\\GP2.EXE"), prefix.readFile("C:\\GP2\\GP2.EXE"));

    prefix.writeFile("C:\\GP2\\SHORT.DAT", 215, {{1, {1, 2, 3}}});
    // The old target is longer than the source, 1000 bytes against 215, so the copy has to drop
    // the rest. Its mode is changed as well, because a replaced file must keep its own.
    prefix.writeFile("C:\\Backup\\Old.dat", 1000, {{1, Bytes(1000, 0x55)}});
    fs::permissions(c + "/Backup/Old.dat",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_TRUE(platform::copyFile("C:\\GP2\\SHORT.DAT", "c:\\backup\\OLD.DAT"));
    EXPECT_EQ(prefix.readFile("C:\\Backup\\Old.dat"), prefix.readFile("C:\\GP2\\SHORT.DAT"));
    EXPECT_EQ(fs::status(c + "/Backup/Old.dat").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(listing(c + "/Backup"), std::set<std::string>({c + "/Backup/GP2.EXE", c + "/Backup/Old.dat"}));
}

// The link itself must survive: the copy goes to REAL.DAT, which shrinks from 10 bytes to 3.
TEST_F(FilesTest, CopyOverALinkReplacesTheFileItNames) {
    prefix.writeFile("C:\\GP2\\SHORT.DAT", 3, {{1, {1, 2, 3}}});
    prefix.writeFile("C:\\GP2\\REAL.DAT", 10);
    fs::create_symlink("REAL.DAT", c + "/GP2/LINK.DAT");
    EXPECT_TRUE(platform::copyFile("C:\\GP2\\SHORT.DAT", "C:\\GP2\\LINK.DAT"));
    EXPECT_TRUE(fs::is_symlink(c + "/GP2/LINK.DAT"));
    EXPECT_EQ(prefix.readFile("C:\\GP2\\REAL.DAT"), Bytes({1, 2, 3}));
}

// The source is bad in some rows and the target in others. TARGET.DAT must keep its content when
// the source can't be read, so the target may not be emptied before the source is known to be
// good. A folder as target is refused and not copied into, and the dangling link may not bring
// GONE.DAT into being.
TEST_F(FilesTest, CopyFailsWithoutTouchingAnything) {
    prefix.writeFile("C:\\GP2\\GP2.EXE", 215, {{1, {1}}});
    prefix.writeFile("C:\\GP2\\TARGET.DAT", 10, {{1, {9}}});
    prefix.writeFile("C:\\GP2\\READONLY.DAT", 10, {{1, {8}}});
    fs::permissions(c + "/GP2/READONLY.DAT", fs::perms::owner_read);
    fs::create_directories(c + "/GP2/Folder");
    fs::create_symlink("GONE.DAT", c + "/GP2/DANGLING.DAT");
    const std::set<std::string> before = listing(prefix.folder());
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\GP2\\MISSING.DAT", "C:\\GP2\\TARGET.DAT"},
        {"C:\\GP2\\GP2.EXE", "C:\\NOFOLDER\\GP2.EXE"},
        {"C:\\GP2\\GP2.EXE", "C:\\GP2\\Folder"},
        {"C:\\GP2\\Folder", "C:\\GP2\\TARGET.DAT"},
        {"C:\\GP2\\GP2.EXE", "C:\\GP2\\READONLY.DAT"},
        {"C:\\GP2\\GP2.EXE", "C:\\GP2\\DANGLING.DAT"},
        {"C:\\GP2\\GP2.EXE", "Q:\\GP2.EXE"},
        {"", "C:\\GP2\\TARGET.DAT"},
        {"C:\\GP2\\GP2.EXE", ""},
    };
    for (const auto& [source, target] : cases)
        EXPECT_FALSE(platform::copyFile(source, target)) << source << " -> " << target;
    EXPECT_EQ(listing(prefix.folder()), before);
    EXPECT_EQ(prefix.readFile("C:\\GP2\\TARGET.DAT")->at(0), 9);
    EXPECT_EQ(prefix.readFile("C:\\GP2\\READONLY.DAT")->at(0), 8);
    EXPECT_TRUE(fs::is_symlink(c + "/GP2/DANGLING.DAT"));
}

// Opening the target with truncation would empty the source before it was read. The spellings
// cover case, doubled and forward slashes, dot parts, a linked folder and a hard link, so
// comparing paths as text is not enough to notice that both are one file.
TEST_F(FilesTest, CopyOntoItselfByAnySpellingKeepsTheFile) {
    prefix.writeFile("C:\\GP2\\GP2.EXE", 5702937, {{1284541, {0x34, 0x12}}});
    fs::create_symlink(c + "/GP2", c + "/Alias");
    fs::create_hard_link(c + "/GP2/GP2.EXE", c + "/GP2/HARD.EXE");
    const std::optional<Bytes> original = prefix.readFile("C:\\GP2\\GP2.EXE");
    for (const char* target :
         {"C:\\GP2\\GP2.EXE", "c:\\gp2\\gp2.exe", "C:\\\\GP2\\\\GP2.EXE", "C:/GP2/GP2.EXE",
          "C:\\GP2\\..\\GP2\\.\\GP2.EXE", "C:\\ALIAS\\GP2.EXE", "C:\\GP2\\HARD.EXE"}) {
        EXPECT_TRUE(platform::copyFile("C:\\GP2\\GP2.EXE", target)) << target;
        EXPECT_EQ(prefix.readFile("C:\\GP2\\GP2.EXE"), original) << target;
    }
    // Still 2, so the copy did not put a new file under either name.
    EXPECT_EQ(fs::hard_link_count(c + "/GP2/GP2.EXE"), 2u);
}

TEST_F(FilesTest, AnOpenThatFailsAfterCreatingTheFileLeavesNothing) {
    // 0666 without 0222 is 0444. The open has to report failure here, and the listing shows that
    // the file it created is gone again.
    const mode_t old = umask(0222); // a new file would grant no write
    const bool opened = File::openReadWrite("C:\\GP2\\NEW.DAT").has_value();
    umask(old);
    EXPECT_FALSE(opened);
    EXPECT_EQ(listing(c), std::set<std::string>({c + "/GP2"}));
}

namespace {

// One row of the table for WholeFileTest. The arrange function runs before the write and may
// create files, install a fault or hold a temporary; afterwards the old content must still be
// there whenever written is false.
struct WholeFile {
    const char* name;
    std::function<void(const std::string& folder)> arrange; // the folder is C:\GP2 on the host
    bool written;
    std::set<std::string> left; // names in the folder afterwards, but for SNAP.BMP itself
};

// Found by GoogleTest through overload lookup, so a failing row is shown by its name.
void PrintTo(const WholeFile& c, std::ostream* out) {
    *out << c.name;
}

// The temporaries of another running instance, held while a case writes.
std::vector<std::unique_ptr<testing_support::LiveTemporary>> liveTemporaries;

// A fault that refuses the first new file the write makes (its unnamed file) with an error number.
platform::FileFault refusingFirstNewFile(int error) {
    // The counter lives in the lambda, hence mutable, and starts at 0 for each fault made. It only
    // advances on create steps: the first is refused, while a second, such as the one for a named
    // temporary, goes through. Returning 0 means no fault.
    return [error, creates = 0](platform::FileStep step, const std::string&) mutable {
        return step == platform::FileStep::create && creates++ == 0 ? error : 0;
    };
}

const WholeFile wholeFiles[] = {
    {"a new file", [](const std::string&) {}, true, {}},
    {"over an old file",
     [](const std::string& f) { std::ofstream(f + "/SNAP.BMP") << "old content"; },
     true,
     {}},
    {"where the file system has no unnamed files",
     [](const std::string& f) {
         std::ofstream(f + "/SNAP.BMP") << "old content";
         // Only the attempt at an unnamed file is refused, so the write has to succeed by way of a
         // named temporary.
         platform::setFileFault(refusingFirstNewFile(EOPNOTSUPP));
     },
     true,
     {}},
    {"over the temporaries that nobody holds, keeping a live one's and every other name",
     [](const std::string& f) {
         std::ofstream(f + "/SNAP.BMP") << "old content";
         // Matches the pattern of a temporary, with 16 lowercase hexadecimal digits, and nobody
         // holds it, so the write is expected to clear it away.
         std::ofstream(f + "/.velkaro-0123456789abcdef.tmp") << "stale";
         liveTemporaries.push_back(
             std::make_unique<testing_support::LiveTemporary>(f + "/.velkaro-fedcba9876543210.tmp"));
         // This name, the one with uppercase digits and the folder must all survive: only regular
         // files of the exact pattern may be removed.
         std::ofstream(f + "/.SNAP.BMP.999999999-0.part") << "a name of the user's";
         std::ofstream(f + "/.velkaro-0123456789ABCDEF.tmp") << "not of the pattern";
         fs::create_directory(f + "/.velkaro-aaaaaaaaaaaaaaaa.tmp");
     },
     true,
     {".velkaro-fedcba9876543210.tmp", ".SNAP.BMP.999999999-0.part", ".velkaro-0123456789ABCDEF.tmp",
      ".velkaro-aaaaaaaaaaaaaaaa.tmp"}},
    {"in place where the folder takes no new file",
     [](const std::string& f) {
         // 38 characters against the 15 of the new content, so writing in place must also cut off
         // the rest of the old text.
         std::ofstream(f + "/SNAP.BMP") << "an old content longer than the new one";
         platform::setFileFault(refusingFirstNewFile(EACCES));
     },
     true,
     {}},
    {"never in place when the disk has no inode or space left for the new file",
     [](const std::string& f) {
         std::ofstream(f + "/SNAP.BMP") << "old content";
         // Unlike a refused permission, a full disk must not lead to writing in place, where
         // running out of space halfway would destroy the old content.
         platform::setFileFault(refusingFirstNewFile(ENOSPC));
     },
     false,
     {}},
    {"never in place when a quota is reached",
     [](const std::string& f) {
         std::ofstream(f + "/SNAP.BMP") << "old content";
         platform::setFileFault(refusingFirstNewFile(EDQUOT));
     },
     false,
     {}},
    {"never in place when the folder's device fails",
     [](const std::string& f) {
         std::ofstream(f + "/SNAP.BMP") << "old content";
         platform::setFileFault(refusingFirstNewFile(EIO));
     },
     false,
     {}},
    {"in place where the folder takes no new file, failing before a byte when the disk is full",
     [](const std::string& f) {
         std::ofstream(f + "/SNAP.BMP") << "old content";
         // Refuses each new file, not just the first, which leaves writing in place as the only
         // way. The refused reserve step then has to end the attempt while the old content is
         // still whole.
         platform::setFileFault([](platform::FileStep step, const std::string&) {
             return step == platform::FileStep::create    ? EACCES
                    : step == platform::FileStep::reserve ? ENOSPC
                                                          : 0;
         });
     },
     false,
     {}},
    {"where the file system has neither unnamed files nor room for a named one",
     [](const std::string& f) {
         std::ofstream(f + "/SNAP.BMP") << "old content";
         platform::setFileFault([creates = 0](platform::FileStep step, const std::string&) mutable {
             // The first attempt says that unnamed files are not supported, the second that there
             // is no room. The later error decides, so the old file is left alone.
             return step == platform::FileStep::create ? (creates++ == 0 ? EOPNOTSUPP : ENOSPC) : 0;
         });
     },
     false,
     {}},
    {"a new file where the folder takes no new file",
     [](const std::string&) { platform::setFileFault(refusingFirstNewFile(EACCES)); },
     false,
     {}},
    {"over a read-only file",
     [](const std::string& f) {
         std::ofstream(f + "/SNAP.BMP") << "old content";
         // The folder would still allow the file to be replaced by a new one, as that takes no
         // write permission on the file itself. The write is refused nevertheless.
         fs::permissions(f + "/SNAP.BMP", fs::perms::owner_read);
     },
     false,
     {}},
};

// Builds on FilesTest so that each row also gets its prefix, the C:\GP2 folder and the check for
// open descriptors.
class WholeFileTest : public FilesTest, public ::testing::WithParamInterface<WholeFile> {};

} // namespace

TEST_P(WholeFileTest, IsWrittenWholeOrNotAtAllAndLeavesNoTemporary) {
    const std::string folder = c + "/GP2";
    GetParam().arrange(folder);
    // Read after arrange(), which makes the old file. Where there is none this is no value, so a
    // failed write must not leave a new SNAP.BMP either.
    const std::optional<Bytes> before = prefix.readFile("C:\\GP2\\SNAP.BMP");
    const QByteArray content("the new content");
    const bool written = platform::writeWholeFile("c:\\gp2\\SNAP.BMP", content);
    // The fault and the held temporaries outlive the row that set them up, so both are dropped
    // right after the write. The checks and the next row then run without them.
    platform::setFileFault({});
    liveTemporaries.clear();

    EXPECT_EQ(written, GetParam().written);
    EXPECT_EQ(prefix.readFile("C:\\GP2\\SNAP.BMP"),
              written ? std::optional<Bytes>(Bytes(content.begin(), content.end())) : before);
    std::set<std::string> left;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.path().filename() != "SNAP.BMP")
            left.insert(entry.path().filename().string());
    // A held temporary is still expected here although it was let go above: releasing it does not
    // remove the file.
    EXPECT_EQ(left, GetParam().left);
}

INSTANTIATE_TEST_SUITE_P(Files, WholeFileTest, ::testing::ValuesIn(wholeFiles));

// The old file has 0600 and must keep it, while 0666 under the mask 027 gives a new file 0640. As
// the two differ, a replacement that took the mode of a new file would be noticed.
TEST_F(FilesTest, AWholeFileTakesTheModeOfTheFileItReplacesOrThatOfANewFile) {
    prefix.writeFile("C:\\GP2\\KEPT.BMP", 3);
    fs::permissions(c + "/GP2/KEPT.BMP", fs::perms::owner_read | fs::perms::owner_write);
    const mode_t old = umask(027);
    EXPECT_TRUE(platform::writeWholeFile("C:\\GP2\\KEPT.BMP", "new"));
    EXPECT_TRUE(platform::writeWholeFile("C:\\GP2\\NEW.BMP", "new"));
    umask(old);
    EXPECT_EQ(fs::status(c + "/GP2/KEPT.BMP").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(c + "/GP2/NEW.BMP").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// A name near the longest a folder takes: its temporary must not be longer, or the file would be
// rewritten in place, and a crash then would tear it. The old file, held open, shows that its bytes were
// never touched: the new content came as a new file.
TEST_F(FilesTest, AWholeFileWithALongNameIsReplacedNeverWrittenInPlace) {
    // 246 characters and the extension make 250, where Linux file systems commonly allow 255
    // bytes. A temporary named by adding a longer suffix to this name would not fit.
    const std::string name = std::string(246, 'p') + ".PCX";
    const std::string host = c + "/GP2/" + name;
    // The first round may use an unnamed file, the second is forced to a named temporary, since
    // either way could fall back to writing in place.
    for (const bool unnamed : {true, false}) {
        std::ofstream(host) << "old content";
        // The descriptor stays with the old file even when its name passes to a new one. Content
        // written in place would be visible through it.
        const int old = ::open(host.c_str(), O_RDONLY | O_CLOEXEC);
        if (!unnamed)
            platform::setFileFault(refusingFirstNewFile(EOPNOTSUPP));
        const bool written = platform::writeWholeFile(QString::fromStdString("C:\\GP2\\" + name), "new");
        platform::setFileFault({});

        EXPECT_TRUE(written) << unnamed;
        // The buffer is zeroed, so the 11 bytes of "old content" are followed by a terminator and
        // can be compared as a string.
        char held[32] = {};
        EXPECT_EQ(::pread(old, held, sizeof held, 0), 11);
        EXPECT_STREQ(held, "old content") << unnamed;
        ::close(old);
        EXPECT_EQ(prefix.readFile(QString::fromStdString("C:\\GP2\\" + name)), Bytes({'n', 'e', 'w'}));
        EXPECT_EQ(listing(c + "/GP2"), std::set<std::string>({host})) << unnamed;
    }
}
