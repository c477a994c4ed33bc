#pragma once
// The assets, each drawn by one function.
#include <QImage>
#include <QPainter>
#include <array>
#include <string_view>

namespace gen {

QImage cockpit();     // cockpit.bmp: the zone sheet above, the view from the seat below
QImage about();       // about.bmp: a race
QImage programicon(); // icon.png

struct ToolbarIcon {
    std::string_view name; // the button it sits on, and the file name without ".png"
    int width, height;
    void (*draw)(QImage&); // onto a transparent picture of that size
};
extern const std::array<ToolbarIcon, 11> toolbaricons;

} // namespace gen
