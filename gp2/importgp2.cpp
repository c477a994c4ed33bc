#include "gp2/importgp2.h"

#include "app/itemtable.h"
#include "app/mainwindow.h"
#include "app/sizegroups.h"
#include "app/sizenumber.h"
#include "gp2/fieldio.h"
#include "gp2/gp2fieldtable.h"
#include "platform/files.h"
#include "platform/messages.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace gp2 {
namespace {

constexpr std::string_view detailzone = "detail";

// Where an LED marker takes a size from: a size box, or the detail-level zone, which no box shows.
// Named in the table, found when the program is built.
struct sizesource {
    bool zone;
    std::size_t index; // of the size box, or of the zone in the item table
    consteval sizesource(const char* name)
        : zone(name == detailzone), index(zone ? app::itemindex(name) : app::sizeboxindex(name)) {}
};

// Where an LED marker takes its height and width from once the values are read, in this order: a size
// box's number, or the size of the detail-level zone. The other markers keep theirs.
struct ledsize {
    app::itemref led;
    sizesource height, width;
};

constexpr auto ledsizes = std::to_array<ledsize>({
    {"rev1", "h5", "w5"},
    {"rev2", "h5", "w5"},
    {"rev3", "h5", "w5"},
    {"rev4", "h5", "w5"},
    {"actualgear", "h3", "w3"},
    {"sugestgear", "h4", "w4"},
    {"spread1", "h5", "w5"},
    {"spread2", "h5", "w5"},
    {"spread3", "h5", "w5"},
    {"spread4", "h5", "w5"},
    {"spread5", "h5", "w5"},
    {"war1", "h5", "w5"},
    {"war2", "h5", "w5"},
    {"war3", "h5", "w5"},
    {"war4", "h5", "w5"},
    {"detail1", "detail", "detail"},
    {"detail2", "detail", "detail"},
    {"detail3", "detail", "detail"},
    {"pit", "h9", "w9"},
    {"domageled", "h6", "w6"},
});

// A value given to the editor by the import. A size is set on its group's zone (the group's first item)
// before its box takes the text, so the zone has it even where writing a text that the box already
// holds would not run the box's rule; the rule then sizes the rest of the group.
void importvalue(app::mainwindow& main, const recordhome& home, int16_t value) {
    if (home.kind == homekind::sizebox)
        main.preview().item(app::groupofbox(home.index).items.front().index).setValue(home.property, value);
    givevalue(main, home, value);
}

std::optional<float> sizefrom(app::mainwindow& main, sizesource source, app::itemproperty property) {
    if (source.zone)
        return main.preview().item(source.index).value(property);
    return app::sizenumber(main.sizebox(source.index).text());
}

void sizeleds(app::mainwindow& main) {
    app::previewwindow& preview = main.preview();
    for (const ledsize& row : ledsizes) {
        app::layoutitem& led = preview.item(row.led.index);
        if (const auto height = sizefrom(main, row.height, app::itemproperty::height))
            led.setValue(app::itemproperty::height, *height);
        if (const auto width = sizefrom(main, row.width, app::itemproperty::width))
            led.setValue(app::itemproperty::width, *width);
    }
}

} // namespace

void importgp2(app::mainwindow& main) {
    const QString path = main.gp2dir().text();
    std::optional<platform::ByteRange> bytes;
    if (const std::optional<platform::File> file = platform::File::openRead(path))
        bytes = readfields(*file, gp2fieldtable);
    // The file is closed again before anything is shown or changed.
    if (!bytes) {
        platform::message(QStringLiteral("Nothing was imported: ") + path +
                              QStringLiteral(" cannot be read."),
                          platform::MessageStyle::OkExclamation);
        return;
    }
    // A file cut short changes nothing, rather than part of the layout.
    if (!std::all_of(gp2fieldtable.begin(), gp2fieldtable.end(),
                     [&bytes](const fieldrow& field) { return bytes->get16(field.position).has_value(); })) {
        platform::message(QStringLiteral("Nothing was imported: ") + path +
                              QStringLiteral(" is too short to be the game's executable."),
                          platform::MessageStyle::OkExclamation);
        return;
    }
    for (const fieldrow& field : gp2fieldtable)
        importvalue(main, layoutrecord[field.index], *bytes->get16(field.position));
    sizeleds(main);
    platform::message(QStringLiteral("Import succefull"));
}

} // namespace gp2
