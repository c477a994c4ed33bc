// The built-in pictures and icons: their sizes and depths, and a default cockpit picture whose drawing
// matches the default rectangles of the layout items.
#include "app/assets.h"
#include "app/commandtable.h"
#include "platform/pictures.h"

#include <QFile>
#include <QImage>
#include <QRegion>
#include <QtEndian>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// Pixel positions in failures.
static void PrintTo(const QPoint& point, std::ostream* out) {
    *out << "(" << point.x() << ", " << point.y() << ")";
}

namespace {

// The default rectangle of a layout item, in pixels of the picture.
struct Rectangle {
    // Doubles as the test's name suffix and as the key that tells an item from its neighbours, so
    // it must be unique in its list and hold only letters, digits and underscores.
    const char* name;
    // May reach past the picture: cardamage starts at column 576 and is 65 wide, so its last
    // column is 640 while the picture ends at 639. The tests clip it before they read pixels.
    QRect box;
};

// Each zone frames its graphic and each LED marker stands on its lamp at these rectangles.
const std::vector<Rectangle> zones{
    {"detail", {512, 304, 9, 9}},      {"trm", {488, 288, 51, 11}},       {"help", {424, 232, 209, 17}},
    {"pitled", {456, 248, 81, 15}},    {"difflevel", {480, 264, 49, 15}}, {"replay", {544, 200, 31, 35}},
    {"cardamage", {576, 192, 65, 41}}, {"flag", {576, 96, 64, 45}},       {"reaon", {512, 144, 129, 46}},
    {"nombres", {240, 104, 186, 15}},  {"suggear", {0, 72, 17, 28}},      {"gear", {208, 72, 209, 28}},
};
const std::vector<Rectangle> leds{
    {"detail3", {96, 400, 11, 11}},     {"detail2", {96, 384, 11, 11}},     {"pit", {512, 464, 27, 19}},
    {"detail1", {128, 376, 11, 3}},     {"domageled", {512, 408, 27, 51}},  {"hlp7", {472, 464, 11, 11}},
    {"hlp6", {488, 464, 11, 11}},       {"hlp5", {488, 448, 11, 11}},       {"hlp4", {488, 432, 11, 11}},
    {"hlp3", {488, 416, 11, 11}},       {"hlp2", {488, 400, 11, 11}},       {"hlp1", {488, 384, 11, 11}},
    {"actualgear", {304, 240, 27, 35}}, {"sugestgear", {464, 336, 19, 27}}, {"type1", {136, 440, 19, 19}},
    {"spread1", {128, 416, 11, 11}},    {"spread2", {136, 400, 11, 11}},    {"spread3", {144, 384, 11, 11}},
    {"spread4", {152, 368, 11, 11}},    {"spread5", {160, 352, 11, 11}},    {"war1", {384, 280, 11, 11}},
    {"war2", {368, 272, 11, 11}},       {"war3", {352, 264, 11, 11}},       {"war4", {336, 256, 11, 11}},
    {"incar", {432, 312, 11, 11}},      {"rev4", {288, 256, 11, 11}},       {"rev3", {272, 264, 11, 11}},
    {"rev2", {256, 272, 11, 11}},       {"rev1", {240, 280, 11, 11}},
};

// The test framework finds this by argument type; without it, a failure would print the raw bytes
// of the struct.
void PrintTo(const Rectangle& item, std::ostream* out) {
    *out << item.name;
}

constexpr int band = 3; // how far around a rectangle its surroundings are looked at

// Loads the assets at each call, so that any test can run first or alone. A file that cannot be
// opened gives an empty array, which the callers' checks then reject.
QByteArray resource(const std::string& name) {
    app::loadassets();
    QFile file(QString::fromStdString(":/assets/" + name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Converts to one 32-bit format so that colours from different pictures compare as plain values.
// Undecodable data gives a null image.
QImage decoded(const std::string& name) {
    const auto image = platform::decodePicture(resource(name));
    return image ? image->convertToFormat(QImage::Format_RGB32) : QImage();
}

// Decoded at the first call and shared by the tests after that, as it is read pixel by pixel many
// times.
const QImage& cockpit() {
    static const QImage image = decoded("cockpit.bmp");
    return image;
}

// Takes the top left pixel as the ground. TheSheetLiesOnOneFlatGround checks that the rows above
// the zones all have this colour, which the zone and LED tests build on.
QRgb groundcolour() {
    return cockpit().pixel(0, 0);
}

// Reads the depth from the file's own header, a little-endian 16-bit value at offset 28, because
// decoded() changes the depth of the image. Fewer than 30 bytes cannot hold the field and give 0.
int bitsperpixel(const QByteArray& bmp) {
    return bmp.size() < 30 ? 0 : qFromLittleEndian<quint16>(bmp.constData() + 28);
}

size_t colourcount(const QImage& image) {
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours.size();
}

// The rectangles of the other items of the same kind.
QRegion others(const Rectangle& item, const std::vector<Rectangle>& kind) {
    QRegion region;
    // Compares the text of the names; comparing the char pointers would compare addresses.
    for (const Rectangle& other : kind)
        if (std::string_view(other.name) != item.name)
            region += other.box;
    return region;
}

// The pixels within band of the rectangle, in the picture, outside the rectangle and the other items.
QRegion surroundings(const Rectangle& item, const std::vector<Rectangle>& kind) {
    // Grows the rectangle, clips it to the picture, then cuts out the item and its neighbours. For
    // example, replay ends at column 574 and its band reaches 577, but cardamage starts at 576, so
    // the pixels shared with cardamage are left out and its drawing is not blamed on replay.
    return QRegion(item.box.adjusted(-band, -band, band, band).intersected(cockpit().rect()))
        .subtracted(QRegion(item.box))
        .subtracted(others(item, kind));
}

// The rectangles of a region do not overlap, so each pixel is visited once. The region must lie
// inside the picture, because the pixel is read without a check.
template <typename Visit> void foreachpixel(const QRegion& region, Visit visit) {
    for (const QRect& part : region)
        for (int y = part.top(); y <= part.bottom(); ++y)
            for (int x = part.left(); x <= part.right(); ++x)
                visit(x, y, cockpit().pixel(x, y));
}

// The first pixel of the region that is not ground, if any.
std::optional<QPoint> firstdrawn(const QRegion& region) {
    std::optional<QPoint> found;
    // The walk goes on after a hit, but the first one is kept. "First" follows the order of the
    // region's rectangles, which need not be strictly row by row.
    foreachpixel(region, [&](int x, int y, QRgb colour) {
        if (!found && colour != groundcolour())
            found = QPoint(x, y);
    });
    return found;
}

QRgb dominant(const QRegion& region) {
    std::map<QRgb, int> counts;
    foreachpixel(region, [&](int, int, QRgb colour) { ++counts[colour]; });
    QRgb best = 0;
    int most = -1;
    // The map runs in ascending colour value and a later colour must have a higher count to win,
    // so a tie goes to the lowest value. An empty region gives 0.
    for (const auto& [colour, count] : counts)
        if (count > most)
            best = colour, most = count;
    return best;
}

std::string nameof(const ::testing::TestParamInfo<Rectangle>& info) {
    return info.param.name;
}

} // namespace

TEST(AssetsTest, TheDefaultPictureIs640By480In256ColoursAndDecodes) {
    const QByteArray bytes = resource("cockpit.bmp");
    EXPECT_EQ(bitsperpixel(bytes), 8);
    const auto image = platform::decodePicture(bytes);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->size(), QSize(640, 480));
    EXPECT_LE(colourcount(cockpit()), 256u);
}

TEST(AssetsTest, TheAboutPictureIs287By184In256Colours) {
    const QByteArray bytes = resource("about.bmp");
    EXPECT_EQ(bitsperpixel(bytes), 8);
    const QImage image = decoded("about.bmp");
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(287, 184));
    EXPECT_LE(colourcount(image), 256u);
    EXPECT_GE(colourcount(image), 16u) << "a drawn scene, not a blank";
}

TEST(AssetsTest, TheSheetLiesOnOneFlatGround) {
    // Everything above the highest zone's surroundings is ground.
    int top = cockpit().height();
    // The highest zones, suggear and gear, start at row 72, so top becomes 69 and rows 0 to 68
    // must be bare ground.
    for (const Rectangle& zone : zones)
        top = std::min(top, zone.box.top() - band);
    ASSERT_GT(top, 0);
    EXPECT_EQ(firstdrawn(QRegion(0, 0, cockpit().width(), top)), std::nullopt);
}

struct ZoneTest : ::testing::TestWithParam<Rectangle> {};

TEST_P(ZoneTest, ItsDefaultRectangleFramesItsGraphic) {
    const Rectangle& zone = GetParam();
    const QRect box = zone.box.intersected(cockpit().rect());
    // Leaves out the other zones, so that a neighbour's drawing cannot stand in for this one's.
    const QRegion inside = QRegion(box).subtracted(others(zone, zones));
    QRect drawn;
    foreachpixel(inside, [&](int x, int y, QRgb colour) {
        // Grows the bounding box of the drawn pixels one pixel at a time; starting from an empty
        // rectangle, the first union gives just that pixel.
        if (colour != groundcolour())
            drawn |= QRect(x, y, 1, 1);
    });
    ASSERT_FALSE(drawn.isEmpty()) << "nothing drawn in the rectangle";
    // The graphic reaches close to every side of its rectangle...
    EXPECT_LE(drawn.left() - box.left(), 4);
    // Up to 4 blank pixels are allowed on a side. gear covers columns 208 to 416, so its drawing
    // must start by column 212 and reach at least 412.
    EXPECT_LE(drawn.top() - box.top(), 4);
    EXPECT_LE(box.right() - drawn.right(), 4);
    EXPECT_LE(box.bottom() - drawn.bottom(), 4);
    // ...and stops there: the ground shows all around it.
    EXPECT_EQ(firstdrawn(surroundings(zone, zones)), std::nullopt) << "drawing outside the rectangle";
}

INSTANTIATE_TEST_SUITE_P(AssetsTest, ZoneTest, ::testing::ValuesIn(zones), nameof);

struct LedTest : ::testing::TestWithParam<Rectangle> {};

TEST_P(LedTest, ItsDefaultRectangleStandsOnItsLamp) {
    const Rectangle& led = GetParam();
    // The most frequent colour stands for the lamp, so a few outline or highlight pixels do not
    // matter. The clip is needed for pit, whose 19 rows from 464 run past the last row, 479.
    const QRgb lamp = dominant(QRegion(led.box.intersected(cockpit().rect())));
    // Unlike a zone, a lamp lies on the drawn car, so its surroundings are judged by their main
    // colour and not expected to be ground.
    const QRgb around = dominant(surroundings(led, leds));
    EXPECT_NE(lamp, around) << "the lamp does not stand out of what lies around it";
    EXPECT_NE(around, groundcolour()) << "the lamp is not on the car";
    EXPECT_NE(lamp, groundcolour());
}

INSTANTIATE_TEST_SUITE_P(AssetsTest, LedTest, ::testing::ValuesIn(leds), nameof);

TEST(AssetsTest, EveryToolbarIconHasTheSizeOfItsBox) {
    for (const app::toolbarrow& row : app::toolbartable) {
        // Each icon file is named after its button, so a row added to the table needs an icon of
        // that name.
        const std::string name = std::string(row.button) + ".png";
        SCOPED_TRACE(name);
        const QImage icon = QImage::fromData(resource(name), "PNG");
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.size(), QSize(row.iconwidth, row.iconheight));
        EXPECT_TRUE(icon.hasAlphaChannel());
    }
}

TEST(AssetsTest, TheProgramIconIs32By32WithATransparentGround) {
    // A picture without alpha would become opaque here and fail the corner check. A failed decode
    // stays a null image, which the size assertion stops before any pixel is read.
    const QImage icon = QImage::fromData(resource("icon.png"), "PNG").convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(icon.size(), QSize(32, 32));
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(16, 15)), 255);
}
