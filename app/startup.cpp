#include "app/startup.h"

#include <QApplication>
#include <QFont>

namespace app {

void configureapplication() {
    // The windows are laid out in pixels for a small dialog font; the desktop's usual 10-point font
    // would cut their labels short.
    QFont font = QApplication::font();
    font.setPixelSize(11);
    QApplication::setFont(font);
}

std::unique_ptr<mainwindow> start(std::initializer_list<installer> installers) {
    auto main = std::make_unique<mainwindow>();
    for (installer install : installers)
        install(*main);
    QObject::connect(main.get(), &mainwindow::ended, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    main->load();
    main->showMaximized();
    return main;
}

} // namespace app
