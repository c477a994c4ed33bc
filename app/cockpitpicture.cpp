#include "app/cockpitpicture.h"

#include "app/assets.h"
#include "platform/pictures.h"

#include <QFile>

namespace app {

QImage defaultcockpitpicture() {
    static const QImage picture = [] {
        loadassets();
        QFile file(QStringLiteral(":/assets/cockpit.bmp"));
        if (file.open(QIODevice::ReadOnly))
            if (auto image = platform::decodePicture(file.readAll()))
                return *image;
        // Until the drawn picture is built in: a plain ground of the right size and depth.
        QImage plain(640, 480, QImage::Format_Indexed8);
        plain.setColorTable({qRgb(64, 64, 72)});
        plain.fill(0);
        return plain;
    }();
    return picture;
}

} // namespace app
