#pragma once

namespace app {

// Makes the built-in pictures and icons reachable under ":/assets/<file name>". Safe to call often.
void loadassets();

} // namespace app
