#pragma once
// What the menu entries and toolbar buttons of the main window do.
#include <array>
#include <string_view>

namespace app {

enum class commandkind {
    nothing,    // shown and enabled, does nothing
    showdialog, // shows the dialog named by the target
    run,        // runs the operation named by the target
    separator,  // a dividing line in a menu
};

struct menurow {
    std::string_view menu;    // the title's object name: a row with an empty name is an entry
    std::string_view name;    // the entry's object name
    std::string_view caption; // with "&" before a title's access key
    commandkind kind;
    std::string_view target;
};

inline constexpr std::array<menurow, 21> menutable{{
    {"MNU_file", "", "&File", commandkind::nothing, ""},
    {"", "MNU_New", "New", commandkind::nothing, ""},
    {"", "MNU_Open", "Open", commandkind::showdialog, "openfile"},
    {"", "MNU_Save", "Save", commandkind::showdialog, "save"},
    {"", "MNU_Vide1", "", commandkind::separator, ""},
    {"", "MNU_cockpitpic", "Open Cockpit picture", commandkind::showdialog, "opencockpit"},
    {"", "MNU_Vide2", "", commandkind::separator, ""},
    {"", "MNU_Import", "Import from GP2", commandkind::run, "importgp2"},
    {"", "MNU_Export", "Export to GP2", commandkind::showdialog, "exportmenu"},
    {"", "MNU_Vide3", "", commandkind::separator, ""},
    {"", "MNU_Quit", "Quit", commandkind::run, "quitprompt"},
    {"MNU_Option", "", "&Options", commandkind::nothing, ""},
    {"", "MNU_View", "View options", commandkind::showdialog, "viewopt"},
    {"MNU_Win", "", "&Window", commandkind::nothing, ""},
    {"", "MNU_Info", "GP2 Info", commandkind::showdialog, "infogp2"},
    {"", "MNU_Vide4", "", commandkind::separator, ""},
    {"", "MNU_Config", "Configuration", commandkind::showdialog, "config"},
    {"MNU_About", "", "&?", commandkind::nothing, ""},
    {"", "MNU_Hlp", "Help", commandkind::nothing, ""},
    {"", "MNU_Vide6", "", commandkind::separator, ""},
    {"", "MNU_Aboutb", "About", commandkind::showdialog, "about"},
}};

struct toolbarrow {
    std::string_view button; // 25 x 25 at (x, 8) in the toolbar strip
    int x;
    std::string_view iconbox; // shows the icon ":/assets/<button>.png" over the button
    int iconwidth, iconheight, iconx, icony;
    commandkind kind;
    std::string_view target;
};

inline constexpr std::array<toolbarrow, 11> toolbartable{{
    {"Command1", 8, "Picture3", 19, 18, 13, 12, commandkind::showdialog, "openfile"},
    {"Command2", 32, "Picture9", 19, 16, 36, 12, commandkind::showdialog, "opencockpit"},
    {"Command4", 56, "Picture6", 18, 17, 59, 11, commandkind::showdialog, "save"},
    {"Command5", 104, "Picture4", 19, 18, 107, 11, commandkind::showdialog, "config"},
    {"Command6", 128, "Picture10", 19, 19, 131, 11, commandkind::showdialog, "infogp2"},
    {"Command3", 152, "Picture13", 19, 16, 155, 11, commandkind::showdialog, "viewopt"},
    {"Command7", 200, "Picture11", 19, 16, 203, 13, commandkind::run, "importgp2"},
    {"Command8", 224, "Picture12", 19, 16, 227, 13, commandkind::showdialog, "exportmenu"},
    {"Command9", 272, "Picture5", 19, 18, 275, 11, commandkind::nothing, ""},
    {"Command10", 296, "Picture8", 19, 18, 299, 11, commandkind::run, "websitenotice"},
    {"Command11", 320, "Picture7", 18, 17, 323, 11, commandkind::showdialog, "about"},
}};

} // namespace app
