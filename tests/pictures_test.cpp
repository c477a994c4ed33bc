#include "platform/pictures.h"
#include "tests/support/prefix.h"

#include <QBuffer>
#include <QFile>
#include <climits>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

using platform::decodePicture;
using platform::loadPicture;

namespace {

QByteArray encoded(const char* format, QImage::Format depth = QImage::Format_RGB32) {
    QImage image(12, 7, depth);
    if (depth == QImage::Format_Indexed8) {
        // An indexed image takes its colours from this table, and fill() then expects an index: 1
        // selects the red that the other branch fills in directly.
        image.setColorTable({qRgb(0, 0, 0), qRgb(200, 30, 30)});
        image.fill(1);
    } else {
        image.fill(QColor(200, 30, 30));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format)) << format;
    return bytes;
}

// Writes the low bytes of the value, lowest first, over bytes that must already exist: 40 in four
// bytes becomes 28 00 00 00 in hex. The shift binds tighter than the mask, so each byte is moved
// down and then cut out.
void setLittle(QByteArray& bytes, qsizetype at, uint32_t value, int width) {
    for (int i = 0; i < width; ++i)
        bytes[at + i] = static_cast<char>(value >> 8 * i & 0xFF);
}

// A 1 x 1 GIF of our own making, byte by byte: header, screen, two colours, one image, trailer.
QByteArray tinyGif(uint16_t screenWidth = 1, uint16_t screenHeight = 1) {
    const unsigned char gif[] = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 255,  0,    0, 0,  0,
                                 0,   ',', 0,   0,   0,   0,   1, 0, 1, 0, 0,    2, 2, 0x44, 0x01, 0, ';'};
    QByteArray bytes(reinterpret_cast<const char*>(gif), sizeof gif);
    // Overwrites just the screen size; the image inside keeps its own, so the two can be made to
    // disagree.
    setLittle(bytes, 6, screenWidth, 2);
    setLittle(bytes, 8, screenHeight, 2);
    return bytes;
}

// The headers of an uncompressed BMP: the file header, a 40-byte info header and, up to 8 bits a pixel,
// a palette of zeros.
QByteArray bmpHeaders(int32_t width, int32_t height, uint16_t bits) {
    // Four bytes for each of 2^bits colours: 1 bit gives 8 bytes, 8 bits give 1024. The rows start
    // after the palette, and that offset is what goes in at byte 10.
    const int palette = bits <= 8 ? 4 << bits : 0;
    QByteArray bytes(54 + palette, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    setLittle(bytes, 10, 54 + palette, 4);
    setLittle(bytes, 14, 40, 4);
    // The cast keeps the two's-complement bits, so a height of -7, BMP's mark for rows stored top
    // down, is written as F9 FF FF FF.
    setLittle(bytes, 18, static_cast<uint32_t>(width), 4);
    setLittle(bytes, 22, static_cast<uint32_t>(height), 4);
    setLittle(bytes, 26, 1, 2);
    setLittle(bytes, 28, bits, 2);
    return bytes;
}

// A whole BMP of zeros: its headers and all its rows.
QByteArray bmp(int32_t width, int32_t height, uint16_t bits) {
    // Rows are padded to four bytes: 12 pixels of 24 bits are 288 bits, (288 + 31) / 32 gives 9,
    // so a row takes 36 bytes. Widening to qsizetype first keeps the product from overflowing an
    // int.
    const qsizetype rowBytes = (qsizetype{width} * bits + 31) / 32 * 4;
    return bmpHeaders(width, height, bits) + QByteArray(rowBytes * std::abs(qsizetype{height}), '\0');
}

// A JPEG of our own making, with another size in its frame header.
QByteArray jpegSized(uint16_t width, uint16_t height) {
    QByteArray bytes = encoded("JPEG");
    const qsizetype frame = bytes.indexOf("\xFF\xC0");
    EXPECT_GT(frame, 0);
    // After the two marker bytes come a two-byte length and a one-byte precision, so the height is
    // at 5 and the width at 7. JPEG stores the high byte first, which rules out setLittle().
    bytes[frame + 5] = static_cast<char>(height >> 8);
    bytes[frame + 6] = static_cast<char>(height & 0xFF);
    bytes[frame + 7] = static_cast<char>(width >> 8);
    bytes[frame + 8] = static_cast<char>(width & 0xFF);
    return bytes;
}

// A JPEG whose frame lies behind a stuffed zero (0xFF 0x00) that the decoder passes over: read as a
// marker with a length, the zero would skip the frame and land on a small one placed after the end.
QByteArray jpegHidingItsFrame(uint16_t width, uint16_t height) {
    const QByteArray real = jpegSized(width, height).mid(2);
    const auto length = static_cast<uint16_t>(real.size() + 2);
    QByteArray bytes("\xFF\xD8\xFF\x00", 4);
    bytes += static_cast<char>(length >> 8);
    bytes += static_cast<char>(length & 0xFF);
    bytes += real;
    bytes += QByteArray("\xFF\xC0\x00\x0B\x08\x00\x01\x00\x01\x01\x01\x11\x00\xFF\xD9", 15);
    return bytes;
}

// The most memory this process has held at once, in kilobytes.
long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // This is a high-water mark that does not fall when memory is freed, so even a brief
    // allocation shows.
    return usage.ru_maxrss;
}

struct PicturesTest : ::testing::Test {
    testing_support::WinePrefix prefix;

    QString put(const char* name, const QByteArray& bytes) {
        // The file object closes when this function returns, so the bytes are written out before
        // the caller loads the path.
        QFile file(QString::fromStdString(prefix.driveC()) + "/" + name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return QString("C:\\") + name;
    }
};

} // namespace

TEST(Pictures, TheContentDecidesWhetherAPictureIsRead) {
    EXPECT_TRUE(decodePicture(encoded("BMP")));
    EXPECT_TRUE(decodePicture(encoded("BMP", QImage::Format_Indexed8)));
    EXPECT_TRUE(decodePicture(encoded("JPEG")));
    EXPECT_FALSE(decodePicture(encoded("PNG")));
    EXPECT_FALSE(decodePicture(QByteArray("\x0A\x05\x01\x08", 4) + QByteArray(200, '\0'))); // a PCX header
    EXPECT_FALSE(decodePicture(QByteArray()));
    EXPECT_FALSE(decodePicture("BM but not a picture at all"));
}

TEST(Pictures, GifsAreRead) {
    const QByteArray bytes = tinyGif();
    const auto picture = decodePicture(bytes);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size(), QSize(1, 1));
    // Every shorter length must fail, from no bytes at all to data that lacks nothing but the
    // trailer.
    for (qsizetype length = 0; length < bytes.size(); ++length)
        EXPECT_FALSE(decodePicture(bytes.left(length))) << "cut at " << length;
}

TEST(Pictures, APictureCutShortIsNoPicture) {
    for (const char* format : {"BMP", "JPEG"}) {
        const QByteArray whole = encoded(format);
        for (qsizetype length : {whole.size() / 2, whole.size() - 3, qsizetype(10)})
            EXPECT_FALSE(decodePicture(whole.left(length))) << format << " cut at " << length;
    }
}

TEST_F(PicturesTest, PicturesWithinTheLimitAreRead) {
    QByteArray commented = encoded("JPEG");
    for (int i = 0; i < 50; ++i)
        commented.insert(2, QByteArray("\xFF\xFE\x03\xEA", 4) + QByteArray(1000, 'c'));
    // The decoder passes over bytes between segments up to the next marker.
    QByteArray strayed = encoded("JPEG");
    strayed.insert(strayed.indexOf("\xFF\xDB"), QByteArray("\x00\x01\xFF\x00\x02", 5));
    const struct {
        const char* what;
        QByteArray bytes;
        QSize size;
    } cases[] = {
        {"a BMP at the limit (Qt counts 4 bytes a pixel)", bmp(8192, 4096, 1), QSize(8192, 4096)},
        {"a BMP stored top down", bmp(12, -7, 24), QSize(12, 7)},
        {"a JPEG with comments before its frame", commented, QSize(12, 7)},
        {"a JPEG with stray bytes and a stuffed zero before a marker", strayed, QSize(12, 7)},
        {"a JPEG whose frame lies behind a stuffed zero", jpegHidingItsFrame(12, 7), QSize(12, 7)},
    };
    for (const auto& c : cases) {
        const auto picture = loadPicture(put("picture.bmp", c.bytes));
        ASSERT_TRUE(picture) << c.what;
        EXPECT_EQ(picture->size(), c.size) << c.what;
    }
}

TEST_F(PicturesTest, AHeaderThatCannotBeAPictureWithinTheLimitIsRefused) {
    // 2^31 x 2^31 pixels of 4 bytes come to 2^64, which wraps to 0 in 64-bit arithmetic, so a
    // plain product would look small. The BMP of negative width has 1000 bytes after its headers,
    // more than the 252 that 12 x 7 pixels need, so missing rows are not the reason it is refused.
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"a 32-bit BMP of 2^31 x 2^31 pixels in 34 bytes",
         QByteArray::fromHex("424d2200000000000000220000002800000000000080000000800100200000000000")},
        {"the same sizes in a whole header", bmpHeaders(INT32_MIN, INT32_MIN, 32)},
        {"a BMP a row beyond the limit", bmp(8192, 4097, 1)},
        {"a BMP of negative width", bmpHeaders(-12, 7, 24) + QByteArray(1000, '\0')},
        {"a JPEG whose frame is beyond the limit", jpegSized(65535, 65535)},
        {"a JPEG with no frame before its end", QByteArray("\xFF\xD8\xFF\xFE\x00\x04hi\xFF\xD9", 10)},
        {"a GIF whose screen is beyond the limit", tinyGif(65535, 65535)},
        {"a GIF whose screen has no width", tinyGif(0, 1)},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(decodePicture(c.bytes)) << c.what;
        EXPECT_FALSE(loadPicture(put("hostile.bmp", c.bytes))) << c.what;
    }
}

// Sparse files, each of which would take over 100 MB read whole: the file's size or the header refuses
// them first, so that memory hardly grows.
TEST_F(PicturesTest, AHugeFileIsRefusedWithoutBeingRead) {
    constexpr int64_t gigabytes3 = int64_t{3} << 30, megabytes100 = 100 << 20;
    const struct {
        const char* path;
        int64_t size;
        QByteArray header;
    } cases[] = {
        {"C:\\big.bmp", gigabytes3, bmpHeaders(30000, 30000, 24)}, // all its rows are there
        {"C:\\padded.bmp", gigabytes3, encoded("BMP")}, // a small picture, then more than any picture needs
        {"C:\\beyond.bmp", 54 + (int64_t{4096} * 8193 * 4),
         bmpHeaders(4096, 8193, 32)}, // a row beyond the limit
        {"C:\\big.jpg", megabytes100, jpegSized(30000, 30000)},
        {"C:\\hidden.jpg", megabytes100, jpegHidingItsFrame(30000, 30000)}, // a small frame after the end
        {"C:\\big.gif", megabytes100, tinyGif(65535, 65535)},
    };
    const long before = peakKilobytes();
    for (const auto& c : cases) {
        prefix.writeFile(c.path, c.size, {{1, std::vector<uint8_t>(c.header.begin(), c.header.end())}});
        EXPECT_FALSE(loadPicture(c.path)) << c.path;
    }
    EXPECT_LT(peakKilobytes() - before, 64 << 10);
}

TEST_F(PicturesTest, LoadsByContentWhateverTheName) {
    const auto picture = loadPicture(put("cpdata.cpp", encoded("BMP")));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size(), QSize(12, 7));
    EXPECT_TRUE(loadPicture(put("shot.gif", encoded("JPEG"))));
    EXPECT_TRUE(loadPicture(put("shot.jpg", tinyGif())));
    EXPECT_FALSE(loadPicture(put("picture.bmp", encoded("PNG"))));
}

TEST_F(PicturesTest, FailuresAreCleanAndAnEmptyPathGivesAnEmptyPicture) {
    // An empty path succeeds with a null image, whereas a failure returns no value. A caller has
    // to test both to know that it has pixels.
    const auto empty = loadPicture("");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->isNull());
    EXPECT_FALSE(loadPicture("C:\\missing.bmp"));
    EXPECT_FALSE(loadPicture("C:\\"));
    EXPECT_FALSE(loadPicture(put("empty.bmp", {})));
    EXPECT_FALSE(loadPicture("Q:\\no drive.bmp"));
    // Opening a FIFO for reading normally blocks until something opens it for writing, and nothing
    // here does, so a plain open would hang the test.
    ASSERT_EQ(mkfifo(prefix.host("C:\\pipe.bmp").c_str(), 0666), 0);
    EXPECT_FALSE(loadPicture("C:\\pipe.bmp")); // at once: no writer is waited for
}

TEST_F(PicturesTest, SavesAsBmpAndReadsBack) {
    QImage picture(5, 4, QImage::Format_RGB32);
    picture.fill(QColor(10, 20, 30));
    // The doubled separator here and the different letter case on loading must both lead to the
    // same file.
    ASSERT_TRUE(platform::savePicture(picture, "C:\\\\snap.cpp"));
    const auto bytes = prefix.readFile("C:\\snap.cpp");
    ASSERT_TRUE(bytes);
    EXPECT_EQ((*bytes)[0], 'B');
    EXPECT_EQ((*bytes)[1], 'M');
    const auto back = loadPicture("c:\\SNAP.CPP");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pixel(4, 3), qRgb(10, 20, 30));
    EXPECT_FALSE(platform::savePicture(picture, "C:\\no folder\\snap.cpp"));
    EXPECT_FALSE(platform::savePicture(QImage(), "C:\\nothing.cpp"));
}
