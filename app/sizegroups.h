/*
 * Ties each row of the size panel to its controls and to the layout items it sizes. The size panel
 * walks the table once to place the controls and once to connect the boxes, then goes through a
 * row's items whenever one of its boxes changes. The rows are constant data that lasts as long as
 * the program, so the panel's handlers can keep references to them.
 */
#pragma once
// The 11 size groups of the size panel: a height box and a width box each, and the layout items whose
// height and width they set, in the order in which they are set.
#include <array>
#include <span>
#include <string_view>

namespace app {

struct sizegroup {
    // Also sets the position: the boxes of row 3 lie at y = 40 * 3 = 120.
    int number; // its row, from the top
    std::string_view label;
    std::string_view labelcontrol, heightlabel, heightbox, widthlabel, widthbox;
    int labelwidth;
    // Does not own the names, so it must point to an array that outlives the row.
    std::span<const std::string_view> items;
};

namespace sizegroupitems {
inline constexpr std::array<std::string_view, 1> difflevel{"difflevel"};
inline constexpr std::array<std::string_view, 1> help{"help"};
inline constexpr std::array<std::string_view, 2> gear{"gear", "actualgear"};
inline constexpr std::array<std::string_view, 2> suggear{"suggear", "sugestgear"};
// One edit in row 5 resizes all 14: trm itself and the 13 rev, spread and war lamps.
inline constexpr std::array<std::string_view, 14> trm{"trm",     "rev1",    "rev2",    "rev3",    "rev4",
                                                      "spread1", "spread2", "spread3", "spread4", "spread5",
                                                      "war1",    "war2",    "war3",    "war4"};
inline constexpr std::array<std::string_view, 2> cardamage{"cardamage", "domageled"};
inline constexpr std::array<std::string_view, 1> nombres{"nombres"};
inline constexpr std::array<std::string_view, 1> replay{"replay"};
inline constexpr std::array<std::string_view, 1> pitled{"pitled"};
inline constexpr std::array<std::string_view, 1> flag{"flag"};
inline constexpr std::array<std::string_view, 1> reaon{"reaon"};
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

} // namespace app
