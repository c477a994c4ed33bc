#pragma once
// A message service for tests: records every message and answers from a queue, so that no test ever
// waits on a modal box.
#include "platform/messages.h"
#include "tests/support/printers.h"

#include <deque>
#include <functional>
#include <vector>

namespace testing_support {

struct ShownMessage {
    QString text;
    platform::MessageStyle style;
    QString title;
};

class ScriptedMessages : public platform::MessageService {
  public:
    platform::MessageButton show(const QString& text, platform::MessageStyle style,
                                 const QString& title) override;

    std::vector<ShownMessage> shown;
    // Answers for Yes/No questions, taken in turn; a question without an answer in the queue is a test
    // failure and answers No.
    std::deque<platform::MessageButton> answers;
    // Runs while a message is up, before it is answered (to look at the program at that moment).
    std::function<void(const ShownMessage&)> whileShown;
};

// The scripted service that the test program installs before every test, emptied between tests.
ScriptedMessages& messages();

} // namespace testing_support
