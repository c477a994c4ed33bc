/*
 * Carries one part's values from the main window into the executable through a single open file,
 * and turns a failed open, write or close into the text that the caller shows.
 */
#include "gp2/exportgp2.h"

#include "platform/qtext.h"

#include "app/mainwindow.h"
#include "gp2/fieldio.h"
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
    const auto rows =
        std::span(gp2fieldtable).subspan(part.indexes.first, part.indexes.end - part.indexes.first);
    const auto constant = part.constant ? std::span(&gp2constant, 1) : std::span<const fixedfield>();
    // The close puts the part on disk and checks that it got there: only then is it exported.
    const bool written = writefields(main, *file, rows, constant);
    // The close stands first so that it runs even after a failed write; with the operands swapped,
    // the short circuit would skip it.
    if (!file->close() || !written)
        return QStringLiteral("Could not export all of ") + what + QStringLiteral(": writing to ") + path +
               QStringLiteral(" failed.");
    return std::nullopt;
}

} // namespace gp2
