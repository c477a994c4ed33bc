#include "platform/frame.h"

#include <QPainter>
#include <QRegion>
#include <QStyle>
#include <algorithm>

namespace platform {
namespace {

constexpr int borderwidth = 2; // a dark line and a light one beside it
constexpr int captionindent = 4;
constexpr int captiongap = 1; // the background left between the caption and the line on either side

} // namespace

Frame::Frame(const QString& title, QWidget* parent) : QWidget(parent), title_(title) {}

void Frame::setTitle(const QString& title) {
    title_ = title;
    update();
}

QRect Frame::captionArea() const {
    return QRect(QPoint(captionindent, 0),
                 QPoint(width() - borderwidth - captiongap - 1, fontMetrics().height() - 1));
}

void Frame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect caption = captionArea();
    // The line through the caption's middle: its dark half on the upper of the middle rows.
    const int line = (caption.height() - 1) / 2;
    if (!title_.isEmpty()) {
        const int textwidth = std::min(fontMetrics().horizontalAdvance(title_), caption.width());
        QRegion border(rect());
        border -= QRect(caption.left() - captiongap, 0, textwidth + 2 * captiongap, caption.height());
        painter.setClipRegion(border);
    }
    // Etched: a dark rectangle with a light one a pixel right of and below it.
    const int w = width() - borderwidth, h = height() - line - borderwidth;
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(0, line, w, h);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(1, line + 1, w, h);
    painter.setClipRect(caption);
    style()->drawItemText(&painter, caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, palette(),
                          isEnabled(), title_, QPalette::WindowText);
}

} // namespace platform
