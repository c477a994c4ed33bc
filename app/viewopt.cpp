#include "app/viewopt.h"

#include "app/mainwindow.h"
#include "platform/controls.h"

#include <QCheckBox>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOptionButton>
#include <array>

namespace app {
namespace {

using platform::ControlKind;

constexpr std::array<platform::ControlRow, 6> controls{{
    {"Frame1", ControlKind::frame, "Select kinds of items to view :", 0, 0, 185, 201},
    {"layout", ControlKind::checkBox, "Cockpit layout (Replay logo ..)", 8, 16, 169, 17, "Frame1"},
    {"led", ControlKind::checkBox,
     "GP2 Cockpits led positions ( If you choose this option, the LED size will be the same as the layout, "
     "EX: If you modify the Gear box layout sizes, the Gear box gauges will have the same size as the "
     "layout) ",
     8, 40, 169, 105, "Frame1"},
    {"Label2", ControlKind::label,
     "THIS OPTION is ideal to optimise easilly your cockpit with the new layout", 24, 144, 153, 41, "Frame1"},
    {"Command1", ControlKind::button, "OK", 0, 208, 81, 25},
    {"Command2", ControlKind::button, "Cancel", 104, 208, 81, 25},
}};

// Qt's check boxes keep their caption on one line. This style wraps it over the box's whole height,
// beside the tick, and lets a click anywhere in the box tick it.
class wrappingcheckstyle : public QProxyStyle {
  public:
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override {
        if (element == SE_CheckBoxClickRect)
            return option->rect;
        return QProxyStyle::subElementRect(element, option, widget);
    }

    // The caption's rectangle is already the box's height right of the tick.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (element != CE_CheckBoxLabel || !button) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        drawItemText(painter, button->rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                     button->palette, button->state & State_Enabled, button->text, QPalette::WindowText);
    }
};

} // namespace

viewopt::viewopt(QWidget* owner, mainwindow& main)
    : Dialog(owner, windowName, QStringLiteral("Velkaro VIEW option"), {343, 167, 190, 233}), main_(main) {
    platform::placeControls(this, controls);
    auto& led = platform::control<QCheckBox>(this, "led");
    // Made after the controls, so that the dialog deletes it after the box that uses it.
    auto* style = new wrappingcheckstyle;
    style->setParent(this);
    led.setStyle(style);
    connect(&platform::control<QPushButton>(this, "Command1"), &QPushButton::clicked, this,
            &viewopt::applyview);
    connect(&platform::control<QPushButton>(this, "Command2"), &QPushButton::clicked, this,
            &viewopt::closedialog);
}

void viewopt::applyview() {
    const bool zones = platform::control<QCheckBox>(this, "layout").isChecked();
    const bool leds = platform::control<QCheckBox>(this, "led").isChecked();
    previewwindow& preview = main_.showpreview();
    // The zones first, then the LED markers.
    for (const auto& [kind, shown] : {std::pair{ItemKind::layout, zones}, std::pair{ItemKind::led, leds}})
        for (layoutitem* item : preview.items())
            if (item->kind() == kind)
                item->setVisible(shown);
    close();
}

} // namespace app
