/*
 * Stands in for message boxes by recording each message, running the whileShown hook and then
 * returning a button at once.
 */
#include "tests/support/scripted_messages.h"

#include <gtest/gtest.h>

namespace testing_support {

platform::MessageButton ScriptedMessages::show(const QString& text, platform::MessageStyle style,
                                               const QString& title) {
    shown.push_back({text, style, title});
    if (whileShown)
        whileShown(shown.back());
    // Other styles take nothing from the queue, so a test queues answers for its questions alone.
    if (style != platform::MessageStyle::YesNoQuestion)
        return platform::MessageButton::Ok;
    if (answers.empty()) {
        ADD_FAILURE() << "unexpected question: " << text.toStdString();
        return platform::MessageButton::No;
    }
    const auto answer = answers.front();
    answers.pop_front();
    return answer;
}

} // namespace testing_support
