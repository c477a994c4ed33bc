/*
 * Paints with hard pixel edges onto QImage pictures: characters, seven-segment digits, lamps and
 * framed displays go through a QPainter, while outlining and palette conversion work on finished
 * pixels. Text looks up its rows in a glyph table and hands them to the same row painter that
 * serves free-form bitmaps. The usual order is canvas, then begin on a painter, then the shapes,
 * and last outline or indexed, because these two read what has been drawn. Nothing but constant
 * tables is kept between calls.
 */
#include "assets/generator/draw.h"

#include <QtGlobal>
#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace gen {
namespace {

// Rows run from top to bottom and '#' marks a set pixel. The width is not stored but follows from
// the row strings, so an empty row paints nothing and still takes up its height.
struct Glyph {
    char letter;
    std::array<std::string_view, 7> rows;
};

// 5 x 7 capitals and digits, only the characters the assets show.
constexpr std::array<Glyph, 20> large{{
    {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {'3', {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."}},
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {'6', {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
    {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {'9', {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'D', {"###..", "#..#.", "#...#", "#...#", "#...#", "#..#.", "###.."}},
    {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
    {'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'N', {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'?', {".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."}},
}};

// 3 x 5 characters for the toolbar icons (the last two rows stay empty).
constexpr std::array<Glyph, 3> small{{
    {'G', {"###", "#..", "#.#", "#.#", "###", "", ""}},
    {'P', {"###", "#.#", "###", "#..", "#..", "", ""}},
    {'2', {"###", "..#", "###", "#..", "###", "", ""}},
}};

// Searches the table of the chosen font; the reference points into constant data and stays valid
// for the whole run. A letter without a glyph, such as 'A', ends the program, so new wording in an
// asset needs its glyphs added first.
const Glyph& glyph(char letter, Font font) {
    if (font == Font::small) {
        for (const Glyph& g : small)
            if (g.letter == letter)
                return g;
    } else {
        for (const Glyph& g : large)
            if (g.letter == letter)
                return g;
    }
    qFatal("no pixel glyph for '%c'", letter);
}

// Glyph width plus one blank column: 3 + 1 or 5 + 1. text and textwidth both build on it, so a
// change here keeps them in step.
int advance(Font font) {
    return font == Font::small ? 4 : 6;
}

// The auto parameter lets glyph arrays and the initializer lists of bitmap share this loop. Each
// row is measured by itself, so lengths may differ. At scale 3 the character in column 2 covers
// the x offsets 6 to 8.
void pixels(QPainter& painter, QPoint at, const auto& rows, QColor colour, int scale) {
    int y = at.y();
    for (std::string_view row : rows) {
        for (int x = 0; x < static_cast<int>(row.size()); ++x)
            if (row[x] == '#')
                painter.fillRect(at.x() + x * scale, y, scale, scale, colour);
        y += scale;
    }
}

} // namespace

QImage canvas(int width, int height, QColor ground) {
    // Only alpha 0 selects the format with an alpha channel. outline depends on that format, since
    // every pixel of an RGB32 picture counts as opaque.
    const bool clear = ground.alpha() == 0;
    QImage image(width, height, clear ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.fill(clear ? QColor(Qt::transparent) : ground);
    return image;
}

void begin(QPainter& painter, QColor brush) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
}

void text(QPainter& painter, QPoint at, std::string_view line, QColor colour, Font font, int scale) {
    for (char letter : line) {
        // A space has no glyph and would stop the program in the lookup, so it only moves the
        // position on.
        if (letter != ' ')
            pixels(painter, at, glyph(letter, font).rows, colour, scale);
        at.rx() += advance(font) * scale;
    }
}

int textwidth(std::string_view line, Font font, int scale) {
    // The blank column after the last glyph does not count: "GP2" in the small font is 3 * 4 - 1 =
    // 11 pixels wide, or 22 at scale 2. Without the test an empty line would come out negative.
    return line.empty() ? 0 : (static_cast<int>(line.size()) * advance(font) - 1) * scale;
}

void bitmap(QPainter& painter, QPoint at, std::initializer_list<std::string_view> rows, QColor colour,
            int scale) {
    pixels(painter, at, rows, colour, scale);
}

void segments(QPainter& painter, QRect box, char digit, QColor on, QColor off) {
    // Bits a to g: top, upper right, lower right, bottom, lower left, upper left, middle.
    static const std::map<char, int> lit{
        {'0', 0b0111111}, {'1', 0b0000110}, {'2', 0b1011011}, {'3', 0b1001111},
        {'4', 0b1100110}, {'5', 0b1101101}, {'6', 0b1111101}, {'7', 0b0000111},
        {'8', 0b1111111}, {'9', 0b1101111}, {'n', 0b1010100}, {'r', 0b1010000},
    };
    const int t = std::max(2, box.width() / 5);
    const int mid = box.top() + (box.height() - t) / 2;
    // The two vertical gaps share what the three horizontal strokes leave, an odd pixel going to
    // the lower one. A 10 x 17 box has t = 2, mid 7 rows below the top, upper = 5 and lower = 6,
    // and 2 + 5 + 2 + 6 + 2 is 17 again. QRect's bottom and right are the last pixels inside,
    // hence the + 1.
    const int upper = mid - box.top() - t, lower = box.bottom() - t - (mid + t) + 1;
    const int left = box.left(), right = box.right() - t + 1, across = box.width() - 2 * t;
    // The order must match the bits of the masks, as part i is lit by bit i. The corner squares
    // belong to no segment and keep the background.
    const std::array<QRect, 7> parts{{
        {left + t, box.top(), across, t},
        {right, box.top() + t, t, upper},
        {right, mid + t, t, lower},
        {left + t, box.bottom() - t + 1, across, t},
        {left, mid + t, t, lower},
        {left, box.top() + t, t, upper},
        {left + t, mid, across, t},
    }};
    // A character outside the table makes at throw. '1' has the mask 0b0000110, which lights parts
    // 1 and 2, the two strokes on the right.
    const int mask = lit.at(digit);
    for (int i = 0; i < 7; ++i)
        painter.fillRect(parts[i], (mask >> i) & 1 ? on : off);
}

// The layers cover each other from the outside in. The painter is left with colour as its brush,
// so a caller sets its own again before drawing on.
void lamp(QPainter& painter, QRect box, QColor colour) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(12, 12, 14));
    painter.drawEllipse(box.adjusted(-1, -1, 1, 1));
    painter.setBrush(colour.darker(160));
    painter.drawEllipse(box);
    painter.setBrush(colour);
    painter.drawEllipse(box.adjusted(1, 1, -1, -1));
    // Boxes narrower than 10 pixels still get a glint of one pixel.
    const int glint = std::max(1, box.width() / 5);
    painter.fillRect(box.left() + box.width() / 4, box.top() + box.height() / 4, glint, glint,
                     colour.lighter(170));
}

void display(QPainter& painter, QRect box, int border, QColor bezel, QColor glass) {
    painter.fillRect(box.adjusted(-border, -border, border, border), bezel);
    // Moving the top edge down this far leaves just the lowest bezel row as a shadow: a box on
    // rows 10 to 29 with border 2 gets it on row 31.
    painter.fillRect(box.adjusted(-border, box.height() + border - 1, border, border), bezel.darker(130));
    painter.fillRect(box, glass);
}

void outline(QImage& image, QColor colour) {
    // Neighbours are read from an untouched copy. In the image itself a freshly coloured pixel
    // would count as drawn, and the outline would spread to the right and downwards during the
    // scan.
    const QImage drawn = image.copy();
    const auto opaque = [&](int x, int y) {
        // Places outside the picture count as clear, so a shape touching the edge gets no outline
        // there.
        return drawn.rect().contains(x, y) && qAlpha(drawn.pixel(x, y)) != 0;
    };
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!opaque(x, y) &&
                (opaque(x - 1, y) || opaque(x + 1, y) || opaque(x, y - 1) || opaque(x, y + 1)))
                image.setPixel(x, y, colour.rgba());
}

QPolygon mirrored(const QPolygon& shape, int axis) {
    QPolygon result;
    // Mirroring reverses the turning direction of a polygon; walking the points backwards restores
    // it.
    for (auto it = shape.crbegin(); it != shape.crend(); ++it)
        result << QPoint(axis - it->x(), it->y());
    return result;
}

QRect mirrored(const QRect& box, int axis) {
    // The old right edge becomes the new left one: columns 2 to 5 about axis 18 turn into 13 to
    // 16.
    return QRect(axis - box.right(), box.top(), box.width(), box.height());
}

QImage indexed(const QImage& drawing) {
    // In RGB32 every pixel has alpha 255, so pixels compare by colour alone.
    const QImage rgb = drawing.convertToFormat(QImage::Format_RGB32);
    std::set<QRgb> colours;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            colours.insert(rgb.pixel(x, y));
    // An index has to fit into one byte, 0 to 255.
    if (colours.size() > 256)
        qFatal("the drawing holds %zu colours, more than 256", colours.size());
    // The set is sorted, so the table depends only on which colours occur, not on where they
    // stand.
    QList<QRgb> table(colours.begin(), colours.end());
    std::map<QRgb, uchar> index;
    for (int i = 0; i < table.size(); ++i)
        index[table[i]] = static_cast<uchar>(i);
    QImage result(rgb.size(), QImage::Format_Indexed8);
    result.setColorTable(table);
    for (int y = 0; y < rgb.height(); ++y) {
        // Indexed8 rows are padded to a multiple of four bytes, 288 for a width of 287, so each
        // row start comes from scanLine.
        uchar* line = result.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x)
            line[x] = index[rgb.pixel(x, y)];
    }
    return result;
}

} // namespace gen
