#include "app/preview.h"

#include "app/cockpitpicture.h"
#include "platform/windows.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>

namespace app {

picturebox::picturebox(QWidget* parent)
    : BorderedBox(parent, QStringLiteral("preview"), QFrame::Panel, QFrame::Sunken, 2) {
    // The picture is painted on the inner widget, a separate object, so its paint events are
    // caught here instead of in a paintEvent override.
    inner()->installEventFilter(this);
}

void picturebox::setPicture(const QImage& picture) {
    picture_ = picture;
    shown_ = QPixmap::fromImage(picture);
    if (!picture.isNull())
        resize(picture.size() + QSize(2 * lineWidth(), 2 * lineWidth()));
    markopaque();
    inner()->update();
}

// Where the picture covers the inner area with opaque pixels, nothing behind it need be painted when an
// item moves: the repaint stays within the picture and the items. Elsewhere (no picture, a picture that
// does not fill the box, one with transparent pixels) what lies behind shows through as before.
void picturebox::markopaque() {
    const bool covers = !shown_.isNull() && !shown_.hasAlphaChannel() &&
                        QRect(QPoint(), shown_.size()).contains(inner()->rect());
    inner()->setAttribute(Qt::WA_OpaquePaintEvent, covers);
}

bool picturebox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == inner() && event->type() == QEvent::Resize)
        markopaque();
    if (watched == inner() && event->type() == QEvent::Paint) {
        QPainter painter(inner());
        const QRect dirty = static_cast<QPaintEvent*>(event)->rect();
        painter.drawPixmap(dirty, shown_, dirty);
        return true;
    }
    return BorderedBox::eventFilter(watched, event);
}

namespace {

// A fixed window with only a close button is moved and closed from its system menu, nothing more. Qt
// tells its entries apart only by their text.
void keepmoveandclose(QMenu& menu) {
    const QStringList kept{QMdiSubWindow::tr("&Move"), QMdiSubWindow::tr("&Close")};
    // actions() returns its own list, so removing entries does not disturb the loop.
    for (QAction* entry : menu.actions())
        if (!entry->isSeparator() && !kept.contains(entry->text()))
            menu.removeAction(entry);
}

} // namespace

previewwindow::previewwindow(QMdiArea* area, QLabel* selecteditem) : QMdiSubWindow(area) {
    setObjectName(QStringLiteral("preview"));
    setWindowTitle(caption);
    setWindowIcon(platform::programIcon());
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    keepmoveandclose(*systemMenu());

    auto* client = new QWidget;
    client->setFixedSize(clientsize);
    picture_ = new picturebox(client);
    picture_->move(0, 0);
    picture_->setPicture(defaultcockpitpicture());
    // Created bottom row first, so that the first row of the table lies on top.
    items_.resize(itemtable.size());
    for (std::size_t i = itemtable.size(); i-- > 0;)
        items_[i] = new layoutitem(picture_->inner(), itemtable[i], selecteditem);
    setWidget(client);
    area->addSubWindow(this);
    adjustSize();
    setFixedSize(size());
    move(0, 0);
    show();
}

void previewwindow::closeEvent(QCloseEvent* event) {
    // The base class decides first; an ignored close emits nothing.
    QMdiSubWindow::closeEvent(event);
    if (event->isAccepted())
        emit discarded();
}

} // namespace app
