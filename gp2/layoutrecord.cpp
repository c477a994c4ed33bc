#include "gp2/layoutrecord.h"

#include "app/mainwindow.h"
#include "gp2/recordvalue.h"

namespace gp2 {

// Each home holds the place of its box or item, so that a value reaches it without a search by name.
std::optional<int16_t> takevalue(app::mainwindow& main, const recordhome& home) {
    if (home.kind == homekind::sizebox)
        return sizevalue(main.sizebox(home.index).text());
    return wholevalue(main.preview().item(home.index).value(home.property));
}

void givevalue(app::mainwindow& main, const recordhome& home, int16_t value) {
    if (home.kind == homekind::sizebox)
        main.sizebox(home.index).setText(sizetext(value));
    else
        main.preview().item(home.index).setValue(home.property, value);
}

} // namespace gp2
