#include "platform/textbox.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QScopedValueRollback>
#include <QValidator>

namespace platform {

// Qt asks it about every change of the text and undoes a user's edit that it refuses. Qt's maximum
// length cannot serve: it also cuts text set by code, and it lets a typed character replace a selected
// one in a text longer than the limit.
class TextBox::Limit : public QValidator {
  public:
    explicit Limit(TextBox& box) : QValidator(&box), box_(box) {}
    State validate(QString& input, int&) const override { return box_.allows(input) ? Acceptable : Invalid; }

  private:
    const TextBox& box_;
};

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        held_ = text;
        emit changed();
    });
}

void TextBox::setText(const QString& text) {
    if (text == this->text()) {
        emit changed();
        return;
    }
    held_ = text; // what code sets is taken whole
    QLineEdit::setText(text);
}

void TextBox::setTypingLimit(int characters) {
    typingLimit_ = characters;
    setValidator(characters > 0 ? new Limit(*this) : nullptr);
}

// Code's own text, a text within the limit, or one shorter than the longer text it replaces.
bool TextBox::allows(const QString& text) const {
    return restoring_ || text == held_ || text.size() <= typingLimit_ || text.size() < held_.size();
}

void TextBox::restore(bool undo) {
    const QScopedValueRollback restoring(restoring_, true);
    undo ? QLineEdit::undo() : QLineEdit::redo();
}

// An undo or a redo brings back a text the box held, so the limit lets it pass; Qt would keep a refused
// one all the same and then stop undoing the user's refused edits. Both come from the keys or from the
// context menu, whose entries Qt tells apart only by their text.
void TextBox::keyPressEvent(QKeyEvent* event) {
    const bool restores = event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo);
    const QScopedValueRollback restoring(restoring_, restoring_ || restores);
    QLineEdit::keyPressEvent(event);
}

void TextBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction* action : menu->actions()) {
        const bool undo = action->text().startsWith(QLineEdit::tr("&Undo"));
        if (undo || action->text().startsWith(QLineEdit::tr("&Redo"))) {
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, [this, undo] { restore(undo); });
        }
    }
    menu->popup(event->globalPos());
}

} // namespace platform
