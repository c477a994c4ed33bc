/*
 * Builds the dialog in its constructor from a fixed table of control rows, then adds what the
 * table leaves open: the picture box, the title font, the website address and the click on the
 * button. The code finds controls again by the object names in the table, so a renamed row needs
 * the same change where it is looked up. After construction only the button's click has code here,
 * and it closes the window.
 */
#include "app/about.h"

#include "app/assets.h"
#include "app/website.h"
#include "platform/controls.h"
#include "platform/pictures.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <array>

namespace app {
namespace {

using platform::ControlKind;

// Object name, kind, caption, then left, top, width and height. A last value names the frame that
// holds the control, and the position then counts inside that frame: Label8 runs from 16 to 57
// within the 97 of Frame1. Each frame's row stands before the rows that name it.
constexpr std::array<platform::ControlRow, 12> controls{{
    {"Label1", ControlKind::label, "Velkaro", 208, 8, 209, 17},
    {"Label2", ControlKind::label, "Velkaro by the Velkaro developers", 216, 24, 209, 17},
    {"Label3", ControlKind::label, "Mail: dev@velkaro.example", 192, 48, 161, 17},
    {"Label11", ControlKind::label, "Contact: see the website", 192, 64, 161, 17},
    {"Label4", ControlKind::label, "Web: ", 192, 88, 185, 17},
    {"Label5", ControlKind::label, "(c) 2026, All rights reserved", 192, 112, 209, 17},
    {"Command1", ControlKind::button, "OK", 192, 144, 209, 25},
    {"Frame2", ControlKind::frame, "Officials Velkaro websites :", 0, 176, 401, 33},
    {"Label7", ControlKind::label, "Velkaro home page: ", 8, 16, 329, 17, "Frame2"},
    {"Frame1", ControlKind::frame, "Legal information", 0, 216, 401, 97},
    {"Label8", ControlKind::label,
     "Velkaro is not made or endorsed by the publisher of GP2 and comes without any warranty.", 8, 16, 385,
     41, "Frame1"},
    {"Label9", ControlKind::label, "GP2 is a trademark of its owner.", 8, 56, 385, 25, "Frame1"},
}};

// The labels whose heading the website's address follows.
constexpr std::array<const char*, 2> addresslabels{"Label4", "Label7"};

// Only 251 - 64 = 187 pixels of the width show in the window, which ends the picture 5 pixels
// before the texts that start at 192.
constexpr QRect picturebox{-64, 8, 251, 161};
constexpr int pictureborder = 2;

// Size and weight are set on either font, so the title keeps them when the family is not
// installed.
QFont titlefont() {
    const QString family = QStringLiteral("MS Sans Serif");
    QFont font = QFontDatabase::hasFamily(family) ? QFont(family) : QApplication::font();
    font.setPointSizeF(9.75);
    font.setBold(true);
    return font;
}

// A bordered box that shows the picture from its top-left corner, cut at its border; it lies partly
// left of the window, whose edge cuts it too.
void placepicture(QWidget* window) {
    auto* box = new QLabel(window);
    box->setObjectName(QStringLiteral("Picture1"));
    box->setFrameShape(QFrame::Panel);
    box->setFrameShadow(QFrame::Sunken);
    box->setLineWidth(pictureborder);
    box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    box->setGeometry(picturebox);
    // The ":/assets/" path can be opened only once the resources are registered.
    loadassets();
    QFile file(about::picturefile);
    // A picture that cannot be read or decoded leaves the bordered box empty, and the dialog opens
    // all the same.
    if (file.open(QIODevice::ReadOnly))
        if (const auto picture = platform::decodePicture(file.readAll()))
            box->setPixmap(QPixmap::fromImage(*picture));
}

} // namespace

about::about(QWidget* owner) : Dialog(owner, windowName, QStringLiteral("About"), {270, 151, 405, 318}) {
    placepicture(this);
    platform::placeControls(this, controls);
    platform::control<QLabel>(this, "Label1").setFont(titlefont());
    for (const char* name : addresslabels) {
        QLabel& line = platform::control<QLabel>(this, name);
        // Appends to the caption from the table, which therefore ends in a space.
        line.setText(line.text() + websiteaddress);
    }
    connect(&platform::control<QPushButton>(this, "Command1"), &QPushButton::clicked, this,
            &about::closedialog);
}

} // namespace app
