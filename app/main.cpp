#include "app/startup.h"
#include "gp2/install.h"
#include "layoutfiles/install.h"
#include "platform/files.h"

#include <QApplication>

int main(int argc, char** argv) {
    platform::reportOverLimitWrites();
    QApplication application(argc, argv);
    app::configureapplication();
    const auto main = app::start({gp2::install, layoutfiles::install});
    return application.exec();
}
