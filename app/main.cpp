#include "app/mainwindow.h"
#include "gp2/install.h"
#include "layoutfiles/install.h"
#include "platform/files.h"

#include <QApplication>
#include <QFont>

int main(int argc, char** argv) {
    platform::reportOverLimitWrites();
    QApplication application(argc, argv);
    // The windows are laid out in pixels for a small dialog font; the desktop's usual 10-point font
    // would cut their labels short.
    QFont font = QApplication::font();
    font.setPixelSize(11);
    QApplication::setFont(font);
    app::mainwindow main;
    gp2::install(main);
    layoutfiles::install(main);
    QObject::connect(&main, &app::mainwindow::ended, &application, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    main.load();
    main.showMaximized();
    return application.exec();
}
