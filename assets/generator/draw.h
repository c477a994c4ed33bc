#pragma once
// Drawing helpers shared by every asset: pixel fonts, seven-segment digits, lamps, outlines, mirroring
// about an axis, and the exact conversion of a drawing to a 256-colour picture.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QRect>
#include <initializer_list>
#include <string_view>

namespace gen {

enum class Font {
    small, // 3 x 5 pixels, for the toolbar icons
    large, // 5 x 7 pixels
};

// A blank drawing: opaque and filled with ground, or fully transparent when ground is Qt::transparent.
QImage canvas(int width, int height, QColor ground);

// Sets a painter up for exact pixels: no antialiasing, no outline pen, solid brush.
void begin(QPainter& painter, QColor brush);

// Draws text in a pixel font, each font pixel a scale x scale square; the top left corner is at.
void text(QPainter& painter, QPoint at, std::string_view line, QColor colour, Font font = Font::large,
          int scale = 1);
int textwidth(std::string_view line, Font font = Font::large, int scale = 1);

// Draws a picture given as rows of characters: '#' pixels take colour, every other character is left.
void bitmap(QPainter& painter, QPoint at, std::initializer_list<std::string_view> rows, QColor colour,
            int scale = 1);

// A seven-segment digit (also 'n' and 'r') filling box, unlit segments drawn in off.
void segments(QPainter& painter, QRect box, char digit, QColor on, QColor off);

// A round lamp filling box: a dark bezel just outside it, a rim, the glass and a glint.
void lamp(QPainter& painter, QRect box, QColor colour);

// A framed display: a bezel of width border around box, and box filled with glass.
void display(QPainter& painter, QRect box, int border, QColor bezel, QColor glass);

// On a transparent drawing: every clear pixel next to a drawn one (sides only) takes colour.
void outline(QImage& image, QColor colour);

// Mirror images about the vertical line through column axis / 2 (axis = left + right column).
QPolygon mirrored(const QPolygon& shape, int axis);
QRect mirrored(const QRect& box, int axis);

// The drawing as an 8-bit indexed picture with exactly its colours, in ascending order of value. Stops
// the program when the drawing holds more than 256 colours.
QImage indexed(const QImage& drawing);

} // namespace gen
