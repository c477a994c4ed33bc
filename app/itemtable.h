#pragma once
// The 41 layout items of the cockpit preview with their defaults, in stacking order: the first row lies
// on top, so every LED marker lies above every zone.
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace app {

// A layout item gets a fill colour that changes while it is pressed; layoutitem sets no colour for
// a led item.
enum class ItemKind { layout, led };

// Positions and sizes are floats because a drag adds the pointer's offset, which need not be
// whole.
struct ItemDefault {
    std::string_view name;
    ItemKind kind;
    float left, top, width, height;
    std::string_view caption;
};

// Row order matters where boxes overlap: help ends at 232 + 17 = 249 and pitled starts at 248, so
// help covers the shared line because its row comes first. The LED groups follow a step that a new
// default should keep: from spread1 to spread5 each marker lies 8 further right and 16 higher, and
// from rev1 to rev4 each lies 16 further right and 8 higher.
inline constexpr std::array<ItemDefault, 41> itemtable{{
    {"detail3", ItemKind::led, 96, 400, 11, 11, "detail 3 LED"},
    {"detail2", ItemKind::led, 96, 384, 11, 11, "detail 2 LED"},
    {"pit", ItemKind::led, 512, 464, 27, 19, "Pit LED"},
    {"detail1", ItemKind::led, 128, 376, 11, 3, "detail 1 LED"},
    {"domageled", ItemKind::led, 512, 408, 27, 51, "Domaged car LED"},
    {"hlp7", ItemKind::led, 472, 464, 11, 11, "Help 7 LED"},
    {"hlp6", ItemKind::led, 488, 464, 11, 11, "Help 6 LED"},
    {"hlp5", ItemKind::led, 488, 448, 11, 11, "Help 5 LED"},
    {"hlp4", ItemKind::led, 488, 432, 11, 11, "Help 4 LED"},
    {"hlp3", ItemKind::led, 488, 416, 11, 11, "Help 3 LED"},
    {"hlp2", ItemKind::led, 488, 400, 11, 11, "Help 2 LED"},
    {"hlp1", ItemKind::led, 488, 384, 11, 11, "Help 1 LED"},
    {"actualgear", ItemKind::led, 304, 240, 27, 35, "Gear gauge LED"},
    {"sugestgear", ItemKind::led, 464, 336, 19, 27, "Suggested Gear gauge LED"},
    {"type1", ItemKind::led, 136, 440, 19, 19, "Type 1 LED"},
    {"spread1", ItemKind::led, 128, 416, 11, 11, "Spread 1 LED"},
    {"spread2", ItemKind::led, 136, 400, 11, 11, "Spread 2 LED"},
    {"spread3", ItemKind::led, 144, 384, 11, 11, "Spread 3 LED"},
    {"spread4", ItemKind::led, 152, 368, 11, 11, "Spread 4 LED"},
    {"spread5", ItemKind::led, 160, 352, 11, 11, "Spread 5 LED"},
    {"war1", ItemKind::led, 384, 280, 11, 11, "Warning 1 LED"},
    {"war2", ItemKind::led, 368, 272, 11, 11, "Warning 2 LED"},
    {"war3", ItemKind::led, 352, 264, 11, 11, "Warning 3 LED"},
    {"war4", ItemKind::led, 336, 256, 11, 11, "Warning 4 LED"},
    {"incar", ItemKind::led, 432, 312, 11, 11, "Incar LED"},
    {"rev4", ItemKind::led, 288, 256, 11, 11, "Rev 4 LED"},
    {"rev3", ItemKind::led, 272, 264, 11, 11, "Rev 3 LED"},
    {"rev2", ItemKind::led, 256, 272, 11, 11, "Rev 2 LED"},
    {"rev1", ItemKind::led, 240, 280, 11, 11, "Rev 1 LED"},
    {"detail", ItemKind::layout, 512, 304, 9, 9, "Detail level layout"},
    {"trm", ItemKind::layout, 488, 288, 51, 11, "RTM,... Leds layout"},
    {"help", ItemKind::layout, 424, 232, 209, 17, "Help leds layout"},
    {"pitled", ItemKind::layout, 456, 248, 81, 15, "PIT Led layout"},
    {"difflevel", ItemKind::layout, 480, 264, 49, 15, "Difficulty level layout"},
    {"replay", ItemKind::layout, 544, 200, 31, 35, "Replay layout"},
    {"cardamage", ItemKind::layout, 576, 192, 65, 41, "Car damage layout"},
    {"flag", ItemKind::layout, 576, 96, 64, 45, "Black flag layout"},
    {"reaon", ItemKind::layout, 512, 144, 129, 46, "Realisator logo layout"},
    {"nombres", ItemKind::layout, 240, 104, 186, 15, "Numeric text layout"},
    {"suggear", ItemKind::layout, 0, 72, 17, 28, "Suggested gear layout"},
    {"gear", ItemKind::layout, 208, 72, 209, 28, "Gear layout"},
}};

// The place of an item in the table by its name. Used in a constant, a name that is not there does not
// compile.
constexpr std::size_t itemindex(std::string_view name) {
    for (std::size_t at = 0; at < itemtable.size(); ++at) {
        if (itemtable[at].name == name)
            return at;
    }
    throw std::out_of_range("no layout item of that name");
}

// An item named in a constant table, with its place in the item table found when the program is built,
// so that reaching it takes no search.
struct itemref {
    std::string_view name;
    std::size_t index;
    consteval itemref(const char* item) : name(item), index(itemindex(item)) {}
};

} // namespace app
