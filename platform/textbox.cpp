#include "platform/textbox.h"

#include <algorithm>

namespace platform {

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, [this] {
        fitLimit();
        emit changed();
    });
}

void TextBox::setText(const QString& text) {
    if (text == this->text()) {
        emit changed();
        return;
    }
    // Make room first: Qt's maximum length cuts code-set text too.
    if (typingLimit_ > 0 && text.size() > maxLength())
        QLineEdit::setMaxLength(static_cast<int>(text.size()));
    QLineEdit::setText(text);
}

void TextBox::setTypingLimit(int characters) {
    typingLimit_ = characters;
    fitLimit();
}

// Qt's maximum length stops typing; it is kept at the typing limit, or at the length of a longer text
// that code put in, so that it never cuts what the box holds.
void TextBox::fitLimit() {
    const int wanted = typingLimit_ > 0 ? std::max(typingLimit_, static_cast<int>(text().size())) : 32767;
    if (wanted == maxLength())
        return;
    const int cursor = cursorPosition();
    QLineEdit::setMaxLength(wanted);
    setCursorPosition(cursor);
}

} // namespace platform
