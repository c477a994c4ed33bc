#pragma once
namespace app {
class mainwindow;
}

namespace gp2 {

// Binds the game link's commands and dialogs to the main window's menus and toolbar.
void install(app::mainwindow& main);

} // namespace gp2
