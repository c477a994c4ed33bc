#pragma once
#include <QImage>

namespace app {

// The built-in cockpit picture: 640 x 480 pixels in 256 colours.
QImage defaultcockpitpicture();

} // namespace app
