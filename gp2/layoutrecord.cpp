/*
 * Moves one record value between the editor and its 16-bit form, the home's kind deciding between
 * box text and item property.
 */
#include "gp2/layoutrecord.h"

#include "app/mainwindow.h"
#include "gp2/recordvalue.h"

namespace gp2 {

std::optional<int16_t> takevalue(app::mainwindow& main, const recordhome& home) {
    if (home.kind == homekind::sizebox)
        return sizevalue(main.sizebox(home.name).text());
    return wholevalue(main.preview().item(home.name).value(home.property));
}

void givevalue(app::mainwindow& main, const recordhome& home, int16_t value) {
    // For a size box the name alone is enough; home.property is not used.
    if (home.kind == homekind::sizebox)
        main.sizebox(home.name).setText(sizetext(value));
    else
        main.preview().item(home.name).setValue(home.property, value);
}

} // namespace gp2
