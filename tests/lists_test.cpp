// The drive, directory and file lists over a test prefix.
#include "platform/dirlist.h"
#include "platform/drivelist.h"
#include "platform/filelist.h"
#include "platform/winpath.h"
#include "tests/support/editor.h"
#include "tests/support/prefix.h"
#include "tests/support/printers.h"

#include <QSignalSpy>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using platform::DirList;
using platform::DriveList;
using platform::EntryKind;
using platform::FileList;

namespace {

// Each test builds its own fixture, so it starts from a new prefix. The lists are locals of the
// test bodies, which means they are made after the prefix and go before it. Folders, files and
// drive links that a list should find at its start have to be made before that list is declared.
struct ListsTest : ::testing::Test {
    testing_support::WinePrefix prefix;

    // Makes the parents as well, and a folder that is already there is no failure, so tests may
    // name "C:\GP2\Cars" without making "C:\GP2" first.
    void folder(const QString& windowsPath) { fs::create_directories(prefix.host(windowsPath)); }
    void file(const QString& windowsPath) { prefix.writeFile(windowsPath, 0); }

    // Each entry as its indentation and text: "C:\", " GP2", "  Cars".
    static QStringList entries(const QListWidget& list) {
        // Serves both kinds of list. An item without a level gives an invalid QVariant, whose
        // toInt() is 0, so file names come out without indentation.
        QStringList texts;
        for (int row = 0; row < list.count(); ++row) {
            const QListWidgetItem* item = list.item(row);
            // The plus binds before the shift, so indentation and text go in as one string: level
            // 2 with "Cars" becomes "  Cars".
            texts << QString(item->data(DirList::levelRole).toInt(), u' ') + item->text();
        }
        return texts;
    }
    // The point is relative to the viewport, which is why the mouse events go to viewport() and
    // not to the list itself. The tests that click give the list a size and show it first, so that
    // its rows are laid out.
    static QPoint centre(QListWidget& list, int row) { return list.visualItemRect(list.item(row)).center(); }
    // Sent straight to the list: Qt's own double-click detection would pair clicks across tests.
    static void doubleclick(QListWidget& list, int row) {
        // Worked out once, before any event goes out. The double click can refill the list, after
        // which this row may hold another item or none at all.
        const QPoint at = centre(list, row);
        // The order in which Qt delivers a real double click: the second press arrives as the
        // double-click event, and each press has its release.
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                        QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
            // On a release no button is held any more, yet the event still names the left button
            // as the one that caused it.
            const bool down = type != QEvent::MouseButtonRelease;
            testing_support::sendmouse(list.viewport(), type, at, down ? Qt::LeftButton : Qt::NoButton,
                                       Qt::LeftButton);
        }
    }
};

} // namespace

TEST_F(ListsTest, DriveListShowsEachDriveWithItsRootAndStartsOnTheCurrentFolder) {
    // A drive whose folder does not exist; it is still expected in the list, with the path its
    // link names.
    prefix.link("m:", prefix.folder() + "/missing");
    prefix.link("c::", "/dev/null"); // a raw device, not a drive
    prefix.link("d:", "../drive_d"); // as Wine links its drives
    DriveList drives;
    QStringList shown;
    for (int row = 0; row < drives.count(); ++row)
        shown << drives.itemText(row);
    // The relative link of d: is expected as a full path, "c::" gives no row, and the rows stand
    // in the order of their letters although the links were made as m:, c::, d:.
    EXPECT_EQ(shown, QStringList({QString::fromStdString("c: [" + prefix.driveC() + "]"),
                                  QString::fromStdString("d: [" + prefix.folder() + "/drive_d]"),
                                  QString::fromStdString("m: [" + prefix.folder() + "/missing]"), "z: [/]"}));
    // The first two characters of the folder are its drive: "C:\GP2" would give "C:", in lower
    // case "c:".
    EXPECT_EQ(drives.drive(), platform::currentFolder().left(2).toLower());
}

TEST_F(ListsTest, DriveListReadsTheDrivesAfreshWhenItFills) {
    // Filled before the new drive exists and not refilled later, so its count stays one behind
    // that of the second list.
    const DriveList before;
    prefix.addDrive('d');
    const DriveList after;
    EXPECT_EQ(before.count() + 1, after.count());
    // Row 1, because d: sorts between c: and z:.
    EXPECT_EQ(after.itemText(1).left(4), "d: [");
}

TEST_F(ListsTest, DriveListRaisesItsChangeNestedAndOnlyOnARealChange) {
    DriveList drives;
    QStringList seen;
    // Connected after the list is built, so only later changes are recorded. The connection is
    // direct, so the lambda runs before the setter returns.
    QObject::connect(&drives, &DriveList::changed, [&] { seen << drives.drive(); });
    // Only the drive of a longer path counts here. The one recorded change also shows that the
    // list did not start on c:.
    ASSERT_EQ(drives.setDrive("C:\\GP2"), 0);
    EXPECT_EQ(seen, QStringList({"c:"})); // raised inside the setter
    EXPECT_EQ(drives.setDrive("c:"), 0);
    EXPECT_EQ(seen.size(), 1);
    // A drive that is not listed is refused with an error number, and the selection stays on c:
    // without a change being raised.
    EXPECT_EQ(drives.setDrive("q:"), platform::deviceUnavailable);
    EXPECT_EQ(drives.drive(), "c:");
    drives.setCurrentIndex(drives.count() - 1); // as a user's choice does
    EXPECT_EQ(seen, QStringList({"c:", "z:"}));
}

TEST_F(ListsTest, DirListShowsTheFoldersDownFromTheRootThenTheSubfolders) {
    // The mixed case tells the sort orders apart: by character code "Tracks" would come before
    // "cockpits", without regard to case it comes after. "ferrari" lies one level too deep,
    // "Other" beside the open folder, and GP2.EXE is a file, so none of them may show.
    folder("C:\\GP2\\Cars\\ferrari");
    folder("C:\\GP2\\cockpits");
    folder("C:\\GP2\\Tracks");
    folder("C:\\Other");
    file("C:\\GP2\\GP2.EXE");
    DirList dirs;
    ASSERT_EQ(dirs.setPath("c:\\gp2"), 0);
    EXPECT_EQ(dirs.path(), "C:\\GP2"); // names as on disk, the letter in upper case
    EXPECT_EQ(entries(dirs), QStringList({"C:\\", " GP2", "  Cars", "  cockpits", "  Tracks"}));
    // The open folder itself is the current row, not the first of its subfolders.
    EXPECT_EQ(dirs.currentRow(), 1);

    ASSERT_EQ(dirs.setPath("C:\\"), 0);
    EXPECT_EQ(dirs.path(), "C:\\");
    EXPECT_EQ(entries(dirs), QStringList({"C:\\", " GP2", " Other"}));
    // Doubled separators count as one and each name is matched without regard to case. After
    // "cars\Ferrari" the four ".." lead to Cars, GP2 and the root, and the fourth has nowhere left
    // to go.
    ASSERT_EQ(dirs.setPath("C:\\\\gp2\\CARS\\..\\cars\\Ferrari\\..\\..\\..\\.."), 0);
    EXPECT_EQ(dirs.path(), "C:\\"); // ".." stops at the root
}

TEST_F(ListsTest, DirListRaisesItsChangeNestedAndOnlyOnARealChange) {
    folder("C:\\GP2");
    DirList dirs;
    QStringList seen;
    QObject::connect(&dirs, &DirList::changed, [&] { seen << dirs.path(); });
    ASSERT_EQ(dirs.setPath("C:\\GP2"), 0);
    // Another case and a trailing separator still name the open folder, so the call succeeds and
    // raises nothing.
    ASSERT_EQ(dirs.setPath("c:\\gp2\\"), 0);
    EXPECT_EQ(seen, QStringList({"C:\\GP2"}));
}

TEST_F(ListsTest, DirListOnADriveAloneKeepsItsFolderOrOpensTheOtherDrivesRoot) {
    folder("C:\\GP2");
    prefix.addDrive('d');
    fs::create_directories(prefix.host("D:\\Games"));
    DirList dirs;
    ASSERT_EQ(dirs.setPath("D:\\Games"), 0);
    // Coming from D:, "c:" opens the root of C:. Given again while C:\GP2 is open, the same "c:"
    // leaves that folder as it is.
    ASSERT_EQ(dirs.setPath("c:"), 0);
    EXPECT_EQ(dirs.path(), "C:\\");
    ASSERT_EQ(dirs.setPath("C:\\GP2"), 0);
    ASSERT_EQ(dirs.setPath("c:"), 0);
    EXPECT_EQ(dirs.path(), "C:\\GP2");
}

TEST_F(ListsTest, DirListFailuresGiveTheirNumbersAndChangeNothing) {
    folder("C:\\GP2");
    file("C:\\GP2\\GP2.EXE");
    prefix.link("m:", prefix.folder() + "/missing");
    prefix.link("n:", prefix.driveC() + "/GP2/GP2.EXE");
    prefix.link("l:", prefix.folder() + "/loop");
    // A link to itself can't be resolved, which the system reports as a loop and not as a missing
    // file. That is why L: expects another number than M:.
    fs::create_symlink(prefix.folder() + "/loop", prefix.folder() + "/loop");
    // Trouble with the root of a drive and trouble below it give different numbers: a missing root
    // means an unavailable device, a missing folder on a working drive means a path not found.
    const struct {
        const char* path;
        int error;
    } cases[] = {
        {"M:\\", platform::deviceUnavailable},        // its root is missing
        {"n:", platform::deviceUnavailable},          // its root is a file
        {"Q:\\", platform::deviceUnavailable},        // no such drive
        {"L:\\", platform::pathFileAccessError},      // its root is a link loop
        {"C:\\Nowhere", platform::pathNotFound},      //
        {"C:\\GP2\\GP2.exe", platform::pathNotFound}, // a file
        {"GP2", platform::pathNotFound},              // no drive
        {"", platform::pathNotFound},
    };
    DirList dirs;
    ASSERT_EQ(dirs.setPath("C:\\GP2"), 0);
    // Made after the successful move, so that its count covers the failing calls alone.
    QSignalSpy changes(&dirs, &DirList::changed);
    // All rows run on the same list, so each failure must also leave it fit for the next.
    for (const auto& c : cases) {
        EXPECT_EQ(dirs.setPath(c.path), c.error) << c.path;
        EXPECT_EQ(dirs.path(), "C:\\GP2");
    }
    EXPECT_EQ(entries(dirs), QStringList({"C:\\", " GP2"}));
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(ListsTest, DirListLeavesOutWhatAWindowsPathCannotName) {
    folder("C:\\GP2");
    // On the host a backslash is an ordinary character, so this is one folder. In a Windows path
    // the same name would read as two.
    fs::create_directories(prefix.driveC() + "/back\\slash");
    // The byte 0xff can't occur in UTF-8, so the name has no faithful form as text.
    fs::create_directories(prefix.driveC() + "/bad\xff");
    // This link leads nowhere and is left out, while the next one leads to a real folder and is
    // listed under its own name.
    fs::create_symlink(prefix.driveC() + "/self", prefix.driveC() + "/self");
    fs::create_symlink(prefix.driveC() + "/GP2", prefix.driveC() + "/linked");
    DirList dirs;
    ASSERT_EQ(dirs.setPath("C:\\"), 0);
    EXPECT_EQ(entries(dirs), QStringList({"C:\\", " GP2", " linked"}));
}

// The type that a directory entry gives is taken as it stands; a link is followed to what it names.
TEST_F(ListsTest, AFolderListsEachEntryAsWhatItIsAndEachLinkAsWhatItPointsAt) {
    const std::string at = prefix.driveC() + "/Mixed";
    fs::create_directories(at);
    // Gives back a maker that keeps only the pointer, which is enough because the targets are
    // string literals. They are relative, so they resolve inside the folder that holds the link.
    const auto linkTo = [](const char* target) {
        return [target](const std::string& entry) { fs::create_symlink(target, entry); };
    };
    // An entry without a kind must appear in neither list. Links may be made before their targets,
    // as "LinkToLink" is before "ToFolder", because nothing is read until the loop is done.
    const struct {
        const char* name;
        std::function<void(const std::string&)> make;
        std::optional<EntryKind> listedAs;
    } entries[] = {
        // in the order listed
        {"dangling", linkTo("missing"), std::nullopt},
        {"LinkToLink", linkTo("ToFolder"), EntryKind::folder},
        {"loop", linkTo("loop"), std::nullopt},
        {"pipe", [](const std::string& entry) { ASSERT_EQ(mkfifo(entry.c_str(), 0666), 0); }, std::nullopt},
        {"Plain", [](const std::string& entry) { fs::create_directory(entry); }, EntryKind::folder},
        {"plain.txt", [](const std::string& entry) { std::ofstream{entry}; }, EntryKind::file},
        {"tofile.txt", linkTo("plain.txt"), EntryKind::file},
        {"ToFolder", linkTo("Plain"), EntryKind::folder},
    };
    QStringList folders, files;
    for (const auto& entry : entries) {
        entry.make(at + '/' + entry.name);
        // The expected lists fill in table order, so the comparison checks the sorting as well:
        // "LinkToLink", "Plain", "ToFolder" for the folders.
        if (entry.listedAs)
            (*entry.listedAs == EntryKind::folder ? folders : files) << entry.name;
    }
    EXPECT_EQ(platform::readFolder(at, EntryKind::folder), folders);
    EXPECT_EQ(platform::readFolder(at, EntryKind::file), files);
}

TEST_F(ListsTest, DirListOpensOnADoubleClickAndOnlyHighlightsOnASingleOne) {
    folder("C:\\GP2\\Cars");
    folder("C:\\Other");
    DirList dirs;
    dirs.resize(200, 300);
    dirs.show();
    ASSERT_EQ(dirs.setPath("C:\\"), 0);
    QSignalSpy changes(&dirs, &DirList::changed);
    // With the root open the rows are "C:\", "GP2" and "Other", so row 1 is GP2.
    QTest::mouseClick(dirs.viewport(), Qt::LeftButton, {}, centre(dirs, 1));
    EXPECT_EQ(dirs.path(), "C:\\");
    EXPECT_EQ(dirs.currentRow(), 1);
    EXPECT_EQ(changes.count(), 0);
    doubleclick(dirs, 1);
    EXPECT_EQ(dirs.path(), "C:\\GP2");
    EXPECT_EQ(changes.count(), 1);
    doubleclick(dirs, 0); // back up to the root
    EXPECT_EQ(dirs.path(), "C:\\");
    // Back at the root, row 2 is "Other". Selecting it moves nowhere; the Return key then opens it
    // as a double click would.
    dirs.setCurrentRow(2);
    QTest::keyClick(&dirs, Qt::Key_Return);
    EXPECT_EQ(dirs.path(), "C:\\Other");
}

TEST_F(ListsTest, DirListShowsWhatItCanWhenFoldersVanish) {
    folder("C:\\GP2\\Cars");
    folder("C:\\GP2\\Tracks");
    DirList dirs;
    dirs.resize(200, 300);
    dirs.show();
    ASSERT_EQ(dirs.setPath("C:\\GP2"), 0);
    fs::remove(prefix.host("C:\\GP2\\Cars"));
    // Row 2 is "Cars", which is gone from the disk but still in the list. The move fails, the path
    // stays, and the list is read again without the lost folder.
    doubleclick(dirs, 2);
    EXPECT_EQ(dirs.path(), "C:\\GP2");
    EXPECT_EQ(entries(dirs), QStringList({"C:\\", " GP2", "  Tracks"}));

    fs::remove_all(prefix.host("C:\\GP2"));
    // Row 2 is now "Tracks", and its parent has gone too. The path still holds, and the open
    // folder keeps its row with nothing below it.
    doubleclick(dirs, 2);
    EXPECT_EQ(dirs.path(), "C:\\GP2");
    EXPECT_EQ(entries(dirs), QStringList({"C:\\", " GP2"}));
}

TEST_F(ListsTest, DirListRefusesAFolderThatCannotBeRead) {
    // The permission bits don't hold root back, so the refusal could not be seen.
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every folder";
    folder("C:\\Locked");
    fs::permissions(prefix.host("C:\\Locked"), fs::perms::none);
    DirList dirs;
    // EXPECT and not ASSERT, so that a failure still reaches the next line, which makes the folder
    // accessible again.
    EXPECT_EQ(dirs.setPath("C:\\Locked"), platform::pathFileAccessError);
    fs::permissions(prefix.host("C:\\Locked"), fs::perms::owner_all);
}

TEST(FilePattern, MatchesAnyOfItsPatternsWithoutRegardToCase) {
    // A pattern must cover the whole name. "*" may stand for nothing, so ".vlk" fits "*.vlk",
    // while "?" needs exactly one character, so "a12.pcx" fails "a?.pcx". Spaces around a pattern
    // don't count, and an empty pattern matches nothing.
    const struct {
        const char* name;
        const char* patterns;
        bool matches;
    } cases[] = {
        {"cockpit.bmp", "*.bmp;*.jpg;*.gif", true},
        {"COCKPIT.JPG", "*.bmp;*.jpg;*.gif", true},
        {"a.Gif", "*.bmp;*.jpg;*.gif", true},
        {"cockpit.pcx", "*.bmp;*.jpg;*.gif", false},
        {"cockpit.bmp.txt", "*.bmp", false},
        {"bmp", "*.bmp", false},
        {".vlk", "*.vlk", true},
        {"layout.vlk", "*.vlk", true},
        {"a1.pcx", "a?.pcx", true},
        {"a12.pcx", "a?.pcx", false},
        {"x.jpg", " *.bmp ; *.jpg ", true},
        {"a.b.bmp", "*.b*.bmp", true},
        {"ab.bmp", "*b*.bmp?", false},
        {"mp", "*.bmp", false},
        {"\u00c4RGER.GIF", "\u00e4*.gif", true},
        {"A.BMP", "a.bmp", true},
        {"", "*", true},
        {"anything", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::matchesPattern(c.name, c.patterns), c.matches) << c.name << " / " << c.patterns;
}

TEST_F(ListsTest, FileListShowsTheMatchingFilesOfItsFolderAndNoFolders) {
    file("C:\\Pics\\b.JPG");
    file("C:\\Pics\\a.bmp");
    file("C:\\Pics\\c.gif");
    file("C:\\Pics\\d.pcx");
    // The name fits the pattern, so only its being a folder keeps it out.
    folder("C:\\Pics\\folder.bmp");
    FileList files;
    files.setPattern("*.bmp;*.jpg;*.gif");
    QSignalSpy clicks(&files, &FileList::clicked);
    EXPECT_EQ(files.setPath("C:\\pics"), 0);
    EXPECT_EQ(entries(files), QStringList({"a.bmp", "b.JPG", "c.gif"}));
    // A new path fills the list without selecting a file, and so without a click.
    EXPECT_EQ(files.fileName(), "");
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(ListsTest, BothListsShowMixedCaseNamesWithoutRegardToCaseThenExactly) {
    // Names compare in lower case first: "_" then comes before the letters, though its code lies
    // after "Z". Names equal but for case fall back to their character codes, which puts "README"
    // before "ReadMe" before "readme". The prefix has to lie on a file system that tells case
    // apart, or these three would be one file.
    const QStringList order{"_x.txt",     "A.txt",    "b.txt",  "README.txt",     "ReadMe.txt",
                            "readme.txt", "Zeta.txt", "zz.txt", "\u00c4rger.txt", "\u00e4rger.txt"};
    // Made in reverse, so that the order of creation can't pass for the sorted one.
    for (auto name = order.rbegin(); name != order.rend(); ++name) {
        file("C:\\Files\\" + *name);
        folder("C:\\Folders\\" + *name);
    }
    FileList files;
    ASSERT_EQ(files.setPath("C:\\Files"), 0);
    EXPECT_EQ(entries(files), order);
    DirList dirs;
    ASSERT_EQ(dirs.setPath("C:\\Folders"), 0);
    QStringList below{"C:\\", " Folders"};
    for (const QString& name : order)
        below << "  " + name;
    EXPECT_EQ(entries(dirs), below);
}

// A directory list's move reads its folder once for the file list that follows it, and keeps nothing:
// the next move reads the disk again, and a file list sent elsewhere reads its own folder.
TEST_F(ListsTest, AFileListFollowingItsDirectoryListShowsWhatIsThereNow) {
    file("C:\\Pics\\a.bmp");
    file("C:\\Pics\\notes.txt");
    folder("C:\\Pics\\Sub");
    file("C:\\Other\\o.bmp");
    DirList dirs;
    FileList files("*.bmp");
    QString follow;
    // Both variables are taken by reference, so setting `follow` later redirects this same
    // connection. While it is empty, the file list goes where the directory list went.
    QObject::connect(&dirs, &DirList::changed,
                     [&] { files.setPath(follow.isEmpty() ? dirs.path() : follow); });
    ASSERT_EQ(dirs.setPath("C:\\Pics"), 0);
    EXPECT_EQ(entries(dirs), QStringList({"C:\\", " Pics", "  Sub"}));
    EXPECT_EQ(entries(files), QStringList({"a.bmp"}));

    file("C:\\Pics\\b.bmp");
    {
        // The object needs a name to last until the end of the block. The file added since the
        // directory list's move must show inside this scope, so nothing of the earlier reading may
        // be left over.
        const platform::OneFolderRead later;
        ASSERT_EQ(files.setPath("C:\\Pics"), 0);
    }
    EXPECT_EQ(entries(files), QStringList({"a.bmp", "b.bmp"}));

    // Now the two lists part within a single move: the directory list reads the root while the
    // file list must show the files of "C:\Other".
    follow = "C:\\Other";
    ASSERT_EQ(dirs.setPath("C:\\"), 0);
    EXPECT_EQ(entries(files), QStringList({"o.bmp"}));
}

TEST_F(ListsTest, FileListClickSelectsWhileADeselectingClickAndANewPathRaiseNoClick) {
    file("C:\\Pics\\a.bmp");
    file("C:\\Pics\\b.bmp");
    FileList files;
    files.setPattern("*.bmp");
    files.resize(200, 200);
    files.show();
    files.setPath("C:\\Pics");
    QSignalSpy clicks(&files, &FileList::clicked);
    QTest::mouseClick(files.viewport(), Qt::LeftButton, {}, centre(files, 1));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(files.fileName(), "b.bmp");
    // Ctrl on the selected file leaves none selected: no pick. Once more, and it is picked again.
    QTest::mouseClick(files.viewport(), Qt::LeftButton, Qt::ControlModifier, centre(files, 1));
    EXPECT_EQ(files.fileName(), "");
    EXPECT_EQ(clicks.count(), 1);
    QTest::mouseClick(files.viewport(), Qt::LeftButton, Qt::ControlModifier, centre(files, 1));
    EXPECT_EQ(files.fileName(), "b.bmp");
    EXPECT_EQ(clicks.count(), 2);
    // Setting the same path again still clears the selection, without a click.
    files.setPath("C:\\Pics");
    EXPECT_EQ(files.fileName(), "");
    EXPECT_EQ(clicks.count(), 2);
}

TEST_F(ListsTest, FileListTakesAFolderItCannotListAndShowsItEmpty) {
    file("C:\\Pics\\a.bmp");
    FileList files;
    files.setPath("C:\\Pics");
    // Unlike the directory list, which stays where it was on a failure, this list takes the new
    // path, reports the error and drops the old files.
    EXPECT_EQ(files.setPath("C:\\Gone"), platform::pathNotFound);
    EXPECT_EQ(files.path(), "C:\\Gone");
    EXPECT_EQ(files.count(), 0);
}

TEST_F(ListsTest, BrowsingLeavesTheWorkingDirectoryAlone) {
    folder("C:\\GP2");
    // The working directory belongs to the whole process, so a list that changed it would alter
    // every relative path in the program.
    const fs::path before = fs::current_path();
    DirList dirs;
    FileList files;
    dirs.setPath("C:\\GP2");
    files.setPath("C:\\GP2");
    // A change of drive is covered too, not only one of folder.
    dirs.setPath("Z:\\");
    EXPECT_EQ(fs::current_path(), before);
}
