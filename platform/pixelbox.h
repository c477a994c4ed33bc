#pragma once
// A borderless box in pixels of its container: left and top take any value, width and height any value
// but a negative one, all as single-precision numbers. Its back colour fills it.
#include <QColor>
#include <QWidget>

namespace platform {

class PixelBox : public QWidget {
  public:
    explicit PixelBox(QWidget* parent);

    float left() const { return left_; }
    float top() const { return top_; }
    float boxWidth() const { return width_; }
    float boxHeight() const { return height_; }

    void setLeft(float left);
    void setTop(float top);
    // A negative size is refused: the box keeps its size and the setter says so.
    bool setBoxWidth(float width);
    bool setBoxHeight(float height);

    QColor backColour() const;
    void setBackColour(const QColor& colour);

  private:
    void place();
    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

// The held buttons of a mouse event as the sum 1 left, 2 right, 4 middle.
int buttonSum(Qt::MouseButtons buttons);

} // namespace platform
