#include "platform/pictures.h"
#include "tests/support/prefix.h"

#include <QBuffer>
#include <QFile>
#include <gtest/gtest.h>

using platform::decodePicture;
using platform::loadPicture;

namespace {

QByteArray encoded(const char* format, QImage::Format depth = QImage::Format_RGB32) {
    QImage image(12, 7, depth);
    if (depth == QImage::Format_Indexed8) {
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

struct PicturesTest : ::testing::Test {
    testing_support::WinePrefix prefix;

    QString put(const char* name, const QByteArray& bytes) {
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
    // A 1 x 1 GIF of our own making, byte by byte: header, screen, two colours, one image, trailer.
    const unsigned char gif[] = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 255,  0,    0, 0,  0,
                                 0,   ',', 0,   0,   0,   0,   1, 0, 1, 0, 0,    2, 2, 0x44, 0x01, 0, ';'};
    const QByteArray bytes(reinterpret_cast<const char*>(gif), sizeof gif);
    const auto picture = decodePicture(bytes);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size(), QSize(1, 1));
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

TEST_F(PicturesTest, LoadsByContentWhateverTheName) {
    const auto picture = loadPicture(put("cpdata.cpp", encoded("BMP")));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size(), QSize(12, 7));
    EXPECT_TRUE(loadPicture(put("shot.gif", encoded("JPEG"))));
    EXPECT_FALSE(loadPicture(put("picture.bmp", encoded("PNG"))));
}

TEST_F(PicturesTest, FailuresAreCleanAndAnEmptyPathGivesAnEmptyPicture) {
    const auto empty = loadPicture("");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->isNull());
    EXPECT_FALSE(loadPicture("C:\\missing.bmp"));
    EXPECT_FALSE(loadPicture("C:\\"));
    EXPECT_FALSE(loadPicture(put("empty.bmp", {})));
    EXPECT_FALSE(loadPicture("Q:\\no drive.bmp"));
}

TEST_F(PicturesTest, SavesAsBmpAndReadsBack) {
    QImage picture(5, 4, QImage::Format_RGB32);
    picture.fill(QColor(10, 20, 30));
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
