// The test program: a headless Qt application and a scripted message service around every test.
#include "app/startup.h"
#include "tests/support/scripted_messages.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace testing_support {
namespace {
ScriptedMessages* installed = nullptr;

class FreshMessages : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        auto service = std::make_unique<ScriptedMessages>();
        installed = service.get();
        platform::installMessageService(std::move(service));
    }
};
} // namespace

ScriptedMessages& messages() {
    return *installed;
}

} // namespace testing_support

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform says so whenever a window is raised or sized; that is no news in a test.
    static const QtMessageHandler usual = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (!text.startsWith(QLatin1String("This plugin does not support")))
            usual(type, context, text);
    });
    QApplication application(argc, argv);
    app::configureapplication();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new testing_support::FreshMessages);
    return RUN_ALL_TESTS();
}
