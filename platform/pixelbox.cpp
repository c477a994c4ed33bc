#include "platform/pixelbox.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Places far beyond any picture are shown at the edge of what the toolkit can hold.
int screenPixels(float value) {
    constexpr float reach = 1e6f;
    // NaN would pass through clamp unchanged, and lround has no defined result for it.
    if (std::isnan(value))
        return 0;
    return static_cast<int>(std::lround(std::clamp(value, -reach, reach)));
}

} // namespace

PixelBox::PixelBox(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    setGeometry(0, 0, 0, 0); // where its values say, so that place() may skip a place it has already
}

void PixelBox::setLeft(float left) {
    left_ = left;
    place();
}

void PixelBox::setTop(float top) {
    top_ = top;
    place();
}

bool PixelBox::setBoxWidth(float width) {
    // Written as a negation so that NaN, for which >= is false, is refused just as -1 is.
    if (!(width >= 0))
        return false;
    width_ = width;
    place();
    return true;
}

bool PixelBox::setBoxHeight(float height) {
    if (!(height >= 0))
        return false;
    height_ = height;
    place();
    return true;
}

QColor PixelBox::backColour() const {
    return palette().color(QPalette::Window);
}

void PixelBox::setBackColour(const QColor& colour) {
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
}

// Setting the place a box has already would still cost the toolkit a walk up its parents, for each of
// the many values that an import or a size rule gives it again.
void PixelBox::place() {
    const QRect placed(screenPixels(left_), screenPixels(top_), screenPixels(width_), screenPixels(height_));
    if (placed != geometry())
        setGeometry(placed);
}

int buttonSum(Qt::MouseButtons buttons) {
    // Left and middle held together give 1 + 4 = 5.
    return (buttons & Qt::LeftButton ? 1 : 0) + (buttons & Qt::RightButton ? 2 : 0) +
           (buttons & Qt::MiddleButton ? 4 : 0);
}

} // namespace platform
