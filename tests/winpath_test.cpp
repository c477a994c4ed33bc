/*
 * Translates paths in both directions between Windows spelling and the host, and compares the
 * results with a temporary Wine prefix. The platform calls take no prefix argument: they work on
 * process-wide state, namely the WINEPREFIX variable that WinePrefix sets and the current folder
 * that WorkingFolder changes. A test arranges files and drive links through the fixture's prefix,
 * then compares the returned text or the absence of a result. The closing test checks that the
 * prefix helper puts the environment back.
 */
#include "platform/winpath.h"
#include "tests/support/prefix.h"
#include "tests/support/printers.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace fs = std::filesystem;
using testing_support::WinePrefix;

namespace {

// Works in another folder for the span of a test.
class WorkingFolder {
  public:
    // The initialiser saves the old folder before the body changes it. If the change throws, the
    // destructor does not run, and there is nothing to restore.
    explicit WorkingFolder(const std::string& folder) : old_(fs::current_path()) { fs::current_path(folder); }
    // As a local of the test body, the guard is destroyed before the fixture's prefix, so the
    // process has left the prefix by the time its folder is removed.
    ~WorkingFolder() { fs::current_path(old_); }

  private:
    fs::path old_;
};

// The Windows spelling of a host path on the default Z: drive.
QString onZ(const std::string& host) {
    // The leading slash becomes the backslash after the drive: /tmp/x gives Z:\tmp\x.
    return "Z:" + QString::fromStdString(host).replace('/', '\\');
}

// Turns drives into pairs that can be compared with ==. The order is kept, so the expectations fix
// the order of the drives too.
std::vector<std::pair<char, std::string>> letters(const std::vector<platform::Drive>& drives) {
    std::vector<std::pair<char, std::string>> result;
    for (const platform::Drive& drive : drives)
        result.emplace_back(drive.letter, drive.root);
    return result;
}

struct WinPathTest : ::testing::Test {
    WinePrefix prefix;
    // Initialised from prefix, so it must stay declared after it.
    const std::string c = prefix.driveC();

    void SetUp() override {
        // The two names in Data differ only in case, which gives a lookup two candidates to choose
        // from.
        for (const char* file : {"GP2/gp2.exe", "Data/B.dat", "Data/b.DAT", "écurie/x"})
            prefix.writeFile(QString("C:\\") + file, 0);
        fs::create_directories(c + "/GP2/Cars");
    }
};

} // namespace

TEST_F(WinPathTest, MatchesNamesWithoutRegardToCase) {
    // Expected values are relative to the root of C:, so an empty one is the root without a
    // trailing slash. A ".." cancels the name before it even when that folder is absent, and stops
    // at the root. After the first missing name the rest stays as written: C:\New\GP2\GP2.EXE
    // keeps its capitals. For b.dat, B.dat comes first because 'B' (0x42) sorts before 'b' (0x62).
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\GP2\\gp2.exe", "/GP2/gp2.exe"},
        {"c:\\gp2\\GP2.EXE", "/GP2/gp2.exe"},
        {"C:\\\\GP2\\\\\\gp2.exe", "/GP2/gp2.exe"},
        {"C:/gp2/gp2.exe", "/GP2/gp2.exe"},
        {"C:\\gp2/cars\\", "/GP2/Cars"},
        {"C:\\.\\GP2\\.\\gp2.exe", "/GP2/gp2.exe"},
        {"C:\\GP2\\Cars\\..\\gp2.exe", "/GP2/gp2.exe"},
        {"C:\\absent\\..\\gp2\\GP2.EXE", "/GP2/gp2.exe"},
        {"C:\\..\\..\\gp2", "/GP2"},
        {"C:\\GP2\\..\\..", ""},
        {"C:\\", ""},
        {"C:\\data\\b.dat", "/Data/B.dat"},   // no exact name: the first in byte order
        {"C:\\DATA\\b.DAT", "/Data/b.DAT"},   // the exact name wins
        {"C:\\ÉCURIE\\X", "/écurie/x"},       // beyond ASCII
        {"C:\\gp2\\New.dat", "/GP2/New.dat"}, // missing: kept as written
        {"C:\\New\\GP2\\GP2.EXE", "/New/GP2/GP2.EXE"},
        {"C:\\gp2\\gp2.exe\\inside", "/GP2/gp2.exe/inside"},
    };
    for (const auto& [windows, host] : cases)
        EXPECT_EQ(platform::hostPath(windows), c + host) << windows;
}

TEST_F(WinPathTest, NamesNothingForAnEmptyPathOrUnknownDrive) {
    // An embedded null character would end the name early in a C call, making the last path mean
    // gp2.exe itself; it has to be refused instead.
    for (const QString& windows : {QString(), QString("Q:\\GP2"), QString("q:"), QString("D:\\"),
                                   QString("C:\\GP2\\gp2.exe") + QChar(0) + "x"})
        EXPECT_EQ(platform::hostPath(windows), std::nullopt) << windows.toStdString();
}

TEST_F(WinPathTest, DrivesAreTheLetterLinksOfThePrefix) {
    fs::create_directories(prefix.folder() + "/drive_d");
    prefix.link("d:", "../drive_d");                            // relative: from the dosdevices folder
    prefix.link("E:", prefix.driveC());                         // upper case letter
    prefix.link("c::", "/dev/null");                            // raw device
    prefix.link("ff:", prefix.driveC());                        // not a letter and a colon
    prefix.link("1:", prefix.driveC());                         // not a letter
    fs::create_directories(prefix.folder() + "/dosdevices/g:"); // not a link
    const std::string dosdevices = prefix.folder() + "/dosdevices";
    // Letters come out in lower case and sorted. A relative target is appended to the dosdevices
    // folder without being tidied, so the ".." stays in the root.
    const std::vector<std::pair<char, std::string>> expected = {
        {'c', c}, {'d', dosdevices + "/../drive_d"}, {'e', c}, {'z', "/"}};
    EXPECT_EQ(letters(platform::drives()), expected);

    prefix.writeFile("D:\\Inside.dat", 3);
    // Compared as files rather than as text, because the root of D: still contains "..".
    EXPECT_TRUE(
        fs::equivalent(*platform::hostPath("d:\\inside.DAT"), prefix.folder() + "/drive_d/Inside.dat"));
    EXPECT_EQ(platform::hostPath("E:\\GP2\\GP2.EXE"), c + "/GP2/gp2.exe");
}

TEST_F(WinPathTest, LowerCaseLinkWinsOverItsUpperCaseTwin) {
    // With both d: and D: present, one entry must remain and point to this folder, not to C:.
    const std::string other = prefix.addDrive('d');
    prefix.link("D:", c);
    prefix.link("E:", other);
    const std::vector<std::pair<char, std::string>> expected = {
        {'c', c}, {'d', other}, {'e', other}, {'z', "/"}};
    EXPECT_EQ(letters(platform::drives()), expected);
}

TEST_F(WinPathTest, DrivesAreReadAfreshAtEachCall) {
    EXPECT_EQ(platform::hostPath("D:\\"), std::nullopt);
    const std::string d = prefix.addDrive('d');
    EXPECT_EQ(platform::hostPath("D:\\"), d);
    // Removes only the link; the folder behind it stays, yet the drive must be gone.
    fs::remove(prefix.folder() + "/dosdevices/d:");
    EXPECT_EQ(platform::hostPath("D:\\"), std::nullopt);
}

TEST_F(WinPathTest, ZIsTheHostRootUnlessThePrefixSaysOtherwise) {
    EXPECT_EQ(platform::hostPath("Z:\\"), "/");
    EXPECT_EQ(platform::hostPath(onZ(c).toUpper() + "\\gp2"), c + "/GP2");
    EXPECT_EQ(platform::windowsPath("/"), "Z:\\");

    // With Z: moved to another folder, no drive covers the host root any more.
    const std::string z = prefix.addDrive('z');
    EXPECT_EQ(platform::hostPath("Z:\\"), z);
    EXPECT_EQ(platform::windowsPath("/"), std::nullopt);
}

TEST_F(WinPathTest, AnUnavailableDriveStillNamesPaths) {
    // The link's target does not exist, so there is nothing to match case against and the names
    // pass through unchanged in both directions.
    prefix.link("m:", prefix.folder() + "/gone");
    EXPECT_EQ(platform::hostPath("M:\\GP2\\GP2.EXE"), prefix.folder() + "/gone/GP2/GP2.EXE");
    EXPECT_EQ(platform::windowsPath(prefix.folder() + "/gone/GP2"), "M:\\GP2");
}

TEST_F(WinPathTest, RelativePathsStartAtTheCurrentFolder) {
    const std::string d = prefix.addDrive('d');
    // The folder lies under both Z: and C:; the deeper root, C:, names it.
    WorkingFolder here(c + "/GP2");
    EXPECT_EQ(platform::currentFolder(), "C:\\GP2");
    const std::pair<const char*, std::string> cases[] = {
        {"gp2.exe", c + "/GP2/gp2.exe"},
        {"CARS", c + "/GP2/Cars"},
        {".", c + "/GP2"},
        {"..\\data\\b.dat", c + "/Data/B.dat"},
        {"..\\..\\..", c},
        {"\\data", c + "/Data"}, // the current drive's root
        {"/data", c + "/Data"},
        {"C:GP2.EXE", c + "/GP2/gp2.exe"}, // the current folder of its drive
        {"D:inside", d + "/inside"},       // another drive: from its root
    };
    for (const auto& [windows, host] : cases)
        EXPECT_EQ(platform::hostPath(windows), host) << windows;
}

TEST_F(WinPathTest, ACurrentFolderOutsideTheDrivesLeavesRelativePathsUnnamed) {
    // Moves Z: off the host root, so the prefix folder lies on no drive. A path starting with a
    // backslash needs the current drive and fails too, while C:GP2 brings its own drive and starts
    // at its root.
    prefix.addDrive('z');
    WorkingFolder here(prefix.folder());
    EXPECT_EQ(platform::currentFolder(), "");
    EXPECT_EQ(platform::hostPath("gp2.exe"), std::nullopt);
    EXPECT_EQ(platform::hostPath("\\GP2"), std::nullopt);
    EXPECT_EQ(platform::hostPath("C:GP2"), c + "/GP2");
}

TEST_F(WinPathTest, CurrentFolderIsNormallyOnZ) {
    WorkingFolder here(prefix.folder());
    EXPECT_EQ(platform::currentFolder(), onZ(prefix.folder()));
}

TEST_F(WinPathTest, NamesHostFoldersOnTheirDrive) {
    // Links are resolved before a drive is chosen, so a path through this one is named by its
    // target.
    fs::create_symlink(c + "/GP2", prefix.folder() + "/shortcut");
    const std::pair<std::string, const char*> cases[] = {
        {c, "C:\\"},
        {c + "/", "C:\\"},
        {c + "/GP2", "C:\\GP2"},
        {c + "//GP2/", "C:\\GP2"},
        {c + "/GP2/Cars", "C:\\GP2\\Cars"},
        {c + "/GP2/./Cars/..", "C:\\GP2"},
        {c + "/écurie", "C:\\écurie"},
        {c + "/New/Folder", "C:\\New\\Folder"}, // missing: by its text
        {prefix.folder() + "/shortcut/Cars", "C:\\GP2\\Cars"},
        {prefix.folder() + "/dosdevices/c:", "C:\\"},
    };
    for (const auto& [host, windows] : cases)
        EXPECT_EQ(platform::windowsPath(host), windows) << host;
}

TEST_F(WinPathTest, TheDriveWithTheLongestRootWins) {
    prefix.link("d:", c + "/GP2");
    EXPECT_EQ(platform::windowsPath(c + "/GP2/Cars"), "D:\\Cars");
    EXPECT_EQ(platform::windowsPath(c + "/GP2"), "D:\\");
    EXPECT_EQ(platform::windowsPath(c + "/Data"), "C:\\Data");
    // A root must match whole names: GP2x starts with the text of D:'s root but is not inside it.
    EXPECT_EQ(platform::windowsPath(c + "/GP2x"), "C:\\GP2x");
}

TEST_F(WinPathTest, NamesThatWindowsCannotSpellGiveNothing) {
    // A backslash would read as a separator in Windows, and the byte 0xff is not valid UTF-8.
    fs::create_directories(c + "/a\\b/inner");
    fs::create_directories(c + "/bad\xff");
    for (const std::string& host : {c + "/a\\b", c + "/a\\b/inner", c + "/bad\xff"})
        EXPECT_EQ(platform::windowsPath(host), std::nullopt) << host;
    // Nor is such a name taken for a Windows name, not even for the replacement character.
    std::ofstream(c + "/Data/\xff").put('x');
    // These bytes are U+FFFD, which a lossy decoding of the file named 0xff would also yield. The
    // result must keep the requested name, not find that file.
    EXPECT_EQ(platform::hostPath("C:\\Data\\\xef\xbf\xbd"), c + "/Data/\xef\xbf\xbd");
}

TEST_F(WinPathTest, WindowsPathsOfFoldersLeadBackToThem) {
    // The text can be compared exactly because each folder is given in its own spelling on disk.
    for (const std::string& host : {c, c + "/GP2/Cars", c + "/écurie", prefix.folder()}) {
        const std::optional<QString> windows = platform::windowsPath(host);
        ASSERT_TRUE(windows) << host;
        EXPECT_EQ(platform::hostPath(*windows), host);
    }
}

TEST(WinePrefixFixture, RestoresTheEnvironmentAndRemovesItsFolder) {
    setenv("WINEPREFIX", "/before", 1);
    std::string folder;
    {
        // The inner scope ends the prefix's life before the environment is checked.
        WinePrefix prefix;
        folder = prefix.folder();
        EXPECT_EQ(std::getenv("WINEPREFIX"), folder);
        prefix.writeFile("C:\\GP2\\GP2.EXE", 5702937, {{1284541, {0x34, 0x12}}});
        const std::optional<std::vector<uint8_t>> content = prefix.readFile("C:\\GP2\\GP2.EXE");
        ASSERT_TRUE(content);
        EXPECT_EQ(content->size(), 5702937u);
        // Patch positions count from 1, so position 1284541 is index 1284540.
        EXPECT_EQ((*content)[1284540], 0x34);
        EXPECT_EQ((*content)[1284541], 0x12);
    }
    EXPECT_STREQ(std::getenv("WINEPREFIX"), "/before");
    EXPECT_FALSE(fs::exists(folder));
    // A variable that was unset must be unset again, not left empty.
    unsetenv("WINEPREFIX");
    { WinePrefix prefix; }
    EXPECT_EQ(std::getenv("WINEPREFIX"), nullptr);
}
