#include "platform/textbox.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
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

// The first characters of a text that the user inserts beside the kept ones, as many as fit within the
// limit. With no room at all the whole text goes to the limit to judge, which lets it pass only where it
// shortens a longer text that code set.
QString TextBox::fitting(const QString& inserted, qsizetype kept) const {
    const qsizetype room = typingLimit_ - kept;
    return typingLimit_ > 0 && room > 0 ? inserted.left(room) : inserted;
}

// Pasting into a box with a limit, from the keys, the context menu or the middle button: the pasted text
// takes the place of the selection. (Qt's own paste would be refused whole.)
void TextBox::pasteFrom(QClipboard::Mode mode) {
    const QString clip = QGuiApplication::clipboard()->text(mode);
    if (!clip.isEmpty() || hasSelectedText())
        insert(fitting(clip, text().size() - selectedText().size()));
}

void TextBox::restore(bool undo) {
    const QScopedValueRollback restoring(restoring_, true);
    undo ? QLineEdit::undo() : QLineEdit::redo();
}

// An undo or a redo brings back a text the box held, so the limit lets it pass; Qt would keep a refused
// one all the same and then stop undoing the user's refused edits. Both, and pasting, come from the keys
// or from the context menu, whose entries Qt tells apart only by their text.
void TextBox::keyPressEvent(QKeyEvent* event) {
    if (typingLimit_ > 0 && event->matches(QKeySequence::Paste) && !isReadOnly()) {
        pasteFrom(QClipboard::Clipboard);
        event->accept();
        return;
    }
    const bool restores = event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo);
    const QScopedValueRollback restoring(restoring_, restoring_ || restores);
    QLineEdit::keyPressEvent(event);
}

// A click of the middle button pastes the selection where the system has one.
void TextBox::mouseReleaseEvent(QMouseEvent* event) {
    if (typingLimit_ > 0 && event->button() == Qt::MiddleButton &&
        QGuiApplication::clipboard()->supportsSelection() && !isReadOnly()) {
        deselect();
        pasteFrom(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

// A text dropped from elsewhere goes in at the drop point beside the whole text; one moved within the
// box changes its length by nothing, and Qt's own drop serves.
void TextBox::dropEvent(QDropEvent* event) {
    const QString dropped = event->mimeData()->text();
    const QString fits = fitting(dropped, text().size());
    if (event->source() == this || fits == dropped) {
        QLineEdit::dropEvent(event);
        return;
    }
    QMimeData data;
    data.setText(fits);
    QDropEvent cut(event->position(), event->possibleActions(), &data, event->buttons(), event->modifiers());
    QLineEdit::dropEvent(&cut);
    if (cut.isAccepted())
        event->acceptProposedAction();
    else
        event->ignore();
}

void TextBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction* action : menu->actions()) {
        const bool undo = action->text().startsWith(QLineEdit::tr("&Undo"));
        const bool paste = typingLimit_ > 0 && action->text().startsWith(QLineEdit::tr("&Paste"));
        if (undo || paste || action->text().startsWith(QLineEdit::tr("&Redo"))) {
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            if (paste)
                connect(action, &QAction::triggered, this, [this] { pasteFrom(QClipboard::Clipboard); });
            else
                connect(action, &QAction::triggered, this, [this, undo] { restore(undo); });
        }
    }
    menu->popup(event->globalPos());
}

} // namespace platform
