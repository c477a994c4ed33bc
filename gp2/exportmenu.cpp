/*
 * Builds the export dialog from a table of controls and runs the chosen exports from it. The names
 * in the table tie the code together: the constructor, load and exportgp2 find the widgets by
 * them, and the checkbox names in exportparts must match rows here.
 */
#include "gp2/exportmenu.h"

#include "gp2/exportgp2.h"
#include "platform/controls.h"
#include "platform/messages.h"

#include <QCheckBox>
#include <QPushButton>
#include <QStringList>
#include <array>

namespace gp2 {
namespace {

using platform::ControlKind;

constexpr std::array<platform::ControlRow, 6> controls{{
    {"Frame1", ControlKind::frame, "Select", 0, 0, 161, 177},
    {"layout", ControlKind::checkBox, "Export new cockpit layout", 8, 24, 145, 17, "Frame1"},
    {"led", ControlKind::checkBox, "Export LEDS positions", 8, 56, 145, 17, "Frame1"},
    {"Label1", ControlKind::label,
     "!!! It's best to edit the LED with the Velkaro because, if the layout size change, the leds size "
     "change too. thats why it better to use this utility to edit LED and not an other one.",
     8, 80, 145, 91, "Frame1"}, // 91 high, not 89: the last line shows whole
    {"Command1", ControlKind::button, "Export", 168, 8, 73, 25},
    {"Command2", ControlKind::button, "Cancel", 168, 40, 73, 25},
}};

} // namespace

// main is kept by reference for the later export, so it must outlive the dialog.
exportmenu::exportmenu(QWidget* owner, app::mainwindow& main)
    : Dialog(owner, windowName, QStringLiteral("Export options :"), {321, 170, 242, 181}), main_(main) {
    platform::placeControls(this, controls);
    auto* exportbutton = &platform::control<QPushButton>(this, "Command1");
    auto* cancel = &platform::control<QPushButton>(this, "Command2");
    // Neither Enter nor Escape presses a button here.
    for (QPushButton* button : {exportbutton, cancel}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    // Each call puts its second widget straight after its first, so the chain runs Export, Cancel,
    // layout, led.
    setTabOrder(exportbutton, cancel);
    setTabOrder(cancel, &platform::control<QCheckBox>(this, "layout"));
    setTabOrder(&platform::control<QCheckBox>(this, "layout"), &platform::control<QCheckBox>(this, "led"));
    connect(exportbutton, &QPushButton::clicked, this, &exportmenu::exportgp2);
    connect(cancel, &QPushButton::clicked, this, &exportmenu::closedialog);
}

void exportmenu::load() {
    platform::control<QPushButton>(this, "Command1").setFocus();
}

void exportmenu::exportgp2() {
    QStringList failures;
    // A failed part does not stop the next: if layout fails and led is ticked too, led is still
    // tried, and the file may end up with one part new and the other old.
    for (const exportpart& part : exportparts) {
        if (!platform::control<QCheckBox>(this, part.checkbox).isChecked())
            continue;
        if (const std::optional<QString> failure = writepart(main_, part))
            failures << *failure;
    }
    if (!failures.isEmpty())
        platform::message(failures.join(u'\n'), platform::MessageStyle::OkExclamation);
    // Reached after a failure as well, and with no box ticked, when no file is opened.
    close();
}

} // namespace gp2
