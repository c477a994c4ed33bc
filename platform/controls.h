#pragma once
// Controls placed from constant tables: one row per control, in pixels of its container's inner area.
#include <QFrame>
#include <QString>
#include <QWidget>
#include <span>
#include <string_view>

namespace platform {

enum class ControlKind {
    label,         // a caption, transparent background
    borderedLabel, // a caption with a single border
    button,
    checkBox,
    frame,     // a titled frame that holds further controls (platform::Frame)
    textBox,   // a single-line text box (platform::TextBox)
    driveList, // platform::DriveList
    dirList,   // platform::DirList
    fileList,  // platform::FileList, its pattern as the row's text
};

struct ControlRow {
    std::string_view name;
    ControlKind kind;
    std::string_view text;
    int x, y, width, height;
    std::string_view container = {}; // the frame it lies in; empty: the window itself
};

// Creates the controls of a table in order, each with its object name, text and geometry; a control
// whose container names a frame of an earlier row is placed inside that frame.
void placeControls(QWidget* window, std::span<const ControlRow> rows);

// A control of a window by its object name. The window's table put it there, so a missing one is a
// programming error.
QWidget& controlNamed(const QWidget& window, std::string_view name);
template <class W> W& control(const QWidget* window, std::string_view name) {
    return dynamic_cast<W&>(controlNamed(*window, name));
}

// The widget in which a container's controls lie: a bordered box's inner area, else the container.
QWidget* innerArea(QWidget* frame);

// A box with a border whose children lie in its inner area, so that positions in it do not depend on
// the border's width.
class BorderedBox : public QFrame {
  public:
    BorderedBox(QWidget* parent, const QString& name, QFrame::Shape shape, QFrame::Shadow shadow,
                int lineWidth);
    QWidget* inner() const { return inner_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    QWidget* inner_;
};

} // namespace platform
