/*
 * Registers a factory for each dialog under its window name; the factories keep a reference to the
 * main window, which must outlive them.
 */
#include "app/dialogs.h"

#include "app/about.h"
#include "app/mainwindow.h"
#include "app/opencockpit.h"
#include "app/viewopt.h"

namespace app {

void installdialogs(mainwindow& main) {
    main.windows().add(viewopt::windowName, [&main] { return new viewopt(&main, main); });
    main.windows().add(opencockpit::windowName, [&main] { return new opencockpit(&main, main); });
    main.windows().add(about::windowName, [&main] { return new about(&main); });
}

} // namespace app
