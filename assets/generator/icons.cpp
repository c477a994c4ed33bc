// The toolbar icons, one small drawing each on a transparent picture.
#include "assets/generator/draw.h"
#include "assets/generator/drawings.h"

namespace gen {
namespace {

const QColor ink(24, 24, 28);
const QColor gold(250, 212, 56);
const QColor ochre(206, 152, 24);

// The first painter must be gone before outline works on the pixels. The green bitmap follows with
// a second painter, after the outline, and so gets no brown edge of its own.
void openfolder(QImage& image) {
    {
        QPainter p(&image);
        begin(p, ochre);
        p.fillRect(1, 5, 4, 2, ochre);
        p.fillRect(1, 7, 12, 10, ochre);
        p.setBrush(gold);
        p.drawPolygon(QPolygon({QPoint(4, 10), QPoint(17, 10), QPoint(13, 16), QPoint(1, 16)}));
    }
    outline(image, QColor(110, 70, 0));
    QPainter p(&image);
    begin(p, ink);
    bitmap(p, QPoint(6, 0),
           {"...#####.....", "..##...##....", ".##.....##...", "##...########", "#.....######.",
            ".......####..", "........##..."},
           QColor(20, 140, 40));
}

void cockpitcorner(QImage& image) {
    QPainter p(&image);
    begin(p, ink);
    p.fillRect(0, 0, 19, 16, ink);
    p.fillRect(1, 1, 17, 8, QColor(120, 170, 230));
    p.fillRect(1, 9, 17, 6, QColor(100, 100, 108));
    p.setBrush(QColor(200, 30, 36));
    p.drawPolygon(QPolygon({QPoint(1, 8), QPoint(8, 10), QPoint(12, 15), QPoint(1, 15)}));
    p.fillRect(1, 5, 4, 4, QColor(26, 26, 28));
    // Only the ring needs a pen; it is taken away again so that later shapes get no border.
    p.setPen(QPen(QColor(30, 30, 34), 3));
    p.setBrush(Qt::NoBrush);
    // The circle reaches to about column 24 and row 22, beyond the 19 x 16 picture, so only its
    // upper left part shows.
    p.drawEllipse(QRect(9, 7, 16, 16));
    p.setPen(Qt::NoPen);
    p.fillRect(12, 8, 2, 2, QColor(60, 210, 72));
    p.fillRect(15, 7, 2, 2, QColor(240, 50, 40));
}

void floppy(QImage& image) {
    {
        QPainter p(&image);
        begin(p, QColor(40, 64, 160));
        // The shape stays off the picture's border on all sides, because outline can only colour
        // pixels that lie inside the 18 x 17 picture.
        p.drawPolygon(QPolygon({QPoint(1, 1), QPoint(15, 1), QPoint(16, 2), QPoint(16, 15), QPoint(1, 15)}));
        p.fillRect(4, 1, 9, 5, QColor(196, 198, 206));
        p.fillRect(9, 2, 2, 3, QColor(40, 64, 160));
        p.fillRect(3, 8, 12, 7, QColor(246, 246, 246));
        p.fillRect(4, 10, 10, 1, QColor(120, 140, 220));
        p.fillRect(4, 12, 10, 1, QColor(120, 140, 220));
    }
    outline(image, ink);
}

void sliders(QImage& image) {
    QPainter p(&image);
    begin(p, ink);
    // Three fills, each covering most of the one before, make a raised panel: the dark one
    // survives in column 18 and row 17, the light one in column 0 and row 0.
    p.fillRect(0, 0, 19, 18, QColor(90, 90, 98));
    p.fillRect(0, 0, 18, 17, QColor(244, 244, 248));
    p.fillRect(1, 1, 17, 16, QColor(192, 192, 198));
    // Top rows of the knobs. The tracks span rows 3 to 14 and a knob is 3 high, so values from 3
    // to 12 keep it on its track.
    constexpr int knobs[] = {10, 4, 12, 7};
    for (int i = 0; i < 4; ++i) {
        const int x = 3 + 4 * i;
        p.fillRect(x, 3, 1, 12, ink);
        p.fillRect(x - 1, knobs[i], 3, 3, ink);
        // One pixel smaller than the ink below it, which leaves a dark right and lower edge.
        p.fillRect(x - 1, knobs[i], 2, 2, QColor(60, 110, 220));
    }
}

void figuretwo(QImage& image) {
    {
        QPainter p(&image);
        begin(p, ink);
        // The 12 x 14 bitmap covers columns 3 to 14 and rows 2 to 15, leaving room around it for
        // the outline.
        bitmap(p, QPoint(3, 2),
               {"..########..", ".##########.", "###......###", "###......###", ".........###",
                "........###.", "......####..", "....####....", "..####......", ".###........",
                "###.........", "###.........", "############", "############"},
               QColor(226, 30, 30));
        // The highlight falls only on pixels that are already red, so the shape that outline sees
        // stays the same.
        bitmap(p, QPoint(3, 2), {"..####......", ".##........."}, QColor(250, 120, 110));
    }
    outline(image, QColor(100, 0, 0));
}

void spectacles(QImage& image) {
    QPainter p(&image);
    begin(p, ink);
    p.fillRect(0, 2, 1, 5, ink);
    p.fillRect(18, 2, 1, 5, ink);
    p.fillRect(7, 6, 5, 1, ink);
    // Lenses 9 wide starting at 0 and 10 fill all 19 columns but the middle one. The pale ellipse
    // is a pixel smaller on each side than the ink one, which leaves the frame.
    for (const int x : {0, 10}) {
        p.setBrush(ink);
        p.drawEllipse(QRect(x, 5, 9, 8));
        p.setBrush(QColor(176, 216, 246));
        p.drawEllipse(QRect(x + 1, 6, 7, 6));
        p.fillRect(x + 2, 7, 2, 1, Qt::white);
    }
}

// Draws both signs; down picks the arrow's colour and direction, while the plate with its text
// stays the same.
void gp2sign(QImage& image, bool down) {
    QPainter p(&image);
    begin(p, QColor(14, 80, 30));
    p.drawRoundedRect(QRect(0, 0, 19, 9), 2, 2);
    p.fillRect(1, 1, 17, 7, QColor(34, 150, 56));
    // The text is 11 pixels wide, so starting at column 4 leaves 4 free columns on either side of
    // the 19.
    text(p, QPoint(4, 2), "GP2", Qt::white, Font::small);
    const QColor arrow = down ? QColor(226, 30, 30) : QColor(40, 90, 230);
    for (int row = 0; row < 4; ++row) {
        // The head is built row by row around column 9: pointing down the widths are 7, 5, 3, 1 on
        // rows 12 to 15, pointing up 1, 3, 5, 7 on rows 9 to 12.
        const int half = down ? 3 - row : row;
        p.fillRect(9 - half, (down ? 12 : 9) + row, 2 * half + 1, 1, arrow);
    }
    // The shaft takes the three rows the head leaves free, 9 to 11 or 13 to 15, so both arrows end
    // on the last row of the picture.
    p.fillRect(8, down ? 9 : 13, 3, 3, arrow);
}

// The table holds plain function pointers that take only the image, so each direction needs a
// function of its own.
void importsign(QImage& image) {
    gp2sign(image, true);
}

void exportsign(QImage& image) {
    gp2sign(image, false);
}

void helpbook(QImage& image) {
    QPainter p(&image);
    begin(p, ink);
    p.fillRect(2, 0, 16, 17, QColor(60, 14, 84));
    p.fillRect(4, 1, 13, 14, QColor(130, 46, 170));
    p.fillRect(2, 1, 2, 15, QColor(88, 24, 120));
    // Covers the lower rows of the dark ground but stops at column 16, so column 17 stays dark as
    // an edge.
    p.fillRect(4, 15, 13, 2, QColor(246, 240, 228));
    bitmap(p, QPoint(8, 3),
           {".####.", "##..##", "....##", "...##.", "..##..", "..##..", "......", "..##..", "..##.."}, gold);
}

void globesearch(QImage& image) {
    QPainter p(&image);
    begin(p, QColor(20, 50, 130));
    p.drawEllipse(QRect(0, 0, 15, 15));
    p.setBrush(QColor(50, 120, 226));
    p.drawEllipse(QRect(1, 1, 13, 13));
    const QColor land(50, 168, 70);
    for (const QRect& r : {QRect(3, 3, 4, 3), QRect(4, 6, 2, 3), QRect(9, 2, 3, 2), QRect(8, 8, 4, 3)})
        p.fillRect(r, land);
    p.fillRect(1, 7, 13, 1, QColor(140, 190, 246));
    p.setBrush(ink);
    // A circle of 9 under one of 5, set in by 2, leaves a rim two pixels thick over the globe.
    p.drawEllipse(QRect(8, 7, 9, 9));
    p.setBrush(QColor(210, 236, 250));
    p.drawEllipse(QRect(10, 9, 5, 5));
    // Three overlapping squares step down the diagonal; the last ends at column 18, row 17, the
    // corner of the picture.
    for (int i = 0; i < 3; ++i)
        p.fillRect(15 + i, 14 + i, 2, 2, QColor(110, 70, 30));
}

void questionmark(QImage& image) {
    {
        QPainter p(&image);
        begin(p, ink);
        bitmap(p, QPoint(4, 2),
               {"..######..", ".########.", "###....###", "###....###", ".......###", ".....####.",
                "....####..", "....###...", "....###...", "..........", "....###...", "....###..."},
               gold);
        // Lies wholly on gold pixels and comes before outline, so it does not alter the edge.
        bitmap(p, QPoint(4, 2), {"..###.....", ".##......."}, QColor(255, 246, 180));
    }
    outline(image, QColor(120, 80, 0));
}

} // namespace

// The drawing functions use fixed coordinates, so a size here can't change without its function.
// The count must match the entries: a slot left over would hold a null draw pointer, which main
// would call.
const std::array<ToolbarIcon, 11> toolbaricons{{
    {"Command1", 19, 18, openfolder},
    {"Command2", 19, 16, cockpitcorner},
    {"Command4", 18, 17, floppy},
    {"Command5", 19, 18, sliders},
    {"Command6", 19, 19, figuretwo},
    {"Command3", 19, 16, spectacles},
    {"Command7", 19, 16, importsign},
    {"Command8", 19, 16, exportsign},
    {"Command9", 19, 18, helpbook},
    {"Command10", 19, 18, globesearch},
    {"Command11", 18, 17, questionmark},
}};

} // namespace gen
