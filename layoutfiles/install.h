#pragma once
namespace app {
class mainwindow;
}

namespace layoutfiles {

// Makes the open, create and PCX dialogs known to the main window, whose menus and toolbar show them.
void install(app::mainwindow& main);

} // namespace layoutfiles
