/*
 * Builds a window's controls from a constant table and finds them again by object name.
 * placeControls walks the rows in order, has make construct the widget for each row's kind, then
 * names and positions it. Those names are the link between the parts: a later row finds its frame
 * by one, and controlNamed serves the window's code by the same names once the table is placed.
 * BorderedBox supplies the inner widget that innerArea looks for.
 */
#include "platform/controls.h"

#include "platform/qtext.h"

#include "platform/dirlist.h"
#include "platform/drivelist.h"
#include "platform/filelist.h"
#include "platform/folderlisting.h"
#include "platform/frame.h"
#include "platform/textbox.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <stdexcept>
#include <string>

namespace platform {
namespace {

QWidget* make(QWidget* parent, const ControlRow& row) {
    switch (row.kind) {
    case ControlKind::label:
    case ControlKind::borderedLabel: {
        auto* label = new QLabel(qtext(row.text), parent);
        // A path or a name is shown as it stands, never read as markup.
        label->setTextFormat(Qt::PlainText);
        label->setAttribute(Qt::WA_TranslucentBackground);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(row.height > 20); // one-line labels are cut, not wrapped
        if (row.kind == ControlKind::borderedLabel) {
            label->setFrameShape(QFrame::Panel);
            label->setFrameShadow(QFrame::Sunken);
            // Overrides the height rule above: a bordered label 25 high would otherwise wrap its
            // path.
            label->setWordWrap(false);
        }
        return label;
    }
    case ControlKind::button:
        return new QPushButton(qtext(row.text), parent);
    case ControlKind::checkBox:
        return new QCheckBox(qtext(row.text), parent);
    case ControlKind::frame:
        return new Frame(qtext(row.text), parent);
    case ControlKind::textBox: {
        auto* box = new TextBox(parent);
        box->setText(qtext(row.text));
        return box;
    }
    case ControlKind::driveList:
        return new DriveList(parent);
    case ControlKind::dirList:
        return new DirList(parent);
    case ControlKind::fileList: // made with its pattern, so that its first read is the one it shows
        return new FileList(qtext(row.text), parent);
    }
    return nullptr;
}

} // namespace

QWidget& controlNamed(const QWidget& window, std::string_view name) {
    // The search is recursive, so a control inside a frame is found from the window too.
    auto* found = window.findChild<QWidget*>(qtext(name));
    if (!found)
        throw std::logic_error("no control named " + std::string(name));
    return *found;
}

QWidget* innerArea(QWidget* frame) {
    // Direct children only: a plain container that merely holds a bordered box must not be given
    // that box's inner area.
    auto* inner = frame->findChild<QWidget*>(QStringLiteral("inner"), Qt::FindDirectChildrenOnly);
    return inner ? inner : frame;
}

void placeControls(QWidget* window, std::span<const ControlRow> rows) {
    // The directory and file lists of one table start on the same folder: it is read once for both.
    const OneFolderRead oneRead;
    for (const ControlRow& row : rows) {
        QWidget* container = window;
        if (!row.container.empty())
            container = innerArea(window->findChild<QWidget*>(qtext(row.container)));
        QWidget* control = make(container, row);
        // Set before the next row is made, since that row may name this control as its container.
        control->setObjectName(qtext(row.name));
        control->setGeometry(row.x, row.y, row.width, row.height);
    }
}

BorderedBox::BorderedBox(QWidget* parent, const QString& name, QFrame::Shape shape, QFrame::Shadow shadow,
                         int lineWidth)
    : QFrame(parent), inner_(new QWidget(this)) {
    setObjectName(name);
    setFrameShape(shape);
    setFrameShadow(shadow);
    setLineWidth(lineWidth);
    // innerArea searches for this exact name, so the two must change together.
    inner_->setObjectName(QStringLiteral("inner"));
}

void BorderedBox::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    // The contents rectangle leaves out the border: a 100 by 50 box with a plain 1-pixel line
    // gives an inner area of 98 by 48 at (1, 1).
    inner_->setGeometry(contentsRect());
}

} // namespace platform
