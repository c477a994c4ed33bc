// The layout file's format: the 106 values at their own positions, written in place and read back.
#include "layoutfiles/layoutfile.h"
#include "platform/files.h"
#include "tests/gp2fixture.h"
#include "tests/support/editor.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using gp2test::gamefields;

namespace {

// Where the field of an index starts, 1-based, as the format lays the fields out.
int64_t positionof(int index) {
    // Fields are two bytes apart except around indexes 4 to 8, where one unused byte follows each
    // of the fields 4 to 7. Index 4 starts at 9, 5 at 12, 7 at 18 and 8 at 21; the last, 105,
    // starts at 215.
    if (index <= 4)
        return 2 * index + 1;
    if (index <= 7)
        return 3 * index - 3;
    return 2 * index + 5;
}
// Offsets from 0 of the unused bytes: index 4 fills offsets 8 and 9, leaving 10 free before index
// 5 at 11.
constexpr int64_t freeoffsets[] = {10, 13, 16, 19};

// Puts a value into the home that a record index names: an item's property or a size box's text.
void sethome(app::mainwindow& main, const gp2test::gamefield& field, int value) {
    if (field.what == gp2test::at::text)
        main.sizebox(field.home).setText(QString::number(value));
    else
        main.preview()
            .item(field.home)
            .setValue(static_cast<app::itemproperty>(field.what), static_cast<float>(value));
}

// A distinct value for each index, negative for every other position, positive for every size.
int valuefor(const gp2test::gamefield& field) {
    // Sizes stay positive because an item refuses a negative one and would not show the value read
    // back. Index 1, a left, gives -301; index 25, a width box, gives 325.
    const bool size = field.what == gp2test::at::text || field.what == gp2test::at::width ||
                      field.what == gp2test::at::height;
    return size || field.index % 2 == 0 ? 300 + field.index : -(300 + field.index);
}

struct LayoutFileTest : ::testing::Test {
    testing_support::WinePrefix prefix;
    std::unique_ptr<app::mainwindow> main = testing_support::makeeditor();
    const QString path = QStringLiteral("C:\\patch\\cockpit.vlk");
    // A member only so that its initializer makes the folder before the test body runs. It needs
    // the prefix, which is therefore declared earlier.
    bool made = fs::create_directories(prefix.host("C:\\patch"));

    // Creates the file when there is none. False means that it could not be opened or that the
    // writing failed.
    bool write() {
        std::optional<platform::File> file = platform::File::openReadWrite(path);
        return file && layoutfiles::writelayout(*main, *file);
    }
    void read() {
        const std::optional<platform::File> file = platform::File::openRead(path);
        // A fatal assertion needs a function returning void, and it leaves this helper, not the
        // calling test.
        ASSERT_TRUE(file);
        layoutfiles::readlayout(*main, *file);
    }
    // A missing file gives no bytes, which the size checks of the tests then report.
    std::vector<uint8_t> bytes() { return prefix.readFile(path).value_or(std::vector<uint8_t>{}); }
    void setall() {
        for (const gp2test::gamefield& field : gamefields)
            sethome(*main, field, valuefor(field));
    }
};

} // namespace

TEST_F(LayoutFileTest, ValuesLieAtTheirOffsetsLowByteFirst) {
    struct Case {
        const char* home;
        gp2test::at what;
        int value;
        int64_t offset;
        uint8_t low, high;
    };
    using enum gp2test::at;
    // 264 is 0x0108 and lies as 08 01; -3 is 0xFFFD and lies as FD FF. The two gear fields sit at
    // 8 and 11, not 8 and 10, because of the unused byte between them.
    const Case cases[] = {
        {"difflevel", top, 264, 0, 0x08, 0x01}, {"difflevel", left, 480, 2, 0xE0, 0x01},
        {"gear", top, 72, 8, 0x48, 0x00},       {"gear", left, 208, 11, 0xD0, 0x00}, // odd offset
        {"suggear", left, -3, 17, 0xFD, 0xFF},  {"h1", text, -1, 52, 0xFF, 0xFF},
        {"detail", height, 9, 96, 0x09, 0x00},  {"detail3", left, 640, 214, 0x80, 0x02},
    };
    for (const Case& c : cases) {
        const auto field = std::find_if(gamefields.begin(), gamefields.end(), [&](const auto& f) {
            // Compared as string views, since comparing the bare pointers would compare addresses
            // and not names.
            return std::string_view(f.home) == c.home && f.what == c.what;
        });
        sethome(*main, *field, c.value);
    }
    ASSERT_TRUE(write());
    const std::vector<uint8_t> file = bytes();
    // The last field starts at position 215 and takes two bytes, so a new file is 216 bytes long.
    ASSERT_EQ(file.size(), 216u);
    for (const Case& c : cases) {
        EXPECT_EQ(file[c.offset], c.low) << c.home << " at " << c.offset;
        EXPECT_EQ(file[c.offset + 1], c.high) << c.home << " at " << c.offset;
    }
    EXPECT_EQ(file[10], 0) << "the byte between the two fields of gear";
}

TEST_F(LayoutFileTest, ANewFileHoldsEveryFieldAndZeroInTheFreeBytes) {
    setall();
    ASSERT_TRUE(write());
    const std::vector<uint8_t> file = bytes();
    ASSERT_EQ(file.size(), 216u);
    for (const gp2test::gamefield& field : gamefields) {
        const int64_t at = positionof(field.index) - 1;
        // The cast restores the sign: index 1 is stored as D3 FE, which joins to 0xFED3 and
        // becomes -301.
        EXPECT_EQ(static_cast<int16_t>(file[at] | file[at + 1] << 8), valuefor(field))
            << "index " << field.index;
    }
    for (const int64_t offset : freeoffsets)
        EXPECT_EQ(file[offset], 0) << offset;
}

TEST_F(LayoutFileTest, WritingOverALongerFileReplacesOnlyTheFields) {
    // The filler shows which bytes the writer touches: the unused ones and the tail must keep it,
    // so the file may be neither truncated nor written as one block.
    prefix.writeFile(path, 300, {{1, std::vector<uint8_t>(300, 0xA5)}});
    setall();
    ASSERT_TRUE(write());
    const std::vector<uint8_t> file = bytes();
    ASSERT_EQ(file.size(), 300u);
    for (const int64_t offset : freeoffsets)
        EXPECT_EQ(file[offset], 0xA5) << offset;
    for (size_t offset = 216; offset < 300; ++offset)
        ASSERT_EQ(file[offset], 0xA5) << offset;
    // Every other byte belongs to a field and holds the new value.
    for (const gp2test::gamefield& field : gamefields) {
        const int64_t at = positionof(field.index) - 1;
        EXPECT_EQ(static_cast<int16_t>(file[at] | file[at + 1] << 8), valuefor(field))
            << "index " << field.index;
    }
}

TEST_F(LayoutFileTest, AValueThatCannotBeTakenLeavesItsBytesAndTheNextIsWritten) {
    // Position 53 is offset 52. The empty h1 has no value, so 34 12 must survive, while the 12 in
    // w1 replaces 78 56 by 0C 00.
    prefix.writeFile(path, 216, {{53, {0x34, 0x12, 0x78, 0x56}}}); // the fields of h1 and w1
    main->sizebox("h1").setText("");
    main->sizebox("w1").setText("12");
    main->preview().item("detail3").setValue(app::itemproperty::left, 40000); // beyond 16 bits
    ASSERT_TRUE(write());
    const std::vector<uint8_t> file = bytes();
    EXPECT_EQ(file[52], 0x34);
    EXPECT_EQ(file[53], 0x12);
    EXPECT_EQ(file[54], 12);
    EXPECT_EQ(file[55], 0);
    // 40000 does not fit, so the last field keeps the zeros that the prepared file had there.
    EXPECT_EQ(file[214], 0);
    EXPECT_EQ(file[215], 0);
}

TEST_F(LayoutFileTest, WhatIsWrittenReadsBackOverAFileWithOtherBytesAround) {
    prefix.writeFile(path, 300, {{1, std::vector<uint8_t>(300, 0x7E)}});
    setall();
    ASSERT_TRUE(write());
    // The preview is closed and the boxes emptied before reading, so that the box texts at least
    // can match again only if they come from the file.
    main->preview().close();
    for (const app::sizegroup& group : app::sizegroups) {
        main->sizebox(group.heightbox).setText("");
        main->sizebox(group.widthbox).setText("");
    }
    read();
    for (const gp2test::gamefield& field : gamefields)
        EXPECT_EQ(gp2test::editorvalue(*main, field), valuefor(field)) << "index " << field.index;
}

TEST_F(LayoutFileTest, AShortFileGivesOnlyTheFieldsItHoldsWhole) {
    // The file of each size is cut from a whole one; every index before `applied` reaches its home, the
    // others keep what they held.
    struct Case {
        int64_t size;
        int applied;
    };
    // A field counts when both of its bytes are there. Index 105 needs bytes 215 and 216, so 215
    // and 214 bytes both give 105 fields. Index 47 ends at byte 100, so 99 bytes give 47.
    const Case cases[] = {{216, 106}, {215, 105}, {214, 105}, {100, 48}, {99, 47}, {1, 0}, {0, 0}};
    for (const Case& c : cases) {
        std::vector<testing_support::WinePrefix::Bytes> fields;
        for (const gp2test::gamefield& field : gamefields) {
            std::vector<uint8_t> value = gp2test::bytesof(static_cast<int16_t>(valuefor(field)));
            // Keeps the part of the value that lies inside the file. At 215 bytes index 105 keeps
            // 215 - 215 + 1 = 1 byte; at 100 bytes the result is negative and clamps to 0, so
            // nothing is written past the end.
            value.resize(
                static_cast<size_t>(std::clamp<int64_t>(c.size - positionof(field.index) + 1, 0, 2)));
            fields.push_back({positionof(field.index), value});
        }
        prefix.writeFile(path, c.size, fields);
        // A new editor for each size, so that values read in the previous round cannot pass for
        // values read now.
        main = testing_support::makeeditor();
        // Filled in the order of the fixture's list, where each entry's place equals its index;
        // the lookup by index below depends on that.
        std::vector<float> before;
        for (const gp2test::gamefield& field : gamefields)
            before.push_back(gp2test::editorvalue(*main, field));

        read();
        for (const gp2test::gamefield& field : gamefields) {
            const float expected =
                field.index < c.applied ? static_cast<float>(valuefor(field)) : before[field.index];
            EXPECT_EQ(gp2test::editorvalue(*main, field), expected)
                << c.size << " bytes, index " << field.index;
        }
        EXPECT_EQ(platform::fileLength(path), c.size) << "reading never lengthens the file";
    }
}
