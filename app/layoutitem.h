#pragma once
// One layout item over the cockpit picture: a layout zone or an LED marker. The pointer names it in the
// main window's selected-item label and drags it with the left button; a zone turns green while a
// button is held on it.
#include "app/itemtable.h"
#include "platform/pixelbox.h"

#include <QLabel>
#include <QPointer>

namespace app {

enum class itemproperty { left, top, width, height };

class layoutitem : public platform::PixelBox {
  public:
    static inline const QColor zonecolour{255, 0, 0};
    static inline const QColor pressedcolour{0, 255, 0};

    layoutitem(QWidget* picture, const ItemDefault& row, QLabel* selecteditem);

    ItemKind kind() const { return kind_; }
    QString caption() const { return caption_; }

    float value(itemproperty property) const;
    // Left and top take any value; a negative width or height is refused and the item keeps its size.
    bool setValue(itemproperty property, float value);

    void pressitem();
    void releaseitem();
    void dragitem(int buttons, float x, float y);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    ItemKind kind_;
    QString caption_;
    QPointer<QLabel> selecteditem_;
};

} // namespace app
