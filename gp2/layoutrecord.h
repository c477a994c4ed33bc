#pragma once
// The layout record: the 106 signed 16-bit values that carry a cockpit layout between the editor, the
// game's executable and the layout file, in one fixed order, and the place in the editor where each of
// them lives. Every file that stores a layout pairs these indexes with positions of its own (a
// fieldtable); the conversions between the editor and the stored values are the same for all of them.
#include "app/layoutitem.h"
#include "app/sizegroups.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace app {
class mainwindow;
}

namespace gp2 {

// Where a value of the record lives in the editor: a property of a layout item, or the text of a size
// box (whose value is the height or the width of its size group).
enum class homekind { item, sizebox };

struct recordhome {
    homekind kind;
    std::string_view name;
    app::itemproperty property; // a size box's dimension: height for h1 to h11, width for w1 to w11
    std::size_t index;          // the item's place in the item table, or the box's in the row of boxes
};

namespace homes {
using enum app::itemproperty;
constexpr recordhome item(std::string_view name, app::itemproperty property) {
    return {homekind::item, name, property, app::itemindex(name)};
}
constexpr recordhome sizebox(std::string_view name) {
    return {homekind::sizebox, name, name.front() == 'h' ? height : width, app::sizeboxindex(name)};
}
} // namespace homes

inline constexpr int recordsize = 106;

inline constexpr std::array<recordhome, recordsize> layoutrecord = [] {
    using namespace homes;
    return std::array<recordhome, recordsize>{{
        // 0-23: the zones' positions; the first four zones as (top, left), the others as (left, top)
        item("difflevel", top),  // 0
        item("difflevel", left), // 1
        item("help", top),       // 2
        item("help", left),      // 3
        item("gear", top),       // 4
        item("gear", left),      // 5
        item("suggear", top),    // 6
        item("suggear", left),   // 7
        item("trm", left),       // 8
        item("trm", top),        // 9
        item("pitled", left),    // 10
        item("pitled", top),     // 11
        item("cardamage", left), // 12
        item("cardamage", top),  // 13
        item("nombres", left),   // 14
        item("nombres", top),    // 15
        item("replay", left),    // 16
        item("replay", top),     // 17
        item("reaon", left),     // 18
        item("reaon", top),      // 19
        item("flag", left),      // 20
        item("flag", top),       // 21
        item("detail", left),    // 22
        item("detail", top),     // 23
        // 24-45: the size boxes; group 9 comes before group 6, group 11 before group 10
        sizebox("h1"),  // 24
        sizebox("w1"),  // 25
        sizebox("h2"),  // 26
        sizebox("w2"),  // 27
        sizebox("h3"),  // 28
        sizebox("w3"),  // 29
        sizebox("h4"),  // 30
        sizebox("w4"),  // 31
        sizebox("h5"),  // 32
        sizebox("w5"),  // 33
        sizebox("h9"),  // 34
        sizebox("w9"),  // 35
        sizebox("h6"),  // 36
        sizebox("w6"),  // 37
        sizebox("h7"),  // 38
        sizebox("w7"),  // 39
        sizebox("h8"),  // 40
        sizebox("w8"),  // 41
        sizebox("h11"), // 42
        sizebox("w11"), // 43
        sizebox("h10"), // 44
        sizebox("w10"), // 45
        // 46-47: the size of the detail-level zone, which has no size group
        item("detail", height), // 46
        item("detail", width),  // 47
        // 48-105: the LED markers' positions as (top, left)
        item("rev1", top),        // 48
        item("rev1", left),       // 49
        item("rev2", top),        // 50
        item("rev2", left),       // 51
        item("rev3", top),        // 52
        item("rev3", left),       // 53
        item("rev4", top),        // 54
        item("rev4", left),       // 55
        item("actualgear", top),  // 56
        item("actualgear", left), // 57
        item("sugestgear", top),  // 58
        item("sugestgear", left), // 59
        item("domageled", top),   // 60
        item("domageled", left),  // 61
        item("pit", top),         // 62
        item("pit", left),        // 63
        item("war4", top),        // 64
        item("war4", left),       // 65
        item("war3", top),        // 66
        item("war3", left),       // 67
        item("war2", top),        // 68
        item("war2", left),       // 69
        item("war1", top),        // 70
        item("war1", left),       // 71
        item("incar", top),       // 72
        item("incar", left),      // 73
        item("hlp1", top),        // 74
        item("hlp1", left),       // 75
        item("hlp2", top),        // 76
        item("hlp2", left),       // 77
        item("hlp3", top),        // 78
        item("hlp3", left),       // 79
        item("hlp4", top),        // 80
        item("hlp4", left),       // 81
        item("hlp5", top),        // 82
        item("hlp5", left),       // 83
        item("hlp6", top),        // 84
        item("hlp6", left),       // 85
        item("hlp7", top),        // 86
        item("hlp7", left),       // 87
        item("spread1", top),     // 88
        item("spread1", left),    // 89
        item("spread2", top),     // 90
        item("spread2", left),    // 91
        item("spread3", top),     // 92
        item("spread3", left),    // 93
        item("spread4", top),     // 94
        item("spread4", left),    // 95
        item("spread5", top),     // 96
        item("spread5", left),    // 97
        item("type1", top),       // 98
        item("type1", left),      // 99
        item("detail1", top),     // 100
        item("detail1", left),    // 101
        item("detail2", top),     // 102
        item("detail2", left),    // 103
        item("detail3", top),     // 104
        item("detail3", left),    // 105
    }};
}();

// The two parts that the export writes one without the other: the zones (their positions, the size
// boxes and the detail-level zone's size), then the LED markers' positions.
struct recordpart {
    int first, end; // indexes first to end - 1
};
inline constexpr recordpart zonepart{0, 48};
inline constexpr recordpart ledpart{48, recordsize};

// Takes the value of one index from the editor for a writer: an item's property or a size box's text,
// made whole. Nothing when it has no value, and then nothing is to be written in its place. Reading an
// item opens the preview with its defaults when it is closed.
std::optional<int16_t> takevalue(app::mainwindow& main, const recordhome& home);

// Gives one value read from a file back to the editor: an item takes it as its property (a negative size
// is refused and the item keeps its own); a size box takes its decimal text whole, and its size rule runs
// at once.
void givevalue(app::mainwindow& main, const recordhome& home, int16_t value);

} // namespace gp2
