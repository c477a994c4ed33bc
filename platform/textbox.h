#pragma once
// A single-line text box whose change handler runs on every change of its text, typed or set by code,
// nested in the setter. A user can type only up to a limit, while a text set by code is held whole.
#include <QClipboard>
#include <QLineEdit>

namespace platform {

class TextBox : public QLineEdit {
    Q_OBJECT
  public:
    explicit TextBox(QWidget* parent = nullptr);

    // Sets the text and runs the change handler at once, also when the text is the one already held.
    void setText(const QString& text);

    // The most characters a user can type; 0 for no limit. An edit of the user's that would leave more
    // is refused unless it shortens a longer text that code set, except that a paste or a drop keeps
    // the first characters of its text that fit ("123456" pasted into an empty box gives "123").
    void setTypingLimit(int characters);

  signals:
    void changed();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    class Limit;
    bool allows(const QString& text) const;
    QString fitting(const QString& inserted, qsizetype kept) const;
    void pasteFrom(QClipboard::Mode mode);
    void restore(bool undo);

    int typingLimit_ = 0;
    QString held_;           // the text before the change being made
    bool restoring_ = false; // an undo or redo: it brings back a text the box held
};

} // namespace platform
