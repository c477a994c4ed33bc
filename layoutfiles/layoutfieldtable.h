#pragma once
// The layout file's field table: where each value of the layout record lies in a *.vlk file, as 1-based
// byte positions. The file holds nothing else: no header, no marker, just the 106 fields of two bytes,
// low byte first, packed without alignment (indexes 5 and 7 start at odd offsets), and four single bytes
// between the first fields that belong to none of them.
#include "gp2/fieldtable.h"

#include <array>

namespace layoutfiles {

// The rule that the positions follow, by index.
constexpr int32_t layoutposition(int index) {
    if (index <= 4)
        return 2 * index + 1;
    if (index <= 7)
        return 3 * index - 3;
    return 2 * index + 5;
}

inline constexpr gp2::fieldtable layoutfieldtable{{
    {0, 1},     // difflevel top
    {1, 3},     // difflevel left
    {2, 5},     // help top
    {3, 7},     // help left
    {4, 9},     // gear top
    {5, 12},    // gear left
    {6, 15},    // suggear top
    {7, 18},    // suggear left
    {8, 21},    // trm left
    {9, 23},    // trm top
    {10, 25},   // pitled left
    {11, 27},   // pitled top
    {12, 29},   // cardamage left
    {13, 31},   // cardamage top
    {14, 33},   // nombres left
    {15, 35},   // nombres top
    {16, 37},   // replay left
    {17, 39},   // replay top
    {18, 41},   // reaon left
    {19, 43},   // reaon top
    {20, 45},   // flag left
    {21, 47},   // flag top
    {22, 49},   // detail left
    {23, 51},   // detail top
    {24, 53},   // h1 text
    {25, 55},   // w1 text
    {26, 57},   // h2 text
    {27, 59},   // w2 text
    {28, 61},   // h3 text
    {29, 63},   // w3 text
    {30, 65},   // h4 text
    {31, 67},   // w4 text
    {32, 69},   // h5 text
    {33, 71},   // w5 text
    {34, 73},   // h9 text
    {35, 75},   // w9 text
    {36, 77},   // h6 text
    {37, 79},   // w6 text
    {38, 81},   // h7 text
    {39, 83},   // w7 text
    {40, 85},   // h8 text
    {41, 87},   // w8 text
    {42, 89},   // h11 text
    {43, 91},   // w11 text
    {44, 93},   // h10 text
    {45, 95},   // w10 text
    {46, 97},   // detail height
    {47, 99},   // detail width
    {48, 101},  // rev1 top
    {49, 103},  // rev1 left
    {50, 105},  // rev2 top
    {51, 107},  // rev2 left
    {52, 109},  // rev3 top
    {53, 111},  // rev3 left
    {54, 113},  // rev4 top
    {55, 115},  // rev4 left
    {56, 117},  // actualgear top
    {57, 119},  // actualgear left
    {58, 121},  // sugestgear top
    {59, 123},  // sugestgear left
    {60, 125},  // domageled top
    {61, 127},  // domageled left
    {62, 129},  // pit top
    {63, 131},  // pit left
    {64, 133},  // war4 top
    {65, 135},  // war4 left
    {66, 137},  // war3 top
    {67, 139},  // war3 left
    {68, 141},  // war2 top
    {69, 143},  // war2 left
    {70, 145},  // war1 top
    {71, 147},  // war1 left
    {72, 149},  // incar top
    {73, 151},  // incar left
    {74, 153},  // hlp1 top
    {75, 155},  // hlp1 left
    {76, 157},  // hlp2 top
    {77, 159},  // hlp2 left
    {78, 161},  // hlp3 top
    {79, 163},  // hlp3 left
    {80, 165},  // hlp4 top
    {81, 167},  // hlp4 left
    {82, 169},  // hlp5 top
    {83, 171},  // hlp5 left
    {84, 173},  // hlp6 top
    {85, 175},  // hlp6 left
    {86, 177},  // hlp7 top
    {87, 179},  // hlp7 left
    {88, 181},  // spread1 top
    {89, 183},  // spread1 left
    {90, 185},  // spread2 top
    {91, 187},  // spread2 left
    {92, 189},  // spread3 top
    {93, 191},  // spread3 left
    {94, 193},  // spread4 top
    {95, 195},  // spread4 left
    {96, 197},  // spread5 top
    {97, 199},  // spread5 left
    {98, 201},  // type1 top
    {99, 203},  // type1 left
    {100, 205}, // detail1 top
    {101, 207}, // detail1 left
    {102, 209}, // detail2 top
    {103, 211}, // detail2 left
    {104, 213}, // detail3 top
    {105, 215}, // detail3 left
}};

// The bytes at 1-based positions 11, 14, 17 and 20: between fields, part of none. A writer leaves them as
// they are, a reader never looks at them; in a new file they are zero.
inline constexpr std::array<int32_t, 4> freepositions{11, 14, 17, 20};

// A new layout file ends with the field of index 105.
inline constexpr int32_t layoutfilesize = 216;

constexpr bool followsrule(const gp2::fieldtable& table) {
    for (const gp2::fieldrow& row : table) {
        if (row.position != layoutposition(row.index))
            return false;
    }
    return true;
}

// Every byte up to the end belongs to exactly one field or is one of the free bytes.
constexpr bool coverswithoutgaps(const gp2::fieldtable& table) {
    std::array<int, layoutfilesize> owners{};
    for (const gp2::fieldrow& row : table) {
        if (row.position < 1 || row.position + 1 > layoutfilesize)
            return false;
        ++owners[row.position - 1];
        ++owners[row.position];
    }
    for (const int32_t position : freepositions)
        ++owners[position - 1];
    for (const int owner : owners) {
        if (owner != 1)
            return false;
    }
    return true;
}

static_assert(gp2::inorder(layoutfieldtable));
static_assert(followsrule(layoutfieldtable));
static_assert(coverswithoutgaps(layoutfieldtable));
static_assert(gp2::highestposition(layoutfieldtable) + 1 == layoutfilesize);

} // namespace layoutfiles
