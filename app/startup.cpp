#include "app/startup.h"
#include "platform/files.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <array>

namespace app {
namespace {

// Faces with Arial's metrics, first choice first: the windows' pixel layouts are made for them.
constexpr std::array<const char*, 4> arialmetricfamilies{"Liberation Sans", "Arimo", "Nimbus Sans", "Arial"};

// The windows are laid out in pixels for a narrow sans-serif face with Arial's metrics at 11 pixels; the
// desktop's usual 10-point face would cut their texts short. Without such a face the desktop's stays.
void setwindowfont() {
    QFont font = QApplication::font();
    for (const char* family : arialmetricfamilies) {
        if (QFontDatabase::hasFamily(QString::fromLatin1(family))) {
            font.setFamilies({QString::fromLatin1(family)});
            break;
        }
    }
    font.setPixelSize(11);
    QApplication::setFont(font);
}

} // namespace

void configureapplication() {
    platform::reportOverLimitWrites();
    setwindowfont();
}

std::unique_ptr<mainwindow> build(std::initializer_list<installer> installers) {
    auto main = std::make_unique<mainwindow>();
    for (installer install : installers)
        install(*main);
    return main;
}

std::unique_ptr<mainwindow> start(std::initializer_list<installer> installers) {
    auto main = build(installers);
    // Leaving the event loop, not quitting: Qt's quit would first close the windows, close handlers and all.
    QObject::connect(main.get(), &mainwindow::ended, qApp, [] { QCoreApplication::exit(0); });
    main->load();
    main->showMaximized();
    return main;
}

} // namespace app
