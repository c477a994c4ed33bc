#pragma once
// The 11 size groups of the size panel: a height box and a width box each, and the layout items whose
// height and width they set, in the order in which they are set.
#include "app/itemtable.h"

#include <array>
#include <span>
#include <stdexcept>
#include <string_view>

namespace app {

struct sizegroup {
    int number; // its row, from the top
    std::string_view label;
    std::string_view labelcontrol, heightlabel, heightbox, widthlabel, widthbox;
    int labelwidth;
    std::span<const itemref> items;
};

namespace sizegroupitems {
inline constexpr std::array<itemref, 1> difflevel{"difflevel"};
inline constexpr std::array<itemref, 1> help{"help"};
inline constexpr std::array<itemref, 2> gear{"gear", "actualgear"};
inline constexpr std::array<itemref, 2> suggear{"suggear", "sugestgear"};
inline constexpr std::array<itemref, 14> trm{"trm",     "rev1",    "rev2",    "rev3",    "rev4",
                                             "spread1", "spread2", "spread3", "spread4", "spread5",
                                             "war1",    "war2",    "war3",    "war4"};
inline constexpr std::array<itemref, 2> cardamage{"cardamage", "domageled"};
inline constexpr std::array<itemref, 1> nombres{"nombres"};
inline constexpr std::array<itemref, 1> replay{"replay"};
inline constexpr std::array<itemref, 1> pitled{"pitled"};
inline constexpr std::array<itemref, 1> flag{"flag"};
inline constexpr std::array<itemref, 1> reaon{"reaon"};
} // namespace sizegroupitems

// Control and item names are looked up as text at run time, so the compiler does not catch a
// misspelt one. Row 11 breaks the numbering pattern of its label names.
inline constexpr std::array<sizegroup, 11> sizegroups{{
    {1, "Level diff. :", "Label2", "Label35", "h1", "Label36", "w1", 73, sizegroupitems::difflevel},
    {2, "Help buttons :", "Label4", "Label13", "h2", "Label14", "w2", 145, sizegroupitems::help},
    {3, "Gear gauges :", "Label5", "Label15", "h3", "Label23", "w3", 89, sizegroupitems::gear},
    {4, "Suggest gear gauges :", "Label6", "Label16", "h4", "Label24", "w4", 113, sizegroupitems::suggear},
    {5, "Engine RTM :", "Label7", "Label17", "h5", "Label25", "w5", 113, sizegroupitems::trm},
    {6, "Domaged car :", "Label8", "Label18", "h6", "Label26", "w6", 113, sizegroupitems::cardamage},
    {7, "Text num. :", "Label9", "Label19", "h7", "Label27", "w7", 145, sizegroupitems::nombres},
    {8, "Replay logo :", "Label10", "Label20", "h8", "Label28", "w8", 145, sizegroupitems::replay},
    {9, "Pit light :", "Label11", "Label21", "h9", "Label29", "w9", 81, sizegroupitems::pitled},
    {10, "Black flag :", "Label12", "Label22", "h10", "Label30", "w10", 145, sizegroupitems::flag},
    {11, "Realisator view logo :", "Label31", "Label33", "h11", "Label32", "w11", 137, sizegroupitems::reaon},
}};

static_assert(
    [] {
        for (std::size_t at = 0; at < sizegroups.size(); ++at) {
            if (sizegroups[at].number != static_cast<int>(at) + 1)
                return false;
        }
        return true;
    }(),
    "the groups lie in the order of their rows");

// The 22 size boxes in one row: group 1's height box, its width box, then group 2's and so on.
enum class dimension { height, width };
inline constexpr std::size_t sizeboxcount = 2 * sizegroups.size();

constexpr std::size_t sizeboxindex(const sizegroup& group, dimension which) {
    return 2 * static_cast<std::size_t>(group.number - 1) + (which == dimension::width ? 1 : 0);
}

// A size box's place in that row by its name ("h1" to "h11", "w1" to "w11"). Used in a constant, a name
// that is not there does not compile.
constexpr std::size_t sizeboxindex(std::string_view name) {
    for (const sizegroup& group : sizegroups) {
        if (group.heightbox == name)
            return sizeboxindex(group, dimension::height);
        if (group.widthbox == name)
            return sizeboxindex(group, dimension::width);
    }
    throw std::out_of_range("no size box of that name");
}

// The group whose height or width box lies at that place.
constexpr const sizegroup& groupofbox(std::size_t box) {
    return sizegroups[box / 2];
}

} // namespace app
