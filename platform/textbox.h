#pragma once
// A single-line text box whose change handler runs on every change of its text, typed or set by code,
// nested in the setter. A user can type only up to a limit, while a text set by code is held whole.
#include <QLineEdit>

namespace platform {

class TextBox : public QLineEdit {
    Q_OBJECT
  public:
    explicit TextBox(QWidget* parent = nullptr);

    // Sets the text and runs the change handler at once, also when the text is the one already held.
    void setText(const QString& text);

    // The most characters a user can type; 0 for no limit.
    void setTypingLimit(int characters);

  signals:
    void changed();

  private:
    void fitLimit();
    int typingLimit_ = 0;
};

} // namespace platform
