#pragma once
// What the editor is made of: the main window of app/ and the subsystems that add their commands and
// dialogs to it. The program and the tests both make the editor from this one list.
#include "app/startup.h"
#include "gp2/install.h"
#include "layoutfiles/install.h"

#include <initializer_list>

namespace program {

inline constexpr std::initializer_list<app::installer> subsystems{gp2::install, layoutfiles::install};

} // namespace program
