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
    const std::optional<gp2::fieldvalues> values = gp2::readfields(file, layoutfieldtable);
    if (!values)
        return;
    for (size_t row = 0; row < layoutfieldtable.size(); ++row) {
        if (const std::optional<int16_t> value = (*values)[row])
            gp2::givevalue(main, gp2::layoutrecord[layoutfieldtable[row].index], *value);
    }
}

} // namespace layoutfiles
