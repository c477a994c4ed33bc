#pragma once
// The import from the game: the whole layout record read out of the executable that the GP2 path names,
// into the editor's items and size boxes.
namespace app {
class mainwindow;
}

namespace gp2 {

// Reads every value into its home, sizing each size group's zone before its box takes the text, then
// gives the LED markers their sizes, and tells the user it is done. An executable that cannot be read,
// or that is too short to hold the table, changes nothing and is reported.
void importgp2(app::mainwindow& main);

} // namespace gp2
