// The default cockpit picture. Above: the sheet of graphics the game lays over the view, each framed by its
// zone's default rectangle on a plain ground. Below: the car seen from the driver's seat, each LED marker's
// default rectangle standing on its lamp.
#include "app/itemtable.h"
#include "assets/generator/draw.h"
#include "assets/generator/drawings.h"

#include <QtGlobal>
#include <utility>

namespace gen {
namespace {

// A column and its mirror image add up to this: the nose edges at 302 and 332, or the shell
// corners at 228 and 406.
constexpr int axis = 634; // the car's middle runs down column 317

const QColor ground(84, 116, 156);
const QColor black(14, 14, 16);
const QColor white(236, 236, 240);
const QColor silver(164, 166, 176);
const QColor steel(104, 106, 118);
const QColor red(196, 28, 36);
const QColor redshade(140, 18, 26);
const QColor redlight(230, 82, 78);
const QColor carbon(46, 48, 56);
const QColor carbondark(28, 29, 34);
const QColor carbonlight(74, 76, 86);
const QColor rubber(26, 26, 28);
const QColor rubberlight(58, 58, 64);
const QColor plate(62, 64, 74);
const QColor glove(36, 72, 168);
const QColor green(60, 200, 72);
const QColor yellow(240, 208, 40);
const QColor amber(250, 140, 30);
const QColor lampred(232, 40, 36);
const QColor blue(60, 150, 240);
// The gear digits use these three colours for lit segments, unlit segments and the glass behind
// them; the suggested gear digits use the lcd three in the same way.
const QColor ledon(248, 52, 36);
const QColor ledoff(48, 12, 12);
const QColor ledglass(30, 6, 8);
const QColor lcdon(96, 240, 96);
const QColor lcdoff(14, 42, 18);
const QColor lcdglass(6, 22, 10);

// Fetches an item's default rectangle, cutting fractions off towards zero. An unknown name ends
// the process through qFatal, which does not return, so a misspelt name in the tables below stops
// the generator instead of leaving a gap in the picture. The message passes the length because a
// string_view need not end in a null character.
QRect box(std::string_view name) {
    for (const app::ItemDefault& item : app::itemtable)
        if (item.name == name)
            return QRect(static_cast<int>(item.left), static_cast<int>(item.top),
                         static_cast<int>(item.width), static_cast<int>(item.height));
    qFatal("no item %.*s", static_cast<int>(name.size()), name.data());
}

// A framed cell of a digit strip: silver frame, dark glass, one seven-segment digit.
void digitcell(QPainter& p, QRect cell, char digit, QColor on, QColor off, QColor glass) {
    p.fillRect(cell, silver);
    p.fillRect(cell.adjusted(1, 1, -1, -1), glass);
    // A 27 pixel cell gets 6 on each side, which leaves 15 for the digit; a cell narrower than 24
    // gets only 3, so that its digit keeps some width.
    const int side = cell.width() >= 24 ? 6 : 3;
    segments(p, cell.adjusted(side, 4, -side, -4), digit, on, off);
}

// ---- the zone sheet ----

void gearstrip(QPainter& p, QRect zone) {
    constexpr std::string_view gears = "rn123456";
    // The cells are 27 wide but step by 26, so neighbours share one frame column. The eight cells
    // cover 7 * 26 + 27 = 209 pixels.
    for (int i = 0; i < 8; ++i)
        digitcell(p, QRect(zone.left() + 26 * i, zone.top(), 27, zone.height()), gears[i], ledon, ledoff,
                  ledglass);
}

void suggestedstrip(QPainter& p, QRect zone) {
    // The cells stand apart, so the first one's frame is the zone's.
    constexpr std::string_view gears = "n123456";
    // The zone covers just the first cell. The others lie to its right at steps of 24, the seventh
    // starting 144 pixels from the zone's left edge.
    for (int i = 0; i < 7; ++i)
        digitcell(p, QRect(zone.left() + 24 * i, zone.top(), zone.width(), zone.height()), gears[i], lcdon,
                  lcdoff, lcdglass);
}

void numbers(QPainter& p, QRect zone) {
    p.fillRect(zone, black);
    for (int i = 0; i < 10; ++i) {
        const QPoint at(zone.left() + 7 + 18 * i, zone.top() + 1);
        const std::string digit(1, static_cast<char>('0' + i));
        // The darker copy goes first, one pixel to the right, so that the white digit covers all
        // but a thin shadow at its right edges.
        text(p, at + QPoint(1, 0), digit, steel, Font::large, 2);
        text(p, at, digit, white, Font::large, 2);
    }
}

void blackflag(QPainter& p, QRect zone) {
    // A pole with a knob, and a black flag waving from it.
    const int x = zone.left(), y = zone.top();
    p.fillRect(x + 2, y + 3, 3, zone.height() - 3, silver);
    p.fillRect(x + 4, y + 3, 1, zone.height() - 3, steel);
    p.setBrush(yellow);
    p.drawEllipse(QRect(x + 1, y, 5, 5));
    // One vertical offset for each of the 11 points along an edge. The top and bottom edges use
    // the same offsets, so the cloth keeps its height as it waves.
    constexpr int wave[] = {0, 1, 2, 3, 3, 2, 1, 0, -1, -1, 0};
    // Runs along the top edge to the right and back along the bottom, so the outline does not
    // cross itself. The inset moves every point right, and the last column back by twice as much:
    // with inset 1 the cloth spans x + 6 to x + 61 instead of x + 5 to x + 62. The black cloth
    // therefore leaves a white rim around it.
    const auto cloth = [&](int top, int bottom, int inset) {
        QPolygon shape;
        for (int i = 0; i <= 10; ++i)
            shape << QPoint(x + 5 + inset + 57 * i / 10 - (i == 10 ? 2 * inset : 0), y + top + wave[i]);
        for (int i = 10; i >= 0; --i)
            shape << QPoint(x + 5 + inset + 57 * i / 10 - (i == 10 ? 2 * inset : 0), y + bottom + wave[i]);
        return shape;
    };
    p.setBrush(white);
    p.drawPolygon(cloth(5, 36, 0));
    p.setBrush(black);
    p.drawPolygon(cloth(7, 34, 1));
}

void clapperboard(QPainter& p, QPoint at, bool open, QColor stripes) {
    // A black board with chalk lines under a striped band, and the striped clapper hinged on its left.
    const auto striped = [&](int top) {
        // Each stripe is a parallelogram leaning right, 10 pixels after the one before; the sixth
        // ends at 59, just inside the 60 pixel band.
        p.fillRect(0, top, 60, 5, black);
        p.setBrush(stripes);
        for (int i = 0; i < 6; ++i)
            p.drawPolygon(QPolygon({QPoint(1 + 10 * i, top + 4), QPoint(5 + 10 * i, top),
                                    QPoint(9 + 10 * i, top), QPoint(5 + 10 * i, top + 4)}));
    };
    // Everything up to restore() is in the board's own coordinates. Restoring also drops the
    // rotation, which would otherwise tilt whatever is drawn next.
    p.save();
    p.translate(at);
    p.fillRect(0, 19, 60, 27, white);
    p.fillRect(1, 20, 58, 25, black);
    for (int row = 0; row < 3; ++row)
        p.fillRect(6, 25 + 6 * row, row == 2 ? 28 : 46, 2, silver);
    striped(14);
    // Moves the origin to the hinge, the top left corner of the lower band, because rotate() turns
    // about the origin. The clapper drawn at -5 then rests right on the band when closed; a
    // negative angle turns it anticlockwise, which lifts its right end.
    p.translate(0, 14);
    if (open)
        p.rotate(-8);
    striped(-5);
    p.restore();
}

void directorlogos(QPainter& p, QRect zone) {
    clapperboard(p, zone.topLeft() + QPoint(1, 0), false, white);
    clapperboard(p, zone.topLeft() + QPoint(66, 0), true, yellow);
}

// Later parts cover earlier ones, so the dark seat opening must come after the body it lies on.
// The wings have their own colours so that a caller can mark one as damaged.
void topviewcar(QPainter& p, QPoint at, QColor body, QColor frontwing, QColor rearwing) {
    // A car from above, 19 x 39, nose up.
    p.fillRect(at.x(), at.y(), 19, 3, frontwing);
    p.fillRect(at.x() + 8, at.y() + 3, 3, 10, body);
    p.fillRect(at.x() + 1, at.y() + 6, 4, 7, black);
    p.fillRect(at.x() + 14, at.y() + 6, 4, 7, black);
    p.fillRect(at.x() + 6, at.y() + 13, 7, 17, body);
    p.fillRect(at.x() + 4, at.y() + 17, 11, 9, body);
    p.fillRect(at.x() + 8, at.y() + 16, 3, 4, black);
    p.fillRect(at.x(), at.y() + 27, 5, 8, black);
    p.fillRect(at.x() + 14, at.y() + 27, 5, 8, black);
    p.fillRect(at.x() + 2, at.y() + 35, 15, 4, rearwing);
}

void damagesymbols(QPainter& p, QRect zone) {
    const QPoint at = zone.topLeft() + QPoint(1, 0);
    // The cars are 19 wide and step by 21, which leaves 2 pixels between them: one intact, one
    // with a red front wing, one with a red rear wing.
    topviewcar(p, at, green, green, green);
    topviewcar(p, at + QPoint(21, 0), green, lampred, green);
    topviewcar(p, at + QPoint(42, 0), green, green, lampred);
}

void replaymark(QPainter& p, QRect zone) {
    // The mark takes its width from the zone, but its height is 31 whatever the zone's height.
    const QRect mark(zone.left(), zone.top(), zone.width(), 31);
    p.setBrush(white);
    p.drawRoundedRect(mark, 5, 5);
    p.setBrush(black);
    p.drawRoundedRect(mark.adjusted(2, 2, -2, -2), 4, 4);
    text(p, mark.topLeft() + QPoint(5, 5), "R", lampred, Font::large, 3);
    p.setBrush(white);
    p.drawEllipse(QRect(mark.right() - 9, mark.top() + 4, 7, 7));
}

void helpcells(QPainter& p, QRect zone) {
    // One cell per driving aid, lit and unlit by turns; rows above and below are left to the neighbours.
    constexpr std::string_view aids = "BGSTDIRP";
    for (int i = 0; i < 8; ++i) {
        // A cell is 25 wide in a step of 26, so one column of ground shows between cells; the last
        // one ends 207 pixels from the zone's left edge.
        const QRect cell(zone.left() + 26 * i, zone.top() + 2, 25, 14);
        const QColor colour = i % 2 ? QColor(34, 92, 40) : green;
        p.fillRect(cell, silver);
        p.fillRect(cell.adjusted(1, 1, -1, -1), black);
        p.setBrush(colour);
        p.drawRoundedRect(cell.adjusted(3, 2, -3, -2), 3, 3);
        text(p, cell.topLeft() + QPoint(10, 4), std::string(1, aids[i]), black);
    }
}

void pitcells(QPainter& p, QRect zone) {
    const QColor lit[] = {carbonlight, amber, lampred};
    for (int i = 0; i < 3; ++i) {
        const QRect cell(zone.left() + 27 * i, zone.top() + 1, 26, zone.height() - 1);
        p.fillRect(cell, silver);
        p.fillRect(cell.adjusted(1, 1, -1, -1), lit[i]);
        // The first cell is the unlit lamp, so its text is only a little darker than its ground.
        text(p, cell.topLeft() + QPoint(5, 4), "PIT", i == 0 ? carbon : black);
    }
}

void difficulty(QPainter& p, QRect zone) {
    const QColor bars[] = {green, green, yellow, amber, lampred};
    p.fillRect(zone, silver);
    p.fillRect(zone.adjusted(1, 1, -1, -1), black);
    for (int i = 0; i < 5; ++i) {
        const int height = 3 + 2 * i;
        // The bars are 3, 5, 7, 9 and 11 high. QRect::bottom() is the last row inside the
        // rectangle, so the + 1 makes each bar end on row bottom - 2, and they share one base
        // line.
        p.fillRect(zone.left() + 3 + 9 * i, zone.bottom() - 2 - height + 1, 7, height, bars[i]);
    }
}

void redlamps(QPainter& p, QRect zone) {
    p.fillRect(zone, steel);
    for (int i = 0; i < 5; ++i) {
        // Cells of 9 in steps of 10 let the steel ground show through as dividing lines.
        const QRect cell(zone.left() + 10 * i + 1, zone.top() + 1, 9, 9);
        p.fillRect(cell, black);
        p.setBrush(i % 2 ? ledoff : lampred);
        p.drawEllipse(cell.adjusted(1, 1, -1, -1));
    }
}

void detailmark(QPainter& p, QRect zone) {
    p.fillRect(zone, white);
    p.fillRect(zone.adjusted(1, 1, -1, -1), black);
    // The two fills before this one leave a white edge 1 pixel wide and a black one of 2, so the
    // zone must be more than 6 pixels each way for any yellow to show.
    p.fillRect(zone.adjusted(3, 3, -3, -3), yellow);
}

struct ZoneDrawing {
    std::string_view zone;
    void (*draw)(QPainter&, QRect);
};

// Rows are drawn in this order, so a later drawing covers an earlier one where they meet. The
// names must be in the item table, and the count must match the rows: a spare row would hold a
// null function, which cockpit() would call.
constexpr std::array<ZoneDrawing, 12> sheet{{
    {"gear", gearstrip},
    {"suggear", suggestedstrip},
    {"nombres", numbers},
    {"flag", blackflag},
    {"reaon", directorlogos},
    {"cardamage", damagesymbols},
    {"replay", replaymark},
    {"help", helpcells},
    {"pitled", pitcells},
    {"difflevel", difficulty},
    {"trm", redlamps},
    {"detail", detailmark},
}};

// ---- the view from the seat ----

void both(QPainter& p, const QPolygon& left) {
    // The polygons take the painter's current brush, so set it before the call; the overload for
    // rectangles takes its colour as an argument.
    p.drawPolygon(left);
    p.drawPolygon(mirrored(left, axis));
}

void both(QPainter& p, const QRect& left, QColor colour) {
    p.fillRect(left, colour);
    p.fillRect(mirrored(left, axis), colour);
}

void tyres(QPainter& p) {
    // The front tyres' treads: dark shoulders, a lighter crown and a sheen where the sky catches it.
    const QRect tyre(-6, 254, 86, 84);
    // The tyre starts at -6, so the picture's edge cuts off its outer side, and the mirrored one
    // is cut off on the right.
    for (const QRect& t : {tyre, mirrored(tyre, axis)}) {
        p.setBrush(QColor(16, 16, 18));
        p.drawRoundedRect(t, 18, 18);
        p.setBrush(rubber);
        p.drawRoundedRect(t.adjusted(8, 2, -8, 0), 14, 14);
        p.setBrush(QColor(38, 38, 42));
        p.drawRoundedRect(t.adjusted(24, 4, -24, 0), 10, 10);
        // Of the 84 rows, 7 are taken off above and 74 below, which leaves a sheen 3 pixels high.
        p.fillRect(t.adjusted(30, 7, -30, -74), rubberlight);
    }
}

void frontwing(QPainter& p) {
    p.setBrush(red);
    p.drawPolygon(QPolygon({QPoint(232, 188), QPoint(402, 188), QPoint(406, 195), QPoint(228, 195)}));
    p.fillRect(228, 195, 179, 2, redshade);
    both(p, QRect(223, 180, 6, 19), black);
}

void body(QPainter& p) {
    const QPolygon shell({QPoint(0, 480), QPoint(0, 328), QPoint(80, 324), QPoint(205, 306), QPoint(228, 300),
                          QPoint(302, 198), QPoint(332, 198), QPoint(406, 300), QPoint(429, 306),
                          QPoint(554, 324), QPoint(640, 328), QPoint(640, 480)});
    p.setBrush(red);
    p.drawPolygon(shell);
    // The nose: darker flanks and a white ridge.
    p.setBrush(redshade);
    both(p, QPolygon({QPoint(302, 198), QPoint(306, 198), QPoint(240, 300), QPoint(228, 300)}));
    p.setBrush(white);
    p.drawPolygon(QPolygon({QPoint(311, 198), QPoint(323, 198), QPoint(350, 300), QPoint(284, 300)}));
    // The sides: a light edge along the top, a white band, a shade nearer the seat.
    p.setPen(QPen(redlight, 2));
    p.drawPolyline(QPolygon({QPoint(0, 329), QPoint(80, 325), QPoint(205, 307)}));
    p.drawPolyline(mirrored(QPolygon({QPoint(0, 329), QPoint(80, 325), QPoint(205, 307)}), axis));
    // The pen must go again, or the bands below and every later shape would get a light outline.
    p.setPen(Qt::NoPen);
    p.setBrush(white);
    both(p, QPolygon({QPoint(0, 352), QPoint(200, 326), QPoint(200, 334), QPoint(0, 362)}));
    p.setBrush(redshade);
    both(p, QPolygon({QPoint(0, 440), QPoint(190, 420), QPoint(190, 480), QPoint(0, 480)}));
}

void cockpitopening(QPainter& p) {
    // The padded rim, and inside it the carbon weave of the footwell.
    QImage weave(4, 4, QImage::Format_RGB32);
    weave.fill(QColor(34, 35, 41));
    // Each row has two light pixels, one column further right than in the row above and wrapping
    // at 4: columns 0 and 1 in row 0, columns 3 and 0 in row 3. The diagonals therefore join up
    // when the tile repeats.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 2; ++x)
            weave.setPixel((x + y) % 4, y, QColor(44, 46, 53).rgb());
    p.setBrush(black);
    p.drawPolygon(QPolygon({QPoint(188, 480), QPoint(204, 316), QPoint(430, 316), QPoint(446, 480)}));
    p.setBrush(QBrush(weave));
    p.drawPolygon(QPolygon({QPoint(196, 480), QPoint(210, 322), QPoint(424, 322), QPoint(438, 480)}));
}

void pods(QPainter& p) {
    p.setBrush(carbonlight);
    p.drawRoundedRect(QRect(84, 336, 104, 136), 8, 8);
    p.setBrush(carbon);
    p.drawRoundedRect(QRect(86, 338, 100, 132), 7, 7);
    // The right pod has a slanted top and is wider than the left one, so it is drawn on its own
    // and not mirrored.
    const QPolygon right({QPoint(421, 304), QPoint(550, 323), QPoint(550, 480), QPoint(421, 480)});
    p.setBrush(carbonlight);
    p.drawPolygon(right);
    p.setBrush(carbon);
    p.drawPolygon(QPolygon({QPoint(423, 307), QPoint(548, 326), QPoint(548, 480), QPoint(423, 480)}));
}

void wheel(QPainter& p) {
    // The column, then the lower rim and the grips, edged so they stand out of the dark footwell.
    p.fillRect(304, 372, 27, 108, carbondark);
    const QRect grip(210, 286, 27, 158);
    // Two passes: the steel one is 2 pixels larger on every side, and the rubber one at true size
    // leaves it showing as an edge. The rim's pen is 22 wide, then 18.
    for (const auto& [colour, grow] : {std::pair{steel, 2}, std::pair{rubber, 0}}) {
        p.setPen(QPen(colour, 18 + 2 * grow, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock. From 200
        // degrees over 140 the arc ends at 340 and passes 270, the lowest point, so only the lower
        // rim is drawn.
        p.drawArc(QRect(217, 250, 201, 200), 200 * 16, 140 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawRoundedRect(grip.adjusted(-grow, -grow, grow, grow), 10, 10);
        p.drawRoundedRect(mirrored(grip, axis).adjusted(-grow, -grow, grow, grow), 10, 10);
    }
    both(p, QRect(214, 298, 2, 136), rubberlight);
    const QPolygon face({QPoint(210, 287), QPoint(296, 244), QPoint(298, 234), QPoint(336, 234),
                         QPoint(338, 244), QPoint(424, 287), QPoint(424, 336), QPoint(392, 370),
                         QPoint(242, 370), QPoint(210, 336)});
    p.setBrush(carbonlight);
    p.drawPolygon(face);
    p.setBrush(plate);
    // Moving the same shape down 3 pixels leaves the lighter one showing along the top edges.
    p.drawPolygon(face.translated(0, 3));
    p.fillRect(242, 370, 151, 3, carbonlight);
    // The hub and two buttons.
    p.setBrush(silver);
    // The three circles share the centre (317, 352): 295 + 22, 301 + 16 and 311 + 6 all give 317.
    p.drawEllipse(QRect(295, 330, 45, 45));
    p.setBrush(red);
    p.drawEllipse(QRect(301, 336, 33, 33));
    p.setBrush(white);
    p.drawEllipse(QRect(311, 346, 13, 13));
    for (const QRect& button : {QRect(248, 318, 12, 12), mirrored(QRect(248, 318, 12, 12), axis)}) {
        p.setBrush(black);
        p.drawEllipse(button);
        p.setBrush(yellow);
        p.drawEllipse(button.adjusted(2, 2, -2, -2));
    }
}

void gloves(QPainter& p) {
    for (const QRect& hand : {QRect(203, 326, 40, 48), mirrored(QRect(203, 326, 40, 48), axis)}) {
        p.setBrush(glove.darker(140));
        p.drawRoundedRect(hand, 9, 9);
        p.setBrush(glove);
        p.drawRoundedRect(hand.adjusted(2, 1, -2, -3), 8, 8);
        for (int finger = 1; finger < 4; ++finger)
            p.fillRect(hand.left() + 6, hand.top() + 10 * finger, hand.width() - 12, 1, glove.darker(160));
        p.fillRect(hand.left() + 3, hand.bottom() - 7, hand.width() - 6, 6, white);
    }
}

void mirrors(QPainter& p) {
    for (const bool right : {false, true}) {
        // Every part goes through this, so one set of left-hand coordinates serves both mirrors.
        const auto place = [&](QRect r) { return right ? mirrored(r, axis) : r; };
        p.fillRect(place(QRect(58, 322, 10, 8)), redshade);
        p.setBrush(red);
        p.drawRoundedRect(place(QRect(10, 296, 72, 28)), 6, 6);
        p.fillRect(place(QRect(14, 300, 64, 20)), QColor(150, 182, 214));
        // The lower glass covers the sky colour from row 312 down; the green patch, rows 309 to
        // 313, then lies across that horizon.
        p.fillRect(place(QRect(14, 312, 64, 8)), QColor(96, 100, 108));
        p.fillRect(place(QRect(40, 309, 12, 5)), QColor(30, 110, 60));
    }
}

void lamps(QPainter& p) {
    struct Lamp {
        std::string_view marker;
        QColor colour;
    };
    const Lamp round[] = {
        {"rev1", green},     {"rev2", green},    {"rev3", yellow},     {"rev4", yellow},   {"war4", amber},
        {"war3", amber},     {"war2", lampred},  {"war1", lampred},    {"spread1", green}, {"spread2", green},
        {"spread3", yellow}, {"spread4", amber}, {"spread5", lampred}, {"detail2", blue},  {"detail3", blue},
        {"incar", blue},     {"hlp1", green},    {"hlp2", green},      {"hlp3", green},    {"hlp4", amber},
        {"hlp5", amber},     {"hlp6", amber},    {"hlp7", lampred},
    };
    // The places come from the item table, so a lamp moves with its marker's default rectangle and
    // only its colour is set here.
    for (const Lamp& l : round)
        lamp(p, box(l.marker), l.colour);
    // A thin bar, a tyre lamp, the gear displays, the damaged car and the pit lamp.
    const QRect bar = box("detail1");
    // The bar and the pit lamp fill their markers completely, so their black rims lie one pixel
    // outside.
    p.fillRect(bar.adjusted(-1, -1, 1, 1), black);
    p.fillRect(bar, blue);
    const QRect tyre = box("type1");
    lamp(p, tyre, QColor(226, 226, 232));
    p.setBrush(black);
    // Drawn over the lamp, this dark centre turns it into a ring 6 pixels thick, like a tyre seen
    // from the side.
    p.drawEllipse(tyre.adjusted(6, 6, -6, -6));
    const QRect gear = box("actualgear");
    display(p, gear, 4, silver, ledglass);
    segments(p, gear.adjusted(5, 5, -5, -5), '3', ledon, ledoff);
    const QRect suggested = box("sugestgear");
    display(p, suggested, 2, steel, lcdglass);
    segments(p, suggested.adjusted(3, 4, -3, -4), '4', lcdon, lcdoff);
    const QRect damage = box("domageled");
    display(p, damage, 2, steel, QColor(10, 16, 40));
    topviewcar(p, damage.topLeft() + QPoint(4, 6), QColor(40, 90, 200), lampred, QColor(40, 90, 200));
    const QRect pit = box("pit");
    p.fillRect(pit.adjusted(-1, -1, 1, 1), black);
    p.fillRect(pit, amber);
    text(p, pit.topLeft() + QPoint(5, 4), "PIT", black);
}

} // namespace

QImage cockpit() {
    QImage image = canvas(640, 480, ground);
    {
        // The painter has its own block so that it is destroyed, and the drawing finished, before
        // the image is converted below.
        QPainter p(&image);
        begin(p, black);
        for (const ZoneDrawing& zone : sheet) {
            // The drawings leave their own brush behind, so each one is given black to start with.
            p.setBrush(black);
            zone.draw(p, box(zone.zone));
        }
        // From here on the order is from back to front. The body covers the lower part of the
        // tyres, the gloves lie over the wheel's grips, and the lamps come last so that nothing
        // hides them.
        tyres(p);
        frontwing(p);
        body(p);
        cockpitopening(p);
        pods(p);
        wheel(p);
        gloves(p);
        mirrors(p);
        lamps(p);
    }
    return indexed(image);
}

} // namespace gen
