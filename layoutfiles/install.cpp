#include "layoutfiles/install.h"

#include "app/mainwindow.h"
#include "layoutfiles/browsepcx.h"
#include "layoutfiles/openfile.h"
#include "layoutfiles/save.h"

namespace layoutfiles {

void install(app::mainwindow& main) {
    main.windows().add(openfile::windowName, [&main] { return new openfile(&main, main); });
    main.windows().add(save::windowName, [&main] { return new save(&main, main); });
    // Owned by the main window, not by the create dialog: either of the two may close first.
    main.windows().add(browsepcx::windowName, [&main] { return new browsepcx(&main, main); });
}

} // namespace layoutfiles
