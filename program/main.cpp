/*
 * Builds the editor from its list of subsystems, then runs Qt's event loop.
 */
#include "app/startup.h"
#include "program/subsystems.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    app::configureapplication();
    const auto main = app::start(program::subsystems);
    return application.exec();
}
