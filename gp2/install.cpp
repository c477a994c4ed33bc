#include "gp2/install.h"

#include "app/mainwindow.h"

namespace gp2 {

void install(app::mainwindow&) {}

} // namespace gp2
