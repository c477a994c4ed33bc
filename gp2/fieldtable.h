#pragma once
// A field table: the file position of each value of the layout record, for one kind of file that
// stores a layout. The record's order and the editor homes are shared (layoutrecord.h); each file
// keeps the values at places of its own.
#include "gp2/layoutrecord.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace gp2 {

struct fieldrow {
    int index;        // into the layout record
    int32_t position; // 1-based byte position of the value's two bytes, low byte first
};

using fieldtable = std::array<fieldrow, recordsize>;

// A value that a writer puts in the file beside the record.
struct fixedfield {
    int32_t position;
    int16_t value;
};

// Each row names the index of its own place, so that a walk in row order is a walk in index order.
constexpr bool inorder(const fieldtable& table) {
    for (int at = 0; at < recordsize; ++at) {
        if (table[at].index != at)
            return false;
    }
    return true;
}

// The field that lies furthest into the file: a file that holds it holds the whole record.
constexpr int32_t highestposition(const fieldtable& table) {
    return std::max_element(table.begin(), table.end(),
                            [](const fieldrow& a, const fieldrow& b) { return a.position < b.position; })
        ->position;
}

} // namespace gp2
