#include "platform/pictures.h"

#include "platform/wholefiles.h"
#include "platform/winpath.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <cstdint>
#include <cstdlib>

namespace platform {
namespace {

// The formats the program reads, told apart by their first bytes. Qt would read more (PNG, PCX via
// plugins, ...), so the content decides before Qt is asked.
const char* formatOf(const QByteArray& bytes) {
    if (bytes.startsWith("BM"))
        return "BMP";
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return "JPEG";
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a"))
        return "GIF";
    return nullptr;
}

uint32_t little(const QByteArray& bytes, qsizetype at, int width) {
    uint32_t value = 0;
    for (int i = width; i-- > 0;)
        value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

// An uncompressed BMP holds all of its rows; Qt would show a file cut short as a partial picture.
bool completeBmp(const QByteArray& bytes) {
    if (bytes.size() < 26)
        return false;
    const uint32_t pixels = little(bytes, 10, 4);
    const uint32_t header = little(bytes, 14, 4);
    int64_t width = 0, height = 0, bits = 0, compression = 0;
    if (header == 12) { // the old OS/2 header
        width = little(bytes, 18, 2);
        height = little(bytes, 20, 2);
        bits = little(bytes, 24, 2);
    } else if (header >= 40 && bytes.size() >= 34) {
        width = static_cast<int32_t>(little(bytes, 18, 4));
        height = static_cast<int32_t>(little(bytes, 22, 4));
        bits = little(bytes, 28, 2);
        compression = little(bytes, 30, 4);
    } else {
        return false;
    }
    if (compression != 0 && compression != 3)
        return true; // run-length data has no fixed size; the decoder judges it
    const int64_t rowBytes = (std::abs(width) * bits + 31) / 32 * 4;
    return static_cast<int64_t>(pixels) + rowBytes * std::abs(height) <= bytes.size();
}

// A GIF holds its blocks up to the trailer; Qt would show one cut short as a partial picture.
bool completeGif(const QByteArray& bytes) {
    const auto size = bytes.size();
    const auto byte = [&](qsizetype at) { return static_cast<uint8_t>(bytes[at]); };
    const auto colourTable = [&](uint8_t flags) { return flags & 0x80 ? 3 * (2 << (flags & 7)) : 0; };
    // Sub-blocks: a length byte and that many bytes, until a length of 0.
    const auto skipSubBlocks = [&](qsizetype at) {
        while (at < size && byte(at) != 0)
            at += 1 + byte(at);
        return at + 1;
    };
    if (size < 13)
        return false;
    qsizetype at = 13 + colourTable(byte(10));
    while (at < size) {
        switch (byte(at)) {
        case 0x3B: // trailer
            return true;
        case 0x21: // extension: its label, then its sub-blocks
            at = skipSubBlocks(at + 2);
            break;
        case 0x2C: // image: descriptor, local colours, code size, then the image data's sub-blocks
            if (at + 10 > size)
                return false;
            at = skipSubBlocks(at + 10 + colourTable(byte(at + 9)) + 1);
            break;
        default:
            return false;
        }
    }
    return false;
}

// A JPEG cut short still decodes to a partial picture; a whole one has its end marker.
bool complete(const QByteArray& bytes, const char* format) {
    if (qstrcmp(format, "BMP") == 0)
        return completeBmp(bytes);
    if (qstrcmp(format, "GIF") == 0)
        return completeGif(bytes);
    return bytes.lastIndexOf("\xFF\xD9") > 2;
}

} // namespace

std::optional<QImage> decodePicture(const QByteArray& bytes) {
    const char* format = formatOf(bytes);
    if (!format || !complete(bytes, format))
        return std::nullopt;
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return std::nullopt;
    return image;
}

std::optional<QImage> loadPicture(const QString& windowsPath) {
    if (windowsPath.isEmpty())
        return QImage();
    const auto path = hostPath(windowsPath);
    if (!path)
        return std::nullopt;
    QFile file(QString::fromStdString(*path));
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return decodePicture(file.readAll());
}

// The picture is made whole in memory and then written through the file services, which see every
// failed write and put the new file in place only once it is complete.
bool savePicture(const QImage& picture, const QString& windowsPath) {
    if (picture.isNull())
        return false;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    return buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "BMP") &&
           writeWholeFile(windowsPath, bytes);
}

} // namespace platform
