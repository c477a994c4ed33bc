#include "platform/pictures.h"

#include "platform/winpath.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>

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

// A JPEG or GIF cut short still decodes to a partial picture; a whole one has its end marker.
bool complete(const QByteArray& bytes, const char* format) {
    if (qstrcmp(format, "JPEG") == 0)
        return bytes.lastIndexOf("\xFF\xD9") > 2;
    if (qstrcmp(format, "GIF") == 0)
        return bytes.lastIndexOf(';') > 12;
    return true;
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

bool savePicture(const QImage& picture, const QString& windowsPath) {
    const auto path = hostPath(windowsPath);
    if (!path || picture.isNull())
        return false;
    QSaveFile file(QString::fromStdString(*path));
    return file.open(QIODevice::WriteOnly) && picture.save(&file, "BMP") && file.commit();
}

} // namespace platform
