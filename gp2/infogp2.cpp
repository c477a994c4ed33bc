/*
 * Builds a fixed dialog from a table of controls, then fills its empty labels from the path the
 * main window holds. The constructor places and connects the controls; load() runs fillgp2info,
 * which finds the labels by name. The file's length alone picks the version text.
 */
#include "gp2/infogp2.h"

#include "platform/qtext.h"

#include "app/mainwindow.h"
#include "gp2/versiontable.h"
#include "platform/controls.h"
#include "platform/files.h"

#include <QLabel>
#include <QPushButton>
#include <array>

namespace gp2 {
namespace {

using platform::ControlKind;

// The first column is the key for the lookups below, so a renamed row needs the same change there,
// and its kind must suit the widget type asked for.
constexpr std::array<platform::ControlRow, 12> controls{{
    {"Frame1", ControlKind::frame, "Info", 0, 0, 201, 121},
    {"Label1", ControlKind::label, "Directory :", 8, 16, 113, 17, "Frame1"},
    {"gp2dir", ControlKind::label, "", 88, 16, 105, 17, "Frame1"},
    {"Label2", ControlKind::label, "Size :", 8, 40, 65, 17, "Frame1"},
    {"taille", ControlKind::label, "", 88, 40, 73, 17, "Frame1"},
    {"Label6", ControlKind::label, "OCT.", 168, 40, 25, 17, "Frame1"},
    {"Label3", ControlKind::label, "GP2 Version :", 8, 72, 68, 17, "Frame1"}, // 68, not 65: its colon shows
    {"Label5", ControlKind::label, "1.0 b", 88, 72, 57, 17, "Frame1"},
    {"Label4", ControlKind::label, "GP2 Type :", 8, 96, 73, 17, "Frame1"},
    {"typev", ControlKind::label, "", 88, 96, 105, 17, "Frame1"},
    {"Command1", ControlKind::button, "OK", 8, 128, 81, 25},
    {"Command2", ControlKind::button, "Configuration", 120, 128, 73, 25},
}};

} // namespace

infogp2::infogp2(QWidget* owner, app::mainwindow& main)
    : Dialog(owner, windowName, QStringLiteral("GP2 Info"), {314, 204, 203, 155}), main_(main) {
    // Comes first, since the connections look up buttons that this call creates.
    platform::placeControls(this, controls);
    connect(&platform::control<QPushButton>(this, "Command1"), &QPushButton::clicked, this, &infogp2::close);
    connect(&platform::control<QPushButton>(this, "Command2"), &QPushButton::clicked, this,
            [this] { main_.showdialog(QStringLiteral("config")); });
}

void infogp2::fillgp2info() {
    const QString path = main_.gp2dir().text();
    platform::control<QLabel>(this, "gp2dir").setText(path);
    QLabel& taille = platform::control<QLabel>(this, "taille");
    // Without a length the label keeps its text; while that is empty, no row below matches.
    if (const auto length = platform::fileLength(path))
        taille.setText(QString::number(*length));
    // The size is compared as the text it shows, row by row.
    for (const versionrow& row : versiontable) {
        // A length of 5707369 shows as "5707369" and selects "French GP2 version"; one byte more
        // selects nothing.
        if (taille.text() == QString::number(row.size))
            platform::control<QLabel>(this, "typev").setText(platform::qtext(row.text));
    }
}

} // namespace gp2
