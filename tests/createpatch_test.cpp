// The create dialog: a patch directory written from the editor's layout, its PCX and its picture.
#include "layoutfiles/save.h"
#include "platform/dirlist.h"
#include "platform/drivelist.h"
#include "platform/files.h"
#include "platform/frame.h"
#include "platform/pictures.h"
#include "platform/textbox.h"
#include "platform/winpath.h"
#include "tests/gp2fixture.h"
#include "tests/support/editor.h"
#include "tests/support/scripted_messages.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace fs = std::filesystem;
using gp2test::gamefields;
using layoutfiles::save;
using platform::MessageStyle;
using testing_support::messages;

using testing_support::control;

namespace {

// Checks the create dialog by letting it write real patch folders and reading the files back byte
// by byte. fill() opens a folder and sets the boxes, Command2 writes the layout file, the PCX copy
// and the picture's snapshot, and positionof() with fieldof() decodes the layout for comparison
// with the editor's values. Loading the dialog records the warning below, so after() leaves it out
// when a test looks at what Create itself reported. Message texts are compared whole, so their
// spelling and double blanks count.
const QString warning = QStringLiteral(
    "WARNING, 1)Select a directory to create the PATCH, 2)Insert a file to save name, 3)Include the current "
    "cockpit in PCX format, 5)Click on create.   The cockpit PCX will be copy to the selected directory with "
    "a JPG file and a VLK file, ZIP ALL THESE FILE, don't delete one of THEM  ");
const QString created =
    QStringLiteral("3 Files has been created to this directory, don't forget to zip the 3 files !");

// Gives the place of a 16-bit field in the layout file, counted from one. Fields 0 to 4 lie close
// together at 1, 3, 5, 7 and 9; fields 5 to 7 lie three apart at 12, 15 and 18; from field 8 at 21
// they are close together again. That leaves single unused bytes at 11, 14, 17 and 20. A field 105
// would start at 215 and end the file at 216 bytes.
int64_t positionof(int index) {
    return index <= 4 ? 2 * index + 1 : index <= 7 ? 3 * index - 3 : 2 * index + 5;
}
// Joins two bytes, low byte first, into a signed number: 8 and 1 give 8 + 256 = 264, and 0xFB with
// 0xFF gives -5. at() throws on a file that is too short, so the test fails instead of reading
// past the end.
int16_t fieldof(const std::vector<uint8_t>& file, int index) {
    const auto at = static_cast<size_t>(positionof(index) - 1);
    return static_cast<int16_t>(file.at(at) | file.at(at + 1) << 8);
}

QImage filled(QSize size, QColor colour) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

struct CreatePatchTest : ::testing::Test {
    // The zero byte and the 0xFF would show up a copy that handled the file as text.
    const std::vector<uint8_t> pcx{'P', 'C', 'X', 0, 1, 2, 3, 0xFF};
    testing_support::WinePrefix prefix;
    // The drive has to exist before the editor and its dialogs are made, so it stands ahead of
    // them in the member order. The test of the drive list switches to it.
    std::string driveD = prefix.addDrive('d');
    bool made = makefolders(); // before a dialog's drive list reads the drives
    std::unique_ptr<app::mainwindow> main = testing_support::makeeditor();

    bool makefolders() {
        fs::create_directories(prefix.host("C:\\patch"));
        prefix.writeFile("C:\\pcx\\COCKPIT.PCX", 8, {{1, pcx}});
        return true;
    }

    static platform::DirList& dirs(QWidget& d) { return control<platform::DirList>(d, "Dir1"); }
    static platform::TextBox& box(QWidget& d, const char* name) {
        return control<platform::TextBox>(d, name);
    }
    static QLabel& lbldir(QWidget& d) { return control<QLabel>(d, "lbldir"); }
    static void press(QWidget& dialog, const char* button) { control<QPushButton>(dialog, button).click(); }

    // The dialog filled as the user fills it: a folder opened, a name typed and a PCX browsed to.
    save& fill(const QString& folder, const QString& name, const QString& pcxpath = "C:\\pcx\\COCKPIT.PCX",
               const QString& pcxname = "COCKPIT.PCX") {
        // An open dialog is handed back by show(), so a second call refills the same one. The two
        // PCX boxes are set directly with what the browser would put there, which also lets a test
        // pass pairs that don't match.
        save& dialog = main->windows().show<save>();
        EXPECT_EQ(dirs(dialog).setPath(folder), 0);
        box(dialog, "filename").setText(name);
        box(dialog, "curentpcx").setText(pcxpath);
        box(dialog, "selfile").setText(pcxname);
        return dialog;
    }
    void create(const QString& folder, const QString& name) { press(fill(folder, name), "Command2"); }
    // A missing file comes back as an empty vector, the same as an empty file, so check the size
    // before looking at bytes.
    std::vector<uint8_t> bytes(const QString& path) {
        return prefix.readFile(path).value_or(std::vector<uint8_t>{});
    }
    // The messages shown after the opening warning.
    QStringList after() {
        QStringList texts;
        for (const auto& m : messages().shown)
            if (m.text != warning)
                texts << m.text;
        return texts;
    }
};

} // namespace

TEST_F(CreatePatchTest, TheWarningComesBeforeTheDialogOnceAndTheFieldsStartEmpty) {
    // Starts as true so that the test fails if the callback never runs.
    bool visible = true;
    // Runs while the message is up, which is the only moment to see whether the dialog is already
    // visible.
    messages().whileShown = [&](const testing_support::ShownMessage&) {
        const save* dialog = main->windows().find<save>();
        visible = dialog && dialog->isVisible();
    };
    main->findChild<QAction*>("MNU_Save")->trigger();
    ASSERT_EQ(messages().shown.size(), 1u);
    EXPECT_EQ(messages().shown[0].text, warning);
    EXPECT_EQ(messages().shown[0].style, MessageStyle::Ok);
    EXPECT_EQ(messages().shown[0].title, "Velkaro");
    EXPECT_FALSE(visible) << "the warning comes before the dialog is shown";

    save* dialog = main->windows().find<save>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), "Save *.vlk");
    EXPECT_EQ(dialog->geometry(), QRect(270, 150, 293, 268));
    EXPECT_EQ(control<platform::Frame>(*dialog, "Frame3").title(), "Curent Cockpit PCX directory :");
    EXPECT_EQ(control<platform::Frame>(*dialog, "Frame3").geometry(), QRect(136, 48, 157, 81));
    EXPECT_EQ(dirs(*dialog).geometry(), QRect(8, 40, 113, 182));
    EXPECT_EQ(control<QPushButton>(*dialog, "Command1").geometry(), QRect(8, 48, 137, 25));
    EXPECT_EQ(control<QPushButton>(*dialog, "Command2").text(), "Create");
    EXPECT_EQ(lbldir(*dialog).geometry(), QRect(0, 240, 289, 25));
    // The box carries the bare PCX name from the browser to Create while staying out of the user's
    // sight.
    EXPECT_GE(box(*dialog, "selfile").x(), dialog->width()) << "selfile lies beyond the right edge";
    for (const char* name : {"filename", "curentpcx", "selfile"})
        EXPECT_EQ(box(*dialog, name).text(), "") << name;
    EXPECT_EQ(lbldir(*dialog).text(), "");
    EXPECT_EQ(dirs(*dialog).path(), platform::currentFolder());

    main->findChild<QPushButton*>("Command4")->click();
    // The same object comes back, so the button brings the open dialog forward; loading it again
    // would repeat the warning.
    EXPECT_EQ(main->windows().find<save>(), dialog);
    EXPECT_EQ(messages().shown.size(), 1u) << "no second warning while it is open";
    dialog->close();
    main->findChild<QAction*>("MNU_Save")->trigger();
    EXPECT_EQ(messages().shown.size(), 2u) << "the warning again at the next opening";
}

TEST_F(CreatePatchTest, CreateWritesTheLayoutFileThePcxCopyAndTheSnapshot) {
    main->preview().item("difflevel").setValue(app::itemproperty::left, 12.5); // ties to even: 12
    main->preview().item("hlp3").setValue(app::itemproperty::top, -7);
    main->preview().picture().setPicture(filled({200, 100}, Qt::magenta));
    // The size fields come from the text of these boxes and not from the items, so the height set
    // on trm below must not reach the file.
    main->sizebox("h5").setText("14");
    main->sizebox("w5").setText("-5");
    main->preview().item("trm").setValue(app::itemproperty::height, 80); // the box is written, not this
    // Taken before Create, to be compared at the end.
    const auto descriptors = gp2test::opendescriptors();
    save& dialog = fill("C:\\patch", "cockpit1");
    press(dialog, "Command2");

    // Command2 has already taken the dialog out of the list of open windows, yet its label is
    // still read, so the object has to outlive the press.
    EXPECT_EQ(lbldir(dialog).text(), "C:\\patch\\cockpit1.vlk");
    const std::vector<uint8_t> layout = bytes("C:\\patch\\cockpit1.vlk");
    ASSERT_EQ(layout.size(), 216u);
    // Each field is compared with the editor's present value, rounded as nearbyint does by
    // default: a half goes to the even neighbour, so 12.5 becomes 12. Fields whose size box is
    // empty are passed over, as Create writes nothing for them.
    for (const gp2test::gamefield& field : gamefields) {
        if (field.what == gp2test::at::text && main->sizebox(field.home).text().isEmpty())
            continue;
        EXPECT_EQ(fieldof(layout, field.index), std::nearbyint(gp2test::editorvalue(*main, field)))
            << "index " << field.index;
    }
    EXPECT_EQ(fieldof(layout, 1), 12);
    EXPECT_EQ(fieldof(layout, 32), 14); // h5
    EXPECT_EQ(fieldof(layout, 33), -5); // w5, although no item took it
    // In a new file a field that is skipped reads as zero, because later fields are written beyond
    // it.
    EXPECT_EQ(fieldof(layout, 24), 0);  // h1 is empty: nothing written there
    EXPECT_EQ(bytes("C:\\patch\\COCKPIT.PCX"), pcx);
    const std::vector<uint8_t> snapshot = bytes("C:\\patch\\cpdata.cpp");
    ASSERT_GE(snapshot.size(), 2u);
    // The snapshot is a BMP by its content, whatever its extension says; B and M are that format's
    // opening bytes.
    EXPECT_EQ(snapshot[0], 'B');
    EXPECT_EQ(snapshot[1], 'M');
    const std::optional<QImage> saved = platform::loadPicture("C:\\patch\\cpdata.cpp");
    ASSERT_TRUE(saved);
    // The snapshot has the size of the picture that was set, and not that of the control showing
    // it.
    EXPECT_EQ(saved->size(), QSize(200, 100));
    EXPECT_EQ(saved->pixelColor(3, 3), QColor(Qt::magenta));

    EXPECT_EQ(after(), QStringList{created});
    EXPECT_EQ(messages().shown.back().style, MessageStyle::Ok);
    EXPECT_EQ(main->windows().find<save>(), nullptr);
    EXPECT_EQ(gp2test::opendescriptors(), descriptors) << "a file of the patch was left open";
}

TEST_F(CreatePatchTest, WithoutANameOnlyThePcxIsCopiedAndTheDialogStaysOpen) {
    // An empty name stops Create only after the PCX has been copied: the label shows the folder, a
    // separator and a bare .vlk, the copy is there, and neither the layout file nor the snapshot
    // exists.
    save& dialog = fill("C:\\patch", "");
    press(dialog, "Command2");
    EXPECT_EQ(after(), QStringList{"Please, insert a save file name"});
    EXPECT_EQ(messages().shown.back().style, MessageStyle::Ok);
    EXPECT_EQ(lbldir(dialog).text(), "C:\\patch\\.vlk");
    EXPECT_EQ(bytes("C:\\patch\\COCKPIT.PCX"), pcx);
    EXPECT_FALSE(fs::exists(prefix.host("C:\\patch\\.vlk")));
    EXPECT_FALSE(fs::exists(prefix.host("C:\\patch\\cpdata.cpp")));
    ASSERT_EQ(main->windows().find<save>(), &dialog);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(box(dialog, "curentpcx").text(), "C:\\pcx\\COCKPIT.PCX");

    // The dialog kept its folder and PCX, so adding a name is enough to finish the same patch.
    box(dialog, "filename").setText("late");
    press(dialog, "Command2");
    EXPECT_TRUE(fs::exists(prefix.host("C:\\patch\\late.vlk")));
    EXPECT_EQ(main->windows().find<save>(), nullptr);
}

TEST_F(CreatePatchTest, TheLayoutFileIsTheFolderAPlainSeparatorAndTheNameWithVlkAdded) {
    struct Case {
        QString folder, name, lbldir, folderonhost;
    };
    // The extension is added even to a name that has it, so cockpit1.vlk ends as cockpit1.vlk.vlk.
    // In the root the folder's own backslash and the added separator give two.
    const Case cases[] = {
        {"C:\\patch", "cockpit1.vlk", "C:\\patch\\cockpit1.vlk.vlk", "C:\\patch"},
        {"C:\\patch", " ", "C:\\patch\\ .vlk", "C:\\patch"}, // a name of blanks is a name
        {"C:\\", "root", "C:\\\\root.vlk", "C:\\"},
    };
    for (const Case& c : cases) {
        save& dialog = fill(c.folder, c.name);
        press(dialog, "Command2");
        EXPECT_EQ(lbldir(dialog).text(), c.lbldir);
        const std::string folder = prefix.host(c.folderonhost);
        // The length is asked for with the very text of the label, double backslash included, so
        // that text must also work as a path.
        EXPECT_EQ(platform::fileLength(c.lbldir), 216) << c.lbldir.toStdString();
        // Looks from the host's side, to show that the file landed in the intended folder under
        // exactly this name.
        EXPECT_TRUE(fs::exists(folder + "/" + (c.name + ".vlk").toStdString())) << c.lbldir.toStdString();
        EXPECT_TRUE(fs::exists(folder + "/COCKPIT.PCX")) << c.lbldir.toStdString();
        EXPECT_TRUE(fs::exists(folder + "/cpdata.cpp")) << c.lbldir.toStdString();
        EXPECT_EQ(messages().shown.back().text, created);
    }
}

TEST_F(CreatePatchTest, AnExistingPatchIsWrittenOverInPlaceWithoutAQuestion) {
    // A longer layout file; the size boxes are all empty, as at start, so its size fields stay.
    prefix.writeFile("C:\\patch\\cockpit1.vlk", 300, {{1, std::vector<uint8_t>(300, 0xA5)}});
    // The old copy is shorter than the new one and has other bytes, so an unchanged file can't
    // pass for a fresh copy.
    prefix.writeFile("C:\\patch\\COCKPIT.PCX", 3, {{1, {1, 2, 3}}});
    prefix.writeFile("C:\\patch\\cpdata.cpp", 3, {{1, {1, 2, 3}}});
    create("C:\\patch", "cockpit1");
    const std::vector<uint8_t> layout = bytes("C:\\patch\\cockpit1.vlk");
    // The file keeps its 300 bytes: Create writes fields into it and doesn't cut it to 216.
    ASSERT_EQ(layout.size(), 300u);
    // Fields 24 to 45 belong to the size boxes. With the boxes empty nothing is written there and
    // the old bytes stay. The cast is needed because 0xA5A5 read as a signed 16-bit number is
    // negative.
    for (int index = 24; index < 46; ++index)
        EXPECT_EQ(static_cast<uint16_t>(fieldof(layout, index)), 0xA5A5) << "size field " << index;
    // These are the unused bytes between fields 4 and 8, counted from zero: positions 11, 14, 17
    // and 20. Writing field by field leaves them alone; writing one whole block would not.
    for (const size_t offset : {10, 13, 16, 19})
        EXPECT_EQ(layout[offset], 0xA5) << offset;
    // The bytes after the last field are kept too. ASSERT stops at the first wrong one and spares
    // a long list of failures.
    for (size_t offset = 216; offset < 300; ++offset)
        ASSERT_EQ(layout[offset], 0xA5) << offset;
    EXPECT_EQ(fieldof(layout, 0), 264); // the zones' positions are written
    EXPECT_EQ(bytes("C:\\patch\\COCKPIT.PCX"), pcx);
    EXPECT_TRUE(platform::loadPicture("C:\\patch\\cpdata.cpp"));
    EXPECT_EQ(after(), QStringList{created});
}

TEST_F(CreatePatchTest, WithThePreviewClosedCreateOpensItAndWritesTheDefaults) {
    // The preview must be closed at the start, or the check after Create would not show that
    // Create opened it.
    ASSERT_EQ(main->openpreview(), nullptr);
    main->sizebox("h1").setText("17");
    create("C:\\patch", "defaults");
    ASSERT_NE(main->openpreview(), nullptr);
    const std::vector<uint8_t> layout = bytes("C:\\patch\\defaults.vlk");
    ASSERT_EQ(layout.size(), 216u);
    // The first two fields, low byte first: 8 + 256 = 264 and 0xE0 + 256 = 480.
    EXPECT_EQ(std::vector<uint8_t>(layout.begin(), layout.begin() + 4),
              (std::vector<uint8_t>{8, 1, 0xE0, 1}));
    EXPECT_EQ(fieldof(layout, 24), 17);
    EXPECT_EQ(fieldof(layout, 46), 9); // detail's default height and width
    EXPECT_EQ(fieldof(layout, 47), 9);
    const std::optional<QImage> saved = platform::loadPicture("C:\\patch\\cpdata.cpp");
    ASSERT_TRUE(saved);
    // Both pictures are brought to one format first, because QImage's comparison also depends on
    // the format and loading may give another one.
    EXPECT_EQ(saved->convertToFormat(QImage::Format_RGB32),
              main->preview().picture().picture().convertToFormat(QImage::Format_RGB32));
}

TEST_F(CreatePatchTest, TwoPatchesInOneFolderShareOneSnapshot) {
    main->preview().picture().setPicture(filled({40, 30}, Qt::red));
    create("C:\\patch", "first");
    // The sizes differ so that the saved picture tells which patch wrote it last.
    main->preview().picture().setPicture(filled({50, 20}, Qt::cyan));
    create("C:\\patch", "second");
    EXPECT_EQ(platform::fileLength("C:\\patch\\first.vlk"), 216);
    EXPECT_EQ(platform::fileLength("C:\\patch\\second.vlk"), 216);
    const std::optional<QImage> saved = platform::loadPicture("C:\\patch\\cpdata.cpp");
    ASSERT_TRUE(saved);
    // The snapshot's name doesn't depend on the patch's name, so the second Create replaces the
    // first one's picture while both layout files remain.
    EXPECT_EQ(saved->size(), QSize(50, 20));
}

TEST_F(CreatePatchTest, AFileOfThePatchNotWrittenIsNamedInPlaceOfTheClosingMessage) {
    struct Case {
        const char* what;
        std::function<void()> spoil;
        QString pcxpath, pcxname;
        QString named;         // in the message
        bool layout, snapshot; // still written
    };
    // Each case spoils one of the three files and expects the others to be written still. In the
    // last one the PCX path is good but the bare name is empty, so there is nothing to name the
    // copy, and the message is only expected to mention PCX.
    const Case cases[] = {
        {"read-only layout file",
         [&] {
             // Four bytes, so that the length check tells this old file from a written layout of
             // 216.
             prefix.writeFile("C:\\patch\\cockpit1.vlk", 4, {{1, {1, 2, 3, 4}}});
             chmod(prefix.host("C:\\patch\\cockpit1.vlk").c_str(), 0444);
         },
         "C:\\pcx\\COCKPIT.PCX", "COCKPIT.PCX", "C:\\patch\\cockpit1.vlk", false, true},
        {"snapshot that cannot be replaced",
         [&] { fs::create_directories(prefix.host("C:\\patch\\cpdata.cpp")); }, "C:\\pcx\\COCKPIT.PCX",
         "COCKPIT.PCX", "C:\\patch\\cpdata.cpp", true, false},
        {"missing PCX", [] {}, "C:\\pcx\\GONE.PCX", "GONE.PCX", "C:\\pcx\\GONE.PCX", true, true},
        {"PCX typed without a browse", [] {}, "C:\\pcx\\COCKPIT.PCX", "", "PCX", true, true},
    };
    for (const Case& c : cases) {
        // Starts each pass on an empty folder; otherwise files of the pass before, or the
        // directory standing in the snapshot's place, would decide the result.
        fs::remove_all(prefix.host("C:\\patch"));
        fs::create_directories(prefix.host("C:\\patch"));
        c.spoil();
        messages().shown.clear();
        press(fill("C:\\patch", "cockpit1", c.pcxpath, c.pcxname), "Command2");
        // Exactly one message is allowed: the failure takes the place of the closing one and
        // doesn't come in addition to it.
        ASSERT_EQ(after().size(), 1) << c.what;
        EXPECT_EQ(messages().shown.back().style, MessageStyle::OkExclamation) << c.what;
        EXPECT_TRUE(after()[0].contains(c.named)) << c.what << ": " << after()[0].toStdString();
        // The comparison gives a bool that is held against the case's flag, so a file written
        // against expectation fails as surely as one that is absent.
        EXPECT_EQ(platform::fileLength("C:\\patch\\cockpit1.vlk") == 216, c.layout) << c.what;
        EXPECT_EQ(platform::loadPicture("C:\\patch\\cpdata.cpp").has_value(), c.snapshot) << c.what;
        // The dialog closes even when a file failed, unlike after a missing name, where it stays
        // open for another try.
        EXPECT_EQ(main->windows().find<save>(), nullptr) << c.what;
    }
}

TEST_F(CreatePatchTest, CancelWritesNothing) {
    // The drive's listing is taken before the dialog is filled, so a file made by opening or
    // filling it would be noticed as well.
    const auto listing = gp2test::listing(prefix.driveC());
    press(fill("C:\\patch", "cockpit1"), "Command3");
    EXPECT_EQ(main->windows().find<save>(), nullptr);
    EXPECT_EQ(gp2test::listing(prefix.driveC()), listing);
    EXPECT_TRUE(after().isEmpty());
}

TEST_F(CreatePatchTest, TheDriveListMovesTheDirectoryListAndTheLabelFollows) {
    save& dialog = main->windows().show<save>();
    control<platform::DriveList>(dialog, "Drive1").setDrive("d:");
    EXPECT_EQ(dirs(dialog).path(), "D:\\");
    // Until Create is pressed the label shows just the open folder; Create then replaces it with
    // the layout file's full path.
    EXPECT_EQ(lbldir(dialog).text(), "D:\\");
    ASSERT_EQ(dirs(dialog).setPath("C:\\patch"), 0);
    EXPECT_EQ(lbldir(dialog).text(), "C:\\patch");
}
