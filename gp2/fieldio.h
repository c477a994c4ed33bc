#pragma once
// The fields of a field table moved between a file and the editor, each run of rows with one read or
// one write of the bytes it spans: a crash while writing leaves the run wholly old or wholly new.
#include "gp2/fieldtable.h"
#include "platform/byterange.h"

#include <optional>
#include <span>

namespace app {
class mainwindow;
}
namespace platform {
class File;
}

namespace gp2 {

// The bytes that the rows' fields span, read with one read, from which each row's value is taken with
// get16 at its position; a field that lies wholly or partly past the end of the file gives none.
// Nothing at all when the file cannot be read.
std::optional<platform::ByteRange> readfields(const platform::File& file, std::span<const fieldrow> rows);

// Takes each row's value from its home in the editor, in row order, and sets it in place of the bytes
// at its position (so that of two rows at one position the later one's value stays), then the fixed
// fields; a value that cannot be taken leaves its two bytes as they are. The bytes from the first field
// set to the last go back with one write, the bytes between them as they were. False when it failed.
bool writefields(app::mainwindow& main, platform::File& file, std::span<const fieldrow> rows,
                 std::span<const fixedfield> fixed = {});

} // namespace gp2
