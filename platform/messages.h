#pragma once
// Every message to the user goes through one service: the real one shows a message box, tests install a
// scripted one.
#include <QString>
#include <memory>

namespace platform {

enum class MessageStyle { Ok, YesNoQuestion, OkExclamation };
enum class MessageButton { Ok = 1, Yes = 6, No = 7 };

inline const QString programTitle = QStringLiteral("Velkaro");

class MessageService {
  public:
    virtual ~MessageService() = default;
    virtual MessageButton show(const QString& text, MessageStyle style, const QString& title) = 0;
};

// Shows a message and waits for the user's answer.
MessageButton message(const QString& text, MessageStyle style = MessageStyle::Ok,
                      const QString& title = programTitle);

// Puts a service in place of the current one and hands back the one it replaces.
std::unique_ptr<MessageService> installMessageService(std::unique_ptr<MessageService> service);

} // namespace platform
