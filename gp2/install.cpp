/*
 * Registers three dialogs under their window names, each with a lambda that builds it when called,
 * and the import as a plain command, since it has no window.
 */
#include "gp2/install.h"

#include "app/mainwindow.h"
#include "gp2/config.h"
#include "gp2/exportmenu.h"
#include "gp2/importgp2.h"
#include "gp2/infogp2.h"

namespace gp2 {

void install(app::mainwindow& main) {
    main.windows().add(config::windowName, [&main] { return new config(&main, main); });
    main.windows().add(infogp2::windowName, [&main] { return new infogp2(&main, main); });
    main.addcommand(QStringLiteral("importgp2"), [&main] { importgp2(main); });
    main.windows().add(exportmenu::windowName, [&main] { return new exportmenu(&main, main); });
}

} // namespace gp2
