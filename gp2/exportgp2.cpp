#include "gp2/exportgp2.h"

#include "platform/qtext.h"

#include "app/mainwindow.h"
#include "gp2/gp2fieldtable.h"
#include "platform/files.h"

namespace gp2 {

std::optional<QString> writepart(app::mainwindow& main, const exportpart& part) {
    const QString path = main.gp2dir().text();
    const QString what = platform::qtext(part.what);
    std::optional<platform::File> file = platform::File::openReadWrite(path);
    if (!file)
        return QStringLiteral("Could not export ") + what + QStringLiteral(": ") + path +
               QStringLiteral(" cannot be opened for writing.");
    bool written = true;
    for (int index = part.indexes.first; index < part.indexes.end; ++index) {
        const fieldrow& field = gp2fieldtable[index];
        if (const std::optional<int16_t> value = takevalue(main, layoutrecord[field.index]))
            written = file->write16(field.position, *value) && written;
    }
    if (part.constant)
        written = file->write16(gp2constant.position, gp2constant.value) && written;
    if (!written)
        return QStringLiteral("Could not export all of ") + what + QStringLiteral(": writing to ") + path +
               QStringLiteral(" failed.");
    return std::nullopt;
}

} // namespace gp2
