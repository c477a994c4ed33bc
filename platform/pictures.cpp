#include "platform/pictures.h"

#include "platform/filecalls.h"
#include "platform/wholefiles.h"
#include "platform/winpath.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace platform {
namespace {

// Qt refuses to allocate a decoded picture above this many megabytes, counting at least 4 bytes a pixel
// whatever the depth. The headers are judged by the same rule, so that no file is read whole that Qt
// would refuse in the end.
constexpr int allocationLimitMegabytes = 128;
constexpr uint64_t maxPixels = (uint64_t{allocationLimitMegabytes} << 20) / 4;

// The largest file worth reading. An uncompressed 32-bit BMP at the limit holds 128 MB of rows and under
// 2 KB of headers and palette; a compressed picture is smaller than its pixels in any real file; 16 MB
// more leave room for the metadata (EXIF, colour profiles, comments) that pictures carry.
constexpr qint64 maxFileSize = qint64{allocationLimitMegabytes + 16} << 20;

// The first bytes of a file, which hold a BMP's or a GIF's whole header.
constexpr qint64 headerSize = 64;

// A JPEG's frame header follows its metadata and tables, a segment each. Real pictures have a handful
// (a colour profile split over a few dozen at most); a file with more is refused rather than walked on.
constexpr int maxJpegSegments = 1024;

enum class Format { none, bmp, jpeg, gif };

// The formats the program reads, told apart by their first bytes. Qt would read more (PNG, PCX via
// plugins, ...), so the content decides before Qt is asked.
Format formatOf(const QByteArray& bytes) {
    if (bytes.startsWith("BM"))
        return Format::bmp;
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return Format::jpeg;
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a"))
        return Format::gif;
    return Format::none;
}

const char* qtName(Format format) {
    return format == Format::bmp ? "BMP" : format == Format::jpeg ? "JPEG" : "GIF";
}

uint8_t byteAt(const QByteArray& bytes, qsizetype at) {
    return static_cast<uint8_t>(bytes[at]);
}

uint32_t little(const QByteArray& bytes, qsizetype at, int width) {
    uint32_t value = 0;
    for (int i = width; i-- > 0;)
        value = value << 8 | byteAt(bytes, at + i);
    return value;
}

// Whether Qt can hold a picture of this size within its allocation limit; the division keeps the
// product of two 32-bit sizes from overflowing.
bool withinLimit(uint64_t width, uint64_t height) {
    return width > 0 && height > 0 && width <= maxPixels && height <= maxPixels / width;
}

// Up to count bytes at a position, reading nothing else.
QByteArray readAt(QIODevice& device, qint64 at, qint64 count) {
    if (at >= device.size() || !device.seek(at))
        return {};
    return device.read(count);
}

// A BMP's header tells its size, and for uncompressed pixels, how far its rows reach: Qt would show a
// file cut short as a partial picture.
bool plausibleBmp(const QByteArray& header, qint64 fileSize) {
    if (header.size() < 26)
        return false;
    const uint64_t pixels = little(header, 10, 4);
    const uint32_t infoSize = little(header, 14, 4);
    uint64_t width = 0, height = 0;
    uint32_t bits = 0, compression = 0;
    if (infoSize == 12) { // the old OS/2 header
        width = little(header, 18, 2);
        height = little(header, 20, 2);
        bits = little(header, 24, 2);
    } else if (infoSize >= 40 && header.size() >= 14 + 40) {
        // A negative width reads as beyond the limit; a negative height means rows stored top down.
        width = little(header, 18, 4);
        const int64_t signedHeight = static_cast<int32_t>(little(header, 22, 4));
        height = static_cast<uint64_t>(signedHeight < 0 ? -signedHeight : signedHeight);
        bits = little(header, 28, 2);
        compression = little(header, 30, 4);
    } else {
        return false;
    }
    const bool qtDepth = bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    if (!qtDepth || !withinLimit(width, height))
        return false;
    if (compression != 0 && compression != 3)
        return true; // run-length data has no fixed size; the decoder judges it
    const uint64_t rowBytes = (width * bits + 31) / 32 * 4;
    return pixels + rowBytes * height <= static_cast<uint64_t>(fileSize);
}

// Qt sizes a GIF by its logical screen and clips the frames to it. A screen with no width or height would
// take the first frame's instead, which lies past the header: such a screen is refused.
bool plausibleGif(const QByteArray& header) {
    return header.size() >= 13 && withinLimit(little(header, 6, 2), little(header, 8, 2));
}

// Reads a device byte by byte from a position, a block at a time.
class ByteScanner {
  public:
    ByteScanner(QIODevice& device, qint64 at) : device_(device), at_(at) {}
    std::optional<uint8_t> next() {
        if (used_ == block_.size()) {
            block_ = readAt(device_, at_, 4096);
            at_ += block_.size();
            used_ = 0;
            if (block_.isEmpty())
                return std::nullopt;
        }
        return byteAt(block_, used_++);
    }
    // Passes over bytes without reading them.
    void skip(qint64 count) {
        const qint64 inBlock = std::min<qint64>(count, block_.size() - used_);
        used_ += inBlock;
        at_ += count - inBlock;
    }

  private:
    QIODevice& device_;
    qint64 at_;
    QByteArray block_;
    qsizetype used_ = 0;
};

// The next marker's code as the decoder finds it: bytes up to a 0xFF are passed over, fill bytes
// (0xFF) are swallowed, and a 0xFF followed by 0 is no marker (a stuffed zero) and is passed over too.
std::optional<uint8_t> nextMarker(ByteScanner& in) {
    for (;;) {
        std::optional<uint8_t> byte;
        do
            byte = in.next();
        while (byte && *byte != 0xFF);
        do
            byte = in.next();
        while (byte && *byte == 0xFF);
        if (!byte || *byte != 0)
            return byte;
    }
}

// A JPEG's size is in its frame header (a SOFn marker). The markers before it are walked as the
// decoder walks them, each segment passed over by its length, so that the frame judged is the one that
// the decoder will read.
bool plausibleJpeg(QIODevice& device) {
    const auto isFrame = [](uint8_t code) {
        return code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
    };
    const auto big16At = [](ByteScanner& in) -> std::optional<uint32_t> {
        const std::optional<uint8_t> high = in.next(), low = in.next();
        return high && low ? std::optional<uint32_t>(uint32_t{*high} << 8 | *low) : std::nullopt;
    };
    ByteScanner in(device, 2);
    for (int segment = 0; segment < maxJpegSegments; ++segment) {
        const std::optional<uint8_t> code = nextMarker(in);
        if (!code)
            return false;
        if (code == 0x01 || (*code >= 0xD0 && *code <= 0xD7)) // markers without a segment
            continue;
        // The end, a second start or the first scan before a frame; the decoder reads no further.
        if (code == 0xD8 || code == 0xD9 || code == 0xDA)
            return false;
        const std::optional<uint32_t> length = big16At(in);
        if (!length || *length < 2)
            return false;
        if (isFrame(*code)) {
            // Precision, height, width.
            const std::optional<uint8_t> precision = in.next();
            const std::optional<uint32_t> height = big16At(in), width = big16At(in);
            return precision && height && width && withinLimit(*width, *height);
        }
        in.skip(*length - 2);
    }
    return false;
}

// The format of a picture whose header says that Qt could decode it within the limit; none for any other
// content. Reads the first bytes and, for a JPEG, the first bytes of its segments: never the body.
Format judge(QIODevice& device) {
    const qint64 size = device.size();
    if (size > maxFileSize)
        return Format::none;
    const QByteArray header = readAt(device, 0, headerSize);
    const Format format = formatOf(header);
    const bool plausible = format == Format::bmp    ? plausibleBmp(header, size)
                           : format == Format::gif  ? plausibleGif(header)
                           : format == Format::jpeg ? plausibleJpeg(device)
                                                    : false;
    return plausible ? format : Format::none;
}

// A GIF holds its blocks up to the trailer; Qt would show one cut short as a partial picture.
bool completeGif(const QByteArray& bytes) {
    const auto size = bytes.size();
    const auto byte = [&](qsizetype at) { return byteAt(bytes, at); };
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
bool complete(const QByteArray& bytes, Format format) {
    if (format == Format::gif)
        return completeGif(bytes);
    if (format == Format::jpeg)
        return bytes.lastIndexOf("\xFF\xD9") > 2;
    return true; // a BMP's rows were seen to be there by its header
}

// Opens a regular file for reading with the file services' open (a FIFO is refused at once rather than
// waited on), unbuffered so that a seek and a short read read no more.
bool openRegular(const std::string& path, QFile& file) {
    filecalls::Descriptor fd(filecalls::open(path, O_RDONLY, path));
    struct stat status;
    if (fd.fd < 0 || fstat(fd.fd, &status) != 0 || !S_ISREG(status.st_mode) ||
        !file.open(fd.fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle))
        return false;
    fd.release(); // the file closes it now
    return true;
}

} // namespace

std::optional<QImage> decodePicture(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const Format format = judge(buffer);
    if (format == Format::none || !complete(bytes, format) || !buffer.seek(0))
        return std::nullopt;
    // The decoder checks the limit too, for what the header judgement does not see; set here, so that
    // no other setting can loosen it.
    QImageReader::setAllocationLimit(allocationLimitMegabytes);
    QImageReader reader(&buffer, qtName(format));
    reader.setDecideFormatFromContent(false);
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return std::nullopt;
    return image;
}

// The header is judged before the body is read, so that a huge or hostile file costs a few small reads.
std::optional<QImage> loadPicture(const QString& windowsPath) {
    if (windowsPath.isEmpty())
        return QImage();
    const auto path = hostPath(windowsPath);
    QFile file;
    if (!path || !openRegular(*path, file) || judge(file) == Format::none || !file.seek(0))
        return std::nullopt;
    // Never more than the bound, should the file have grown since it was judged: the bytes are judged again.
    return decodePicture(file.read(std::min(file.size(), maxFileSize)));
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
