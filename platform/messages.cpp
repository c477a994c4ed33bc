/*
 * Sends each message to the one installed service, which is a modal message box until another
 * takes its place. Showing and replacing both go through the owner held in current, so a
 * replacement serves from the next message on.
 */
#include "platform/messages.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {
namespace {

class MessageBoxService : public MessageService {
  public:
    MessageButton show(const QString& text, MessageStyle style, const QString& title) override {
        QMessageBox box(QApplication::activeWindow());
        box.setWindowTitle(title);
        // Keeps text that looks like markup, such as "<b>", shown as written.
        box.setTextFormat(Qt::PlainText);
        box.setText(text);
        switch (style) {
        case MessageStyle::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case MessageStyle::YesNoQuestion:
            box.setIcon(QMessageBox::Question);
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
        case MessageStyle::OkExclamation:
            box.setIcon(QMessageBox::Warning);
            box.setStandardButtons(QMessageBox::Ok);
            break;
        }
        // Blocks until the box closes; Escape in a Yes/No box gives No.
        const int answer = box.exec();
        if (answer == QMessageBox::Yes)
            return MessageButton::Yes;
        if (answer == QMessageBox::No)
            return MessageButton::No;
        return MessageButton::Ok;
    }
};

std::unique_ptr<MessageService>& current() {
    static std::unique_ptr<MessageService> service = std::make_unique<MessageBoxService>();
    return service;
}

} // namespace

MessageButton message(const QString& text, MessageStyle style, const QString& title) {
    return current()->show(text, style, title);
}

std::unique_ptr<MessageService> installMessageService(std::unique_ptr<MessageService> service) {
    // After the swap the parameter owns the former service, which the caller can keep and install
    // again. The new one must not be null, since message calls it unchecked.
    std::swap(current(), service);
    return service;
}

} // namespace platform
