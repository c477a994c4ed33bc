#pragma once
// The cockpit preview: a child window of the main window showing the cockpit picture with the 41
// layout items over it. It opens with the defaults on first use and forgets everything when closed.
#include "app/layoutitem.h"
#include "platform/controls.h"

#include <QImage>
#include <QMdiSubWindow>
#include <QPixmap>
#include <string_view>
#include <vector>

class QMdiArea;

namespace app {

// The picture box: a sunken border around the picture, sized to it; the items lie on the picture and
// show only within it.
class picturebox : public platform::BorderedBox {
  public:
    explicit picturebox(QWidget* parent);
    const QImage& picture() const { return picture_; }
    // Takes a picture and its size; an empty picture leaves the box at the size it has.
    void setPicture(const QImage& picture);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void markopaque();
    QImage picture_;
    QPixmap shown_; // the picture in the screen's own format, so that a repaint only copies pixels
};

class previewwindow : public QMdiSubWindow {
    Q_OBJECT
  public:
    static inline const QString caption = QStringLiteral("Velkaro V 1.0    [Cockpit preview]");
    static constexpr QSize clientsize{644, 484};

    previewwindow(QMdiArea* area, QLabel* selecteditem);

    // The item of that name; every name of the item table is there.
    layoutitem& item(std::string_view name) const { return item(itemindex(name)); }
    // The item at its place in the item table (itemindex, itemref).
    layoutitem& item(std::size_t index) const { return *items_[index]; }
    const std::vector<layoutitem*>& items() const { return items_; }
    picturebox& picture() const { return *picture_; }

  signals:
    void discarded();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    picturebox* picture_;
    std::vector<layoutitem*> items_; // in the order of the item table
};

} // namespace app
