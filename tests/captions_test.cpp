// Every fixed text of every window shows whole in the program's font, measured with the style's own
// metrics: a label's inside its frame and indent, a wrapped label's lines within its height, a button's
// inside its bevel and margins, a check box's beside its tick, a frame's title within the frame and above
// its controls, the preview's caption within its title bar.
#include "gp2/versiontable.h"
#include "platform/frame.h"
#include "platform/qtext.h"
#include "tests/support/editor.h"
#include "tests/support/prefix.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <gtest/gtest.h>

namespace {

// The misfits found, one line each: window, control, text, the size it needs and the size it has.
class Captions {
  public:
    QStringList misfits;

    // Every text of the window's labels, buttons, check boxes and frames.
    void check(const QWidget& window) {
        for (const QWidget* control : window.findChildren<QWidget*>()) {
            if (const auto* label = qobject_cast<const QLabel*>(control))
                fitlabel(window, *label);
            else if (const auto* button = qobject_cast<const QPushButton*>(control))
                fitbutton(window, *button);
            else if (const auto* box = qobject_cast<const QCheckBox*>(control))
                fitcheckbox(window, *box);
            else if (const auto* frame = qobject_cast<const platform::Frame*>(control))
                fitframe(window, *frame);
        }
    }

    void fitlabel(const QWidget& window, const QLabel& label) {
        if (label.text().isEmpty())
            return;
        const QFontMetrics metrics(label.font());
        const int margin = label.margin();
        QRect area = label.contentsRect().marginsRemoved({margin, margin, margin, margin});
        // A framed label without an indent of its own indents its text by half an "x".
        const int indent = label.indent() >= 0      ? label.indent()
                           : label.frameWidth() > 0 ? metrics.horizontalAdvance(u'x') / 2
                                                    : 0;
        area.setLeft(area.left() + indent);
        fit(window, label, label.text(), label.wordWrap(), metrics, area);
    }

    void fitbutton(const QWidget& window, const QPushButton& button) {
        if (button.text().isEmpty())
            return;
        QStyleOptionButton option;
        option.initFrom(&button);
        option.text = button.text();
        if (button.autoDefault() || button.isDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        const QStyle& style = *button.style();
        const int margin = style.pixelMetric(QStyle::PM_ButtonMargin, &option, &button) / 2;
        const QRect area = style.subElementRect(QStyle::SE_PushButtonContents, &option, &button)
                               .marginsRemoved({margin, margin, margin, margin});
        fit(window, button, button.text(), false, QFontMetrics(button.font()), area);
    }

    void fitcheckbox(const QWidget& window, const QCheckBox& box) {
        QStyleOptionButton option;
        option.initFrom(&box);
        option.text = box.text();
        const QRect area = box.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &box);
        const QFontMetrics metrics(box.font());
        // A box with room for more lines than one wraps its caption over them.
        fit(window, box, box.text(), area.height() >= 2 * metrics.lineSpacing(), metrics, area);
    }

    void fitframe(const QWidget& window, const platform::Frame& frame) {
        // The caption's room: its area within the frame, above the highest of the frame's controls.
        QRect area = frame.captionArea() & frame.rect();
        for (const QWidget* inside : frame.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            area.setBottom(std::min(area.bottom(), inside->y() - 1));
        fit(window, frame, frame.title(), false, QFontMetrics(frame.font()), area);
    }

    // The preview's caption in the title bar that the style draws for a child window.
    void fittitle(const QWidget& window) {
        QStyleOptionTitleBar option;
        option.initFrom(&window);
        option.text = window.windowTitle();
        option.icon = window.windowIcon();
        option.titleBarFlags = window.windowFlags();
        option.subControls = QStyle::SC_All;
        const QStyle& style = *window.style();
        option.rect.setHeight(style.pixelMetric(QStyle::PM_TitleBarHeight, &option, &window));
        const QRect area =
            style.subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarLabel, &window);
        fit(window, window, window.windowTitle(), false,
            QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")), area);
    }

  private:
    void fit(const QWidget& window, const QWidget& control, const QString& text, bool wraps,
             const QFontMetrics& metrics, const QRect& area) {
        const QSize needs = wraps ? metrics
                                        .boundingRect(QRect(0, 0, area.width(), 10000),
                                                      Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text)
                                        .size()
                                  : QSize(metrics.horizontalAdvance(text), metrics.height());
        if (needs.width() > area.width() || needs.height() > area.height())
            misfit(window, control, text, needs, area.size());
    }

    void misfit(const QWidget& window, const QWidget& control, const QString& text, QSize needs, QSize has) {
        misfits << QStringLiteral("%1/%2 \"%3\": needs %4 x %5, has %6 x %7")
                       .arg(window.objectName(), control.objectName(), text)
                       .arg(needs.width())
                       .arg(needs.height())
                       .arg(has.width())
                       .arg(has.height());
    }
};

} // namespace

TEST(Captions, TheProgramsFontHasArialsMetricsAtElevenPixels) {
    const QFontInfo font(QApplication::font());
    EXPECT_TRUE(QStringList({"Liberation Sans", "Arimo", "Nimbus Sans", "Arial"}).contains(font.family()))
        << font.family().toStdString() << ": is fonts-liberation2 installed?";
    EXPECT_EQ(font.pixelSize(), 11);
}

TEST(Captions, EveryFixedTextFitsItsControl) {
    testing_support::WinePrefix prefix;
    const auto main = testing_support::makeeditor();
    Captions captions;
    captions.check(*main);

    app::previewwindow& preview = main->preview();
    captions.fittitle(preview);
    // The selected-item label holds the caption of each item pointed at.
    for (app::layoutitem* item : preview.items()) {
        testing_support::sendmouse(item, QEvent::MouseMove, {0, 0}, Qt::NoButton);
        captions.fitlabel(*main, main->selecteditem());
    }

    for (const QString& name : main->windows().names()) {
        platform::Dialog& dialog = main->windows().show(name);
        captions.check(dialog);
        if (name == "infogp2") {
            // Each language version that GP2 Info can name.
            auto& typev = testing_support::control<QLabel>(dialog, "typev");
            for (const gp2::versionrow& row : gp2::versiontable) {
                typev.setText(platform::qtext(row.text));
                captions.fitlabel(dialog, typev);
            }
        }
    }
    EXPECT_EQ(captions.misfits.join('\n').toStdString(), "");
}

TEST(Captions, EveryLabelShowsItsTextAsItStands) {
    testing_support::WinePrefix prefix;
    const auto main = testing_support::makeeditor();
    main->preview();
    for (const QString& name : main->windows().names())
        main->windows().show(name);
    // The dialogs belong to the main window, so this finds the labels of every window.
    for (const QLabel* label : main->findChildren<QLabel*>()) {
        if (label->pixmap().isNull()) {
            EXPECT_EQ(label->textFormat(), Qt::PlainText)
                << label->window()->objectName().toStdString() << "/" << label->objectName().toStdString();
        }
    }
}
