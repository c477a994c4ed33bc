// The built-in pictures and icons: their sizes and depths, and a default cockpit picture whose drawing
// matches the default rectangles of the layout items.
#include "app/assets.h"
#include "app/commandtable.h"
#include "app/itemtable.h"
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
#include <vector>

// Pixel positions in failures.
static void PrintTo(const QPoint& point, std::ostream* out) {
    *out << "(" << point.x() << ", " << point.y() << ")";
}

namespace app {
static void PrintTo(const ItemDefault& item, std::ostream* out) {
    *out << item.name;
}
} // namespace app

namespace {

constexpr int band = 3; // how far around a rectangle its surroundings are looked at

QByteArray resource(const std::string& name) {
    app::loadassets();
    QFile file(QString::fromStdString(":/assets/" + name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage decoded(const std::string& name) {
    const auto image = platform::decodePicture(resource(name));
    return image ? image->convertToFormat(QImage::Format_RGB32) : QImage();
}

const QImage& cockpit() {
    static const QImage image = decoded("cockpit.bmp");
    return image;
}

QRgb groundcolour() {
    return cockpit().pixel(0, 0);
}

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

QRect rectangle(const app::ItemDefault& item) {
    return QRect(static_cast<int>(item.left), static_cast<int>(item.top), static_cast<int>(item.width),
                 static_cast<int>(item.height));
}

// The rectangles of the other items of the same kind.
QRegion others(const app::ItemDefault& item) {
    QRegion region;
    for (const app::ItemDefault& other : app::itemtable)
        if (other.kind == item.kind && other.name != item.name)
            region += rectangle(other);
    return region;
}

// The pixels within band of the rectangle, in the picture, outside the rectangle and the other items.
QRegion surroundings(const app::ItemDefault& item) {
    const QRect box = rectangle(item);
    return QRegion(box.adjusted(-band, -band, band, band).intersected(cockpit().rect()))
        .subtracted(QRegion(box))
        .subtracted(others(item));
}

template <typename Visit> void foreachpixel(const QRegion& region, Visit visit) {
    for (const QRect& part : region)
        for (int y = part.top(); y <= part.bottom(); ++y)
            for (int x = part.left(); x <= part.right(); ++x)
                visit(x, y, cockpit().pixel(x, y));
}

// The first pixel of the region that is not ground, if any.
std::optional<QPoint> firstdrawn(const QRegion& region) {
    std::optional<QPoint> found;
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
    for (const auto& [colour, count] : counts)
        if (count > most)
            best = colour, most = count;
    return best;
}

std::vector<app::ItemDefault> items(app::ItemKind kind) {
    std::vector<app::ItemDefault> result;
    for (const app::ItemDefault& item : app::itemtable)
        if (item.kind == kind)
            result.push_back(item);
    return result;
}

std::string nameof(const ::testing::TestParamInfo<app::ItemDefault>& info) {
    return std::string(info.param.name);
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
    for (const app::ItemDefault& zone : items(app::ItemKind::layout))
        top = std::min(top, rectangle(zone).top() - band);
    ASSERT_GT(top, 0);
    EXPECT_EQ(firstdrawn(QRegion(0, 0, cockpit().width(), top)), std::nullopt);
}

struct ZoneTest : ::testing::TestWithParam<app::ItemDefault> {};

TEST_P(ZoneTest, ItsDefaultRectangleFramesItsGraphic) {
    const app::ItemDefault& zone = GetParam();
    const QRect box = rectangle(zone).intersected(cockpit().rect());
    const QRegion inside = QRegion(box).subtracted(others(zone));
    QRect drawn;
    foreachpixel(inside, [&](int x, int y, QRgb colour) {
        if (colour != groundcolour())
            drawn |= QRect(x, y, 1, 1);
    });
    ASSERT_FALSE(drawn.isEmpty()) << "nothing drawn in the rectangle";
    // The graphic reaches close to every side of its rectangle...
    EXPECT_LE(drawn.left() - box.left(), 4);
    EXPECT_LE(drawn.top() - box.top(), 4);
    EXPECT_LE(box.right() - drawn.right(), 4);
    EXPECT_LE(box.bottom() - drawn.bottom(), 4);
    // ...and stops there: the ground shows all around it.
    EXPECT_EQ(firstdrawn(surroundings(zone)), std::nullopt) << "drawing outside the rectangle";
}

INSTANTIATE_TEST_SUITE_P(AssetsTest, ZoneTest, ::testing::ValuesIn(items(app::ItemKind::layout)), nameof);

struct LedTest : ::testing::TestWithParam<app::ItemDefault> {};

TEST_P(LedTest, ItsDefaultRectangleStandsOnItsLamp) {
    const app::ItemDefault& led = GetParam();
    const QRgb lamp = dominant(QRegion(rectangle(led).intersected(cockpit().rect())));
    const QRgb around = dominant(surroundings(led));
    EXPECT_NE(lamp, around) << "the lamp does not stand out of what lies around it";
    EXPECT_NE(around, groundcolour()) << "the lamp is not on the car";
    EXPECT_NE(lamp, groundcolour());
}

INSTANTIATE_TEST_SUITE_P(AssetsTest, LedTest, ::testing::ValuesIn(items(app::ItemKind::led)), nameof);

TEST(AssetsTest, EveryToolbarIconHasTheSizeOfItsBox) {
    for (const app::toolbarrow& row : app::toolbartable) {
        const std::string name = std::string(row.button) + ".png";
        SCOPED_TRACE(name);
        const QImage icon = QImage::fromData(resource(name), "PNG");
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.size(), QSize(row.iconwidth, row.iconheight));
        EXPECT_TRUE(icon.hasAlphaChannel());
    }
}

TEST(AssetsTest, TheProgramIconIs32By32WithATransparentGround) {
    const QImage icon = QImage::fromData(resource("icon.png"), "PNG").convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(icon.size(), QSize(32, 32));
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(16, 15)), 255);
}
