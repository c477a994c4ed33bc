#pragma once
// The layout file (*.vlk): one layout record at the positions of the layout field table. Both walks go
// through the record's own rules for taking values from the editor and giving them back, so a layout
// passes between the game's executable and a layout file value by value.
namespace app {
class mainwindow;
}
namespace platform {
class File;
}

namespace layoutfiles {

// Writes the 106 values in index order, in place and with one write: a value that cannot be taken leaves
// its two bytes as they are, and no other byte of the file changes, so a longer file keeps its length and
// its bytes past the record. Into a new file it writes exactly the record, with zero in the free bytes.
// False when the write failed; the file is then as it was.
bool writelayout(app::mainwindow& main, platform::File& file);

// Reads the 106 fields with one read and gives each to its home in index order; a size box's rule runs as
// its text is set. A field that lies wholly or partly past the end of a short file is
// not read and changes nothing, so only what the file holds reaches the editor.
void readlayout(app::mainwindow& main, const platform::File& file);

} // namespace layoutfiles
