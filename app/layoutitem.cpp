/*
 * Turns one table row into a box on the picture and handles the pointer over it. The mouse
 * handlers accept the event and hand over to pressitem, releaseitem and dragitem, which can also
 * be called without an event. Position and size are kept by the PixelBox base, so a drag and a
 * call of setValue change the same values.
 */
#include "app/layoutitem.h"

#include "platform/qtext.h"

#include <QMouseEvent>

namespace app {

layoutitem::layoutitem(QWidget* picture, const ItemDefault& row, QLabel* selecteditem)
    : PixelBox(picture), kind_(row.kind), caption_(platform::qtext(row.caption)),
      selecteditem_(selecteditem) {
    setObjectName(platform::qtext(row.name));
    setLeft(row.left);
    setTop(row.top);
    setBoxWidth(row.width);
    setBoxHeight(row.height);
    if (kind_ == ItemKind::layout)
        setBackColour(zonecolour);
    setCursor(Qt::CrossCursor);
    // Without tracking, Qt sends moves only while a button is held, and pointing at an item would
    // not name it.
    setMouseTracking(true);
}

float layoutitem::value(itemproperty property) const {
    switch (property) {
    case itemproperty::left:
        return left();
    case itemproperty::top:
        return top();
    case itemproperty::width:
        return boxWidth();
    case itemproperty::height:
        return boxHeight();
    }
    return 0;
}

bool layoutitem::setValue(itemproperty property, float value) {
    switch (property) {
    case itemproperty::left:
        setLeft(value);
        return true;
    case itemproperty::top:
        setTop(value);
        return true;
    case itemproperty::width:
        return setBoxWidth(value);
    case itemproperty::height:
        return setBoxHeight(value);
    }
    return false;
}

void layoutitem::pressitem() {
    if (kind_ == ItemKind::layout)
        setBackColour(pressedcolour);
}

void layoutitem::releaseitem() {
    if (kind_ == ItemKind::layout)
        setBackColour(zonecolour);
}

// Every move names the item; with the left button alone held, the item's corner goes to the pointer.
void layoutitem::dragitem(int buttons, float x, float y) {
    // The label is held by a QPointer, which turns null if the label is destroyed first.
    if (selecteditem_)
        selecteditem_->setText(caption_);
    if (buttons != 1)
        return;
    // The offsets count from the item's own corner: at left 96 with the pointer at x 5, the item
    // moves to 101. The next event is measured from the new corner.
    setTop(top() + y);
    setLeft(left() + x);
}

void layoutitem::mousePressEvent(QMouseEvent* event) {
    event->accept();
    pressitem();
}

void layoutitem::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    releaseitem();
}

void layoutitem::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    const QPointF at = event->position();
    dragitem(platform::buttonSum(event->buttons()), static_cast<float>(at.x()), static_cast<float>(at.y()));
}

} // namespace app
