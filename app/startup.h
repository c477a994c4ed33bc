#pragma once
// The program's start, shared by main() and the tests so that both run the same sequence.
#include "app/mainwindow.h"

#include <initializer_list>
#include <memory>

namespace app {

// Adds a subsystem's commands and dialogs to the main window.
using installer = void (*)(mainwindow&);

// Settings of the whole process, made once after the application object exists and before the first
// window: the font the windows are laid out for, and writes over the file-size limit reported as failed
// writes rather than ending the process.
void configureapplication();

// Creates the main window in its first state and lets each subsystem's installer add to it, in order.
std::unique_ptr<mainwindow> build(std::initializer_list<installer> installers);

// Builds the main window, shows the welcome before the window is shown and then shows it maximised.
// Ending the program leaves the event loop.
std::unique_ptr<mainwindow> start(std::initializer_list<installer> installers);

} // namespace app
