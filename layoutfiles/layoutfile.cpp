#include "layoutfiles/layoutfile.h"

#include "gp2/layoutrecord.h"
#include "layoutfiles/layoutfieldtable.h"
#include "platform/files.h"

namespace layoutfiles {

bool writelayout(app::mainwindow& main, platform::File& file) {
    bool written = true;
    for (const gp2::fieldrow& field : layoutfieldtable) {
        if (const std::optional<int16_t> value = gp2::takevalue(main, gp2::layoutrecord[field.index]))
            written = file.write16(field.position, *value) && written;
    }
    return written;
}

void readlayout(app::mainwindow& main, const platform::File& file) {
    for (const gp2::fieldrow& field : layoutfieldtable) {
        if (const std::optional<int16_t> value = file.read16(field.position))
            gp2::givevalue(main, gp2::layoutrecord[field.index], *value);
    }
}

} // namespace layoutfiles
