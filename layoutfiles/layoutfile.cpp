/*
 * Moves one layout between the editor and a file; the same field table fixes the positions in both
 * directions.
 */
#include "layoutfiles/layoutfile.h"

#include "gp2/fieldio.h"
#include "gp2/layoutrecord.h"
#include "layoutfiles/layoutfieldtable.h"
#include "platform/files.h"

namespace layoutfiles {

bool writelayout(app::mainwindow& main, platform::File& file) {
    return gp2::writefields(main, file, layoutfieldtable);
}

void readlayout(app::mainwindow& main, const platform::File& file) {
    const std::optional<platform::ByteRange> bytes = gp2::readfields(file, layoutfieldtable);
    if (!bytes)
        return;
    for (const gp2::fieldrow& field : layoutfieldtable) {
        // The row's position finds the two bytes in the file, its index the record entry that
        // takes the value.
        if (const std::optional<int16_t> value = bytes->get16(field.position))
            gp2::givevalue(main, gp2::layoutrecord[field.index], *value);
    }
}

} // namespace layoutfiles
