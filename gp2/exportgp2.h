#pragma once
// The export to the game: the editor's layout written into the executable that the GP2 path names, in
// place, one part at a time.
#include "gp2/layoutrecord.h"

#include <QString>
#include <array>
#include <optional>
#include <string_view>

namespace gp2 {

struct exportpart {
    std::string_view checkbox; // the export dialog's box that chooses the part
    recordpart indexes;
    bool constant;         // the game's fixed value follows the part's values
    std::string_view what; // how a message names the part
};

inline constexpr std::array<exportpart, 2> exportparts{{
    {"layout", zonepart, false, "the cockpit layout"},
    {"led", ledpart, true, "the LED positions"},
}};

// Writes one part: opens the file once, sets each value that can be taken at its place in index order
// (a value that cannot be taken leaves the two bytes there as they are), writes the part's bytes back
// with one write, and closes it with the part on disk. Gives what the
// user must be told when the file cannot be opened or a write fails, nothing when all went well.
std::optional<QString> writepart(app::mainwindow& main, const exportpart& part);

} // namespace gp2
