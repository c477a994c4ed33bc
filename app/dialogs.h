#pragma once
// The editor's own dialogs: view options, cockpit picture and About.
namespace app {

class mainwindow;

// Makes the three dialogs known to the main window, which opens them by name.
void installdialogs(mainwindow& main);

} // namespace app
