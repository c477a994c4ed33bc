#pragma once
// The GP2 field table: where each value of the layout record lies in the game's executable, as 1-based
// byte positions. The game keeps its cockpit table as 22 zone records of 32 bytes, then 29 LED entries
// of 8 bytes; only the two bytes at each position below are ever read or written.
#include "gp2/fieldtable.h"

namespace gp2 {

namespace gp2place {
constexpr int32_t firstzone = 1284541; // record 0, the help zone
constexpr int32_t firstled = 1285245;  // entry 0, directly after zone record 21
constexpr int32_t zone(int record) {
    return firstzone + 32 * record;
}
constexpr int32_t led(int entry) {
    return firstled + 8 * entry;
}
// Bytes from the first byte of a zone record or LED entry (LED entries hold no size).
constexpr int32_t leftat = 0, topat = 4, widthat = 16, heightat = 20;
} // namespace gp2place

// Zone records: 0 help, 1 gear, 2 suggear, 3 trm, 4 difflevel, 5 pitled, 6 detail, 7 cardamage,
// 8 nombres, 9 replay, 10 reaon, 21 flag (11 to 20 are never touched). A record holds its zone's size
// group's size; the help zone has no size of its own in the game and shares the suggested-gear zone's,
// so indexes 26 and 27 lie where 30 and 31 do. LED entries: 0-6 hlp1-hlp7, 7 actualgear,
// 8 sugestgear, 9-12 rev1-rev4, 13-16 war4-war1, 17-21 spread5-spread1, 22 incar, 23 type1, 24 pit,
// 25-27 detail1-detail3, 28 domageled.
inline constexpr fieldtable gp2fieldtable = [] {
    using namespace gp2place;
    return fieldtable{{
        {0, zone(4) + topat},      // difflevel top
        {1, zone(4) + leftat},     // difflevel left
        {2, zone(0) + topat},      // help top
        {3, zone(0) + leftat},     // help left
        {4, zone(1) + topat},      // gear top
        {5, zone(1) + leftat},     // gear left
        {6, zone(2) + topat},      // suggear top
        {7, zone(2) - 2},          // suggear left, before its record
        {8, zone(3) + leftat},     // trm left
        {9, zone(3) + topat},      // trm top
        {10, zone(5) + leftat},    // pitled left
        {11, zone(5) + topat},     // pitled top
        {12, zone(7) + leftat},    // cardamage left
        {13, zone(7) + topat},     // cardamage top
        {14, zone(8) + leftat},    // nombres left
        {15, zone(8) + topat},     // nombres top
        {16, zone(9) + leftat},    // replay left
        {17, zone(9) + topat},     // replay top
        {18, zone(10) + leftat},   // reaon left
        {19, zone(10) + topat},    // reaon top
        {20, zone(21) + leftat},   // flag left
        {21, zone(21) + topat},    // flag top
        {22, zone(6) + leftat},    // detail left
        {23, zone(6) + topat},     // detail top
        {24, zone(4) + widthat},   // h1: this record holds height and width
        {25, zone(4) + heightat},  // w1: the other way round
        {26, zone(2) + heightat},  // h2, at the suggested-gear zone's size
        {27, zone(2) + widthat},   // w2, at the suggested-gear zone's size
        {28, zone(1) + heightat},  // h3
        {29, zone(1) + widthat},   // w3
        {30, zone(2) + heightat},  // h4
        {31, zone(2) + widthat},   // w4
        {32, zone(3) + heightat},  // h5
        {33, zone(3) + widthat},   // w5
        {34, zone(5) + heightat},  // h9
        {35, zone(5) + widthat},   // w9
        {36, zone(7) + heightat},  // h6
        {37, zone(7) + widthat},   // w6
        {38, zone(8) + heightat},  // h7
        {39, zone(8) + widthat},   // w7
        {40, zone(9) + heightat},  // h8
        {41, zone(9) + widthat},   // w8
        {42, zone(10) + heightat}, // h11
        {43, zone(10) + widthat},  // w11
        {44, zone(21) + heightat}, // h10
        {45, zone(21) + widthat},  // w10
        {46, zone(6) + heightat},  // detail height
        {47, zone(6) + widthat},   // detail width
        {48, led(9) + topat},      // rev1 top
        {49, led(9) + leftat},     // rev1 left
        {50, led(10) + topat},     // rev2 top
        {51, led(10) + leftat},    // rev2 left
        {52, led(11) + topat},     // rev3 top
        {53, led(11) + leftat},    // rev3 left
        {54, led(12) + topat},     // rev4 top
        {55, led(12) + leftat},    // rev4 left
        {56, led(7) + topat},      // actualgear top
        {57, led(7) + leftat},     // actualgear left
        {58, led(8) + topat},      // sugestgear top
        {59, led(8) + leftat},     // sugestgear left
        {60, led(28) + topat},     // domageled top
        {61, led(28) + leftat},    // domageled left
        {62, led(24) + topat},     // pit top
        {63, led(24) + leftat},    // pit left
        {64, led(13) + topat},     // war4 top
        {65, led(13) + leftat},    // war4 left
        {66, led(14) + topat},     // war3 top
        {67, led(14) + leftat},    // war3 left
        {68, led(15) + topat},     // war2 top
        {69, led(15) + leftat},    // war2 left
        {70, led(16) + topat},     // war1 top
        {71, led(16) + leftat},    // war1 left
        {72, led(22) + topat},     // incar top
        {73, led(22) + leftat},    // incar left
        {74, led(0) + topat},      // hlp1 top
        {75, led(0) + leftat},     // hlp1 left
        {76, led(1) + topat},      // hlp2 top
        {77, led(1) + leftat},     // hlp2 left
        {78, led(2) + topat},      // hlp3 top
        {79, led(2) + leftat},     // hlp3 left
        {80, led(3) + topat},      // hlp4 top
        {81, led(3) + leftat},     // hlp4 left
        {82, led(4) + topat},      // hlp5 top
        {83, led(4) + leftat},     // hlp5 left
        {84, led(5) + topat},      // hlp6 top
        {85, led(5) + leftat},     // hlp6 left
        {86, led(6) + topat},      // hlp7 top
        {87, led(6) + leftat},     // hlp7 left
        {88, led(21) + topat},     // spread1 top
        {89, led(21) + leftat},    // spread1 left
        {90, led(20) + topat},     // spread2 top
        {91, led(20) + leftat},    // spread2 left
        {92, led(19) + topat},     // spread3 top
        {93, led(19) + leftat},    // spread3 left
        {94, led(18) + topat},     // spread4 top
        {95, led(18) + leftat},    // spread4 left
        {96, led(17) + topat},     // spread5 top
        {97, led(17) + leftat},    // spread5 left
        {98, led(23) + topat},     // type1 top
        {99, led(23) + leftat},    // type1 left
        {100, led(25) + topat},    // detail1 top
        {101, led(25) + leftat},   // detail1 left
        {102, led(26) + topat},    // detail2 top
        {103, led(26) + leftat},   // detail2 left
        {104, led(27) + topat},    // detail3 top
        {105, led(27) + leftat},   // detail3 left
    }};
}();
static_assert(inorder(gp2fieldtable));

// Written by the export after the LED positions; no value of the record, never read.
inline constexpr fixedfield gp2constant{1285754, 153};

} // namespace gp2
