#include "app/assets.h"

#include <QtGlobal>

// The resources live in a static library, whose initialiser the linker would drop unless called.
static void registerassets() {
    Q_INIT_RESOURCE(assets);
}

namespace app {

void loadassets() {
    static const bool loaded = (registerassets(), true);
    (void)loaded;
}

} // namespace app
