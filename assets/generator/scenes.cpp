// The About picture (a race seen from behind the cars) and the program's icon (a steering wheel).
#include "assets/generator/draw.h"
#include "assets/generator/drawings.h"

#include <algorithm>

namespace gen {
namespace {

struct Livery {
    QColor body, wing, trim;
};

// A car seen from behind, its middle at x and its tyres standing on row y, scale times 110 pixels wide.
void racecar(QPainter& p, int x, int y, qreal scale, const Livery& livery) {
    const QColor tyre(24, 24, 26), floor(40, 40, 44);
    // Keeps the shift and scale of one car from reaching the next. In between, the origin is the
    // ground point midway between the tyres and negative y is up.
    p.save();
    p.translate(x, y);
    p.scale(scale, scale);
    p.setBrush(QColor(44, 46, 50));
    p.drawEllipse(QRect(-60, -6, 120, 10));
    p.fillRect(-33, -14, 66, 10, floor);
    p.setBrush(livery.body);
    p.drawPolygon(QPolygon({QPoint(-30, -12), QPoint(-18, -44), QPoint(18, -44), QPoint(30, -12)}));
    p.setBrush(livery.trim);
    p.drawPolygon(QPolygon({QPoint(-8, -44), QPoint(-5, -58), QPoint(5, -58), QPoint(8, -44)}));
    p.fillRect(-3, -18, 6, 4, QColor(250, 40, 30));
    p.fillRect(-2, -60, 4, 18, floor);
    p.fillRect(-38, -70, 76, 10, livery.wing);
    p.fillRect(-38, -62, 76, 2, livery.trim);
    p.fillRect(-41, -76, 5, 30, floor);
    p.fillRect(36, -76, 5, 30, floor);
    // The tyres come last so that they cover the sides of the body. The lighter strip is what
    // adjusted leaves of the 23 x 40 tyre: 15 x 3 pixels near its top.
    for (const int side : {-1, 1}) {
        const QRect wheel = side < 0 ? QRect(-56, -40, 23, 40) : QRect(33, -40, 23, 40);
        p.fillRect(wheel, tyre);
        p.fillRect(wheel.adjusted(4, 3, -4, -34), QColor(70, 70, 76));
    }
    p.restore();
}

// Rows of the track from the horizon down: the middle line and the half width of each row.
constexpr int horizon = 70;
// A parabola bends the road to the right with distance: t is 0 at row 184, giving 150, 57 at row
// 127, giving 160, and 114 at the horizon, giving 190.
int trackmiddle(int y) {
    const int t = 184 - y;
    return 150 + 40 * t * t / (114 * 114);
}
// Grows by 1.7 pixels a row, from 0 at the horizon to 192 on row 183. Multiplying first keeps the
// fraction until the end.
int trackhalf(int y) {
    return (y - horizon) * 17 / 10;
}

} // namespace

QImage about() {
    QImage image = canvas(287, 184, QColor(96, 150, 214));
    QPainter p(&image);
    begin(p, Qt::white);
    const QColor sky[] = {{96, 150, 214}, {116, 166, 224}, {140, 184, 232}, {168, 202, 238}};
    for (int band = 0; band < 4; ++band)
        p.fillRect(0, band * 18, 287, 18, sky[band]);
    p.setBrush(QColor(246, 248, 252));
    for (const QRect cloud : {QRect(20, 14, 40, 9), QRect(34, 9, 22, 10), QRect(150, 24, 52, 8),
                              QRect(166, 19, 24, 9), QRect(236, 8, 34, 7)})
        p.drawEllipse(cloud);
    // Hills, then a grandstand with its crowd.
    constexpr int hills[] = {64, 60, 57, 56, 58, 61, 63, 62, 59, 55, 53, 54, 57, 60, 62, 63, 61, 60};
    // The outline begins and ends two rows below the horizon; the grass painted later covers the
    // surplus. The 18 points, 17 apart, reach column 289, just past the right edge.
    QPolygon ridge({QPoint(0, horizon + 2)});
    for (int i = 0; i < 18; ++i)
        ridge << QPoint(i * 17, hills[i]);
    ridge << QPoint(287, horizon + 2);
    p.setBrush(QColor(54, 108, 66));
    p.drawPolygon(ridge);
    p.fillRect(196, 38, 91, 4, QColor(200, 200, 206));
    p.fillRect(198, 42, 89, 30, QColor(90, 90, 100));
    const QColor crowd[] = {{230, 60, 50}, {240, 220, 80}, {250, 250, 250}, {60, 90, 200}, {40, 40, 48}};
    // The fixed start value gives the same crowd on every run. Colours are picked from bit 16
    // upwards, since the low bits of such a generator repeat after short cycles.
    unsigned seed = 7;
    for (int y = 44; y < 70; y += 2)
        for (int x = 200; x < 287; x += 2) {
            seed = seed * 1103515245u + 12345u;
            p.fillRect(x, y, 1, 1, crowd[(seed >> 16) % 5]);
        }
    // Grass in mown bands, the track with its kerbs and lines.
    for (int y = horizon; y < 184; ++y) {
        // Dividing by the distance below the horizon makes the bands narrow far off and wide close
        // by: depth falls from 400 on row 70 to 13 on row 183, and its parity picks the shade. The
        // + 4 also avoids a division by zero on the first row.
        const int depth = 1600 / (y - horizon + 4);
        p.fillRect(0, y, 287, 1, depth % 2 ? QColor(70, 150, 62) : QColor(86, 166, 72));
        // The kerb is one pixel wide near the horizon and grows to 12 on the last row.
        const int middle = trackmiddle(y), half = trackhalf(y), kerb = std::max(1, (y - horizon) / 9);
        p.fillRect(middle - half, y, 2 * half + 1, 1, QColor(96, 98, 104));
        const QColor kerbs = (2400 / (y - horizon + 6)) % 2 ? QColor(220, 30, 30) : QColor(246, 246, 246);
        p.fillRect(middle - half - kerb, y, kerb, 1, kerbs);
        p.fillRect(middle + half + 1, y, kerb, 1, kerbs);
        // The white lines lie inside the track, one kerb width in from each edge.
        p.fillRect(middle - half + kerb, y, std::max(1, kerb / 2), 1, QColor(232, 232, 236));
        p.fillRect(middle + half - kerb, y, std::max(1, kerb / 2), 1, QColor(232, 232, 236));
    }
    // Three cars, the nearest last.
    const Livery green{{30, 150, 70}, {250, 250, 250}, {20, 90, 40}};
    const Livery blue{{40, 80, 200}, {250, 210, 40}, {20, 40, 120}};
    const Livery red{{200, 30, 36}, {250, 250, 250}, {130, 16, 22}};
    // The scales follow the rows below the horizon at about 0.009 each: 28 rows give 0.26, 58 give
    // 0.52 and 108 give 0.98. A car moved to another row needs a new scale to look right.
    racecar(p, trackmiddle(98) + 14, 98, 0.26, green);
    racecar(p, trackmiddle(128) - 22, 128, 0.52, blue);
    racecar(p, trackmiddle(178) + 18, 178, 0.98, red);
    // The painter ends before the pixels are read. With antialiasing off, edges add no blended
    // colours, which helps to stay within the 256 that indexed accepts.
    p.end();
    return indexed(image);
}

QImage programicon() {
    // A steering wheel: rim and grips, rev lamps along the top, the red plate with its gear display.
    QImage image = canvas(32, 32, Qt::transparent);
    QPainter p(&image);
    begin(p, Qt::black);
    const QColor rim(34, 34, 38), grip(70, 70, 80), face(200, 30, 36), dark(110, 14, 20);
    p.setBrush(rim);
    p.drawEllipse(QRect(0, 1, 32, 30));
    // Source mode writes the transparent colour into the pixels and so cuts the hole in the rim;
    // in the normal mode a transparent brush would change nothing. It is set back at once for the
    // shapes that follow.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.setBrush(Qt::transparent);
    p.drawEllipse(QRect(5, 6, 22, 20));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.fillRect(2, 11, 2, 10, grip);
    p.fillRect(28, 11, 2, 10, grip);
    p.fillRect(3, 14, 26, 4, rim);
    p.fillRect(13, 17, 6, 11, rim);
    p.setBrush(dark);
    p.drawRoundedRect(QRect(8, 9, 16, 13), 3, 3);
    p.setBrush(face);
    p.drawRoundedRect(QRect(9, 10, 14, 11), 2, 2);
    p.fillRect(13, 11, 6, 9, QColor(20, 8, 8));
    text(p, QPoint(14, 13), "2", QColor(255, 70, 40), Font::small);
    const QColor lamps[] = {{60, 210, 72}, {246, 212, 40}, {240, 50, 40}};
    for (int i = 0; i < 3; ++i) {
        // The pairs mirror each other in the 32 columns, 6 and 7 against 24 and 25, and each step
        // goes inwards by 3 and up by 1 to follow the rim.
        p.fillRect(6 + 3 * i, 6 - i, 2, 2, lamps[i]);
        p.fillRect(24 - 3 * i, 6 - i, 2, 2, lamps[i]);
    }
    p.end();
    return image;
}

} // namespace gen
