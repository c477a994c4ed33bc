/*
 * Creates the application object before any window, then holds what start returns until the event
 * loop has ended.
 */
#include "app/startup.h"
#include "gp2/install.h"
#include "layoutfiles/install.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    app::configureapplication();
    const auto main = app::start({gp2::install, layoutfiles::install});
    return application.exec();
}
