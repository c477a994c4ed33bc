/*
 * Decodes the built-in picture on the first call and returns that same image afterwards; if
 * decoding fails, the image is null.
 */
#include "app/cockpitpicture.h"

#include "app/assets.h"
#include "platform/pictures.h"

#include <QFile>

namespace app {

QImage defaultcockpitpicture() {
    static const QImage picture = [] {
        loadassets();
        QFile file(QStringLiteral(":/assets/cockpit.bmp"));
        file.open(QIODevice::ReadOnly);
        return platform::decodePicture(file.readAll()).value_or(QImage());
    }();
    return picture;
}

} // namespace app
