#include "app/sizepanel.h"

#include "platform/qtext.h"

#include "app/mainwindow.h"
#include "app/sizenumber.h"

#include <QLabel>
#include <vector>

namespace app {
namespace {

// The panel's controls: its title, then per row (k = 1 to 11) the group label at (8, 40k - 16), "H :" at
// (8, 40k), the height box at (32, 40k), "W :" at (80, 40k) and the width box at (104, 40k).
std::vector<platform::ControlRow> panelcontrols() {
    using platform::ControlKind;
    // The title is 93 px wide, not the layout's 89, so that its last dash shows.
    std::vector<platform::ControlRow> rows{
        {"Label3", ControlKind::label, "-------- SIZE ---------", 40, 8, 93, 17}};
    for (const sizegroup& group : sizegroups) {
        const int y = 40 * group.number;
        const int hwidth = group.number <= 2 ? 57 : 17;
        rows.push_back(
            {group.labelcontrol, ControlKind::label, group.label, 8, y - 16, group.labelwidth, 17});
        rows.push_back({group.heightlabel, ControlKind::label, "H :", 8, y, hwidth, 17});
        rows.push_back({group.heightbox, ControlKind::textBox, "", 32, y, 41, 19});
        rows.push_back({group.widthlabel, ControlKind::label, "W :", 80, y, 41, 17});
        rows.push_back({group.widthbox, ControlKind::textBox, "", 104, y, 41, 19});
    }
    return rows;
}

} // namespace

sizepanel::sizepanel(QWidget* parent, mainwindow& main)
    : BorderedBox(parent, QStringLiteral("Picture2"), QFrame::Panel, QFrame::Raised, 1), main_(main) {
    platform::placeControls(inner(), panelcontrols());
    for (const sizegroup& group : sizegroups) {
        for (const auto& [name, which] :
             {std::pair{group.heightbox, dimension::height}, std::pair{group.widthbox, dimension::width}}) {
            platform::TextBox& field = platform::control<platform::TextBox>(inner(), name);
            boxes_[sizeboxindex(group, which)] = &field;
            field.setTypingLimit(typinglimit);
            connect(&field, &platform::TextBox::changed, this,
                    [this, &group, which = which] { applysize(group, which); });
        }
    }
}

void sizepanel::applysize(const sizegroup& group, dimension which) {
    const auto size = sizenumber(box(sizeboxindex(group, which)).text());
    if (!size)
        return;
    const itemproperty property = which == dimension::height ? itemproperty::height : itemproperty::width;
    previewwindow& preview = main_.preview();
    for (const itemref& item : group.items)
        preview.item(item.index).setValue(property, *size);
}

} // namespace app
