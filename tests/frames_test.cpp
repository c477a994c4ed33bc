// The frames of every window, as they are drawn: the border runs through the middle of the caption, the
// caption stands a little way in from the left with the line broken around it, and no line of the border
// runs through what a label or a check box inside the frame shows.
#include "tests/support/editor.h"
#include "tests/support/prefix.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// What a widget paints itself, without any background or its children, on a transparent picture.
QImage ink(QWidget& widget) {
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// A pixel drawn at least a tenth opaque, as a style's lines may be; the fainter tint that a style may lay
// over a frame's inside is no line.
bool inked(const QImage& image, int x, int y) {
    return image.rect().contains(x, y) && qAlpha(image.pixel(x, y)) >= 24;
}

// The smallest rectangle that holds every inked pixel of the picture within the area.
QRect inkbounds(const QImage& image, const QRect& area) {
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (inked(image, x, y))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

QString rows(int first, int last) {
    return first == last ? QStringLiteral("row %1").arg(first)
                         : QStringLiteral("rows %1-%2").arg(first).arg(last);
}

// The faults of one frame, one line each.
class FrameCheck {
  public:
    QStringList faults;

    void check(QWidget& frame) {
        name_ = frame.window()->objectName() + "/" + frame.objectName();
        const QImage drawn = ink(frame);
        checkcaption(frame, drawn);
        for (QWidget* control : frame.findChildren<QWidget*>())
            if (qobject_cast<QLabel*>(control) || qobject_cast<QCheckBox*>(control))
                checkcrossing(frame, drawn, *control);
    }

  private:
    QString name_;

    // Labels and check boxes have no background of their own: where the frame draws under what they
    // show, its line strikes through their letters or their tick box.
    void checkcrossing(QWidget& frame, const QImage& drawn, QWidget& control) {
        const QPoint at = control.mapTo(&frame, QPoint(0, 0));
        const QRect shows = inkbounds(ink(control), control.rect()).translated(at);
        const QRect crossed = inkbounds(drawn, shows);
        if (!crossed.isEmpty())
            faults << QStringLiteral("%1: the frame draws at %2 across %3, which shows %4")
                          .arg(name_, rows(crossed.top(), crossed.bottom()), control.objectName(),
                               rows(shows.top(), shows.bottom()));
    }

    // A border row is one that the frame draws both just inside its left border, left of where the
    // caption belongs, and in its right border's column, where the top line meets the right border; the
    // caption is all else that it draws between its left and right borders.
    void checkcaption(const QWidget& frame, const QImage& drawn) {
        const int left = 2, right = frame.width() - 3;
        auto border = [&](int y) { return inked(drawn, left, y) && inked(drawn, right + 1, y); };
        int top = 0;
        while (top < frame.height() && !border(top))
            ++top;
        if (top == frame.height()) {
            faults << name_ + ": no border found";
            return;
        }
        int topend = top;
        while (border(topend + 1))
            ++topend;
        QRect caption;
        for (int y = 0; y < frame.height(); ++y)
            if (!border(y))
                caption |= inkbounds(drawn, QRect(left + 2, y, right - left - 3, 1));
        if (caption.isEmpty()) {
            faults << name_ + ": no caption found";
            return;
        }
        if (caption.top() > top || caption.bottom() < topend)
            faults << QStringLiteral("%1: the border runs at %2, the caption shows %3")
                          .arg(name_, rows(top, topend), rows(caption.top(), caption.bottom()));
        // The line stops short of the caption on both sides, and shows to its left.
        for (int y = top; y <= topend; ++y) {
            int stops = left, resumes = right;
            while (stops < caption.left() && inked(drawn, stops, y))
                ++stops;
            while (resumes > caption.right() && inked(drawn, resumes, y))
                --resumes;
            if (stops >= caption.left() || resumes <= caption.right()) {
                faults << QStringLiteral("%1: the border at row %2 runs into the caption, at columns %3-%4")
                              .arg(name_)
                              .arg(y)
                              .arg(caption.left())
                              .arg(caption.right());
                break;
            }
        }
    }
};

} // namespace

TEST(Frames, EachBorderRunsThroughItsCaptionAndAboveTheControlsInside) {
    testing_support::WinePrefix prefix;
    const auto main = testing_support::makeeditor();
    FrameCheck frames;
    int checked = 0;
    for (const QString& name : main->windows().names()) {
        platform::Dialog& dialog = main->windows().show(name);
        for (QWidget* frame : dialog.findChildren<QWidget*>(QRegularExpression("^Frame\\d+$"))) {
            frames.check(*frame);
            ++checked;
        }
    }
    EXPECT_EQ(frames.faults.join('\n').toStdString(), "");
    EXPECT_EQ(checked, 12); // the frames of the nine dialogs
}
