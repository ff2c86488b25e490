#include "Orvane/Studio/WallpaperPainter.h"

#include "Orvane/WidgetApplication.h"
#include "OrvaneCore/Brand/SeededGenerator.h"
#include "OrvaneCore/Support/RawEnum.h"
#include "OrvaneSystem/Imaging/SRGBBitmap.h"
#include "Support/GoldenImage.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace orvane {
namespace {

constexpr BrandWallpaper allScenes[] = {BrandWallpaper::dunes,  BrandWallpaper::hills,  BrandWallpaper::mountains,
                                        BrandWallpaper::sea,    BrandWallpaper::aurora, BrandWallpaper::sunset,
                                        BrandWallpaper::meadow, BrandWallpaper::mist};

// The scene painted into a bitmap of its size, y up as the painter expects.
QImage painted(BrandWallpaper scene, std::uint64_t seed, int width = 220, int height = 124) {
    QImage bitmap = SRGBBitmap::blank(width, height);
    QPainter painter(&bitmap);
    painter.setTransform(QTransform(1, 0, 0, -1, 0, height));
    paintWallpaper(scene, seed, painter, width, height);
    painter.end();
    return bitmap;
}

QString nameOf(BrandWallpaper scene) { return QString::fromUtf8(toRaw(scene).data()); }

bool rowsEqual(const QImage& a, const QImage& b, int fromRow, int toRow) {
    for (int y = fromRow; y < toRow; ++y)
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), std::size_t(a.bytesPerLine())) != 0) return false;
    return true;
}

class WallpaperPainter : public ::testing::Test {
protected:
    void SetUp() override { testing::ensureWidgetApplication(); }
};

TEST_F(WallpaperPainter, EveryLandscapeMatchesItsGoldenAndPaintsTheSameTwice) {
    for (const BrandWallpaper scene : allScenes) {
        const QString name = "landscape-" + nameOf(scene);
        SCOPED_TRACE(name.toStdString());
        const QImage first = painted(scene, 1);
        EXPECT_EQ(first, painted(scene, 1));
        EXPECT_TRUE(test::matchesGolden(first, ORVANE_STUDIO_GOLDEN_DIR, name, ORVANE_FAILED_RENDERS, 0.005, 2));
    }
    EXPECT_TRUE(test::matchesGolden(painted(BrandWallpaper::aurora, 1, 440, 248), ORVANE_STUDIO_GOLDEN_DIR,
                                    "landscape-aurora-440", ORVANE_FAILED_RENDERS, 0.005, 2));
}

// Another seed moves what is drawn at random and keeps the sky: above the highest point any
// random shape can reach, the rows are the same.
TEST_F(WallpaperPainter, AnotherSeedChangesOnlyTheRandomShapes) {
    const std::pair<BrandWallpaper, double> reaches[] = {
        {BrandWallpaper::dunes, 0.6},     // waves up to 0.55 h + 0.042 h
        {BrandWallpaper::mountains, 0.7}, // ridges up to 0.6 h + 0.098 h
        {BrandWallpaper::sea, 0.42},      // glints below the horizon line
        {BrandWallpaper::mist, 0.7},      // ridges up to 0.62 h + 0.07 h
    };
    for (const auto& [scene, reach] : reaches) {
        SCOPED_TRACE(nameOf(scene).toStdString());
        const QImage one = painted(scene, 1), two = painted(scene, 2);
        EXPECT_NE(one, two);
        const int untouched = int(std::floor(124 * (1 - reach))) - 1; // rows from the top
        EXPECT_TRUE(rowsEqual(one, two, 0, untouched));
        EXPECT_FALSE(rowsEqual(one, two, untouched, 124));
    }
    for (const BrandWallpaper scene : allScenes) EXPECT_NE(painted(scene, 1), painted(scene, 2)) << nameOf(scene).toStdString();
}

TEST_F(WallpaperPainter, NearestLayerStandsOnTheGroundColour) {
    for (const BrandWallpaper scene : {BrandWallpaper::dunes, BrandWallpaper::hills, BrandWallpaper::mountains,
                                       BrandWallpaper::sunset, BrandWallpaper::meadow}) {
        SCOPED_TRACE(nameOf(scene).toStdString());
        const QColor bottom = painted(scene, 5).pixelColor(110, 123);
        const BrandColor ground = wallpaperColors(scene).ground;
        EXPECT_NEAR(bottom.redF(), ground.red, 2.5 / 255);
        EXPECT_NEAR(bottom.greenF(), ground.green, 2.5 / 255);
        EXPECT_NEAR(bottom.blueF(), ground.blue, 2.5 / 255);
    }
}

// Seed 0 must not leave the generator at state 0: the sunset's sun, its first random number,
// sits where a generator started at 0xA5A55A5A puts it.
TEST_F(WallpaperPainter, SeedZeroStartsTheGeneratorAtItsPattern) {
    const auto sunX = [](std::uint64_t state) { return SeededGenerator(state).inClosedRange(0.35, 0.65) * 220; };
    const double x = sunX(0xA5A55A5A), other = sunX(0);
    const double radius = 0.09 * 124;
    // High on the disc, above every wave, where the disc is 1.2 radii across: the two suns' points
    // there cannot both be on one disc.
    ASSERT_GT(std::abs(x - other), 1.2 * radius);
    const int row = 124 - int(std::lround(0.38 * 124 + 0.8 * radius));
    const QImage zero = painted(BrandWallpaper::sunset, 0);
    const QColor disc = zero.pixelColor(int(std::lround(x)), row);
    EXPECT_NEAR(disc.red(), 255, 3);
    EXPECT_NEAR(disc.green(), 224, 3);
    EXPECT_NEAR(disc.blue(), 173, 3);
    EXPECT_GT(std::abs(zero.pixelColor(int(std::lround(other)), row).green() - 224), 3);
}

TEST_F(WallpaperPainter, ThePainterIsLeftAsItWasFound) {
    QImage bitmap = SRGBBitmap::blank(220, 124);
    QPainter painter(&bitmap);
    const QTransform transform(1, 0, 0, -1, 0, 124);
    painter.setTransform(transform);
    painter.setClipRect(QRectF(10, 10, 100, 100));
    painter.setBrush(Qt::magenta);
    painter.setPen(QPen(Qt::cyan, 3));
    for (const BrandWallpaper scene : allScenes) {
        SCOPED_TRACE(nameOf(scene).toStdString());
        paintWallpaper(scene, 3, painter, 220, 124);
        EXPECT_EQ(painter.transform(), transform);
        EXPECT_EQ(painter.clipBoundingRect(), QRectF(10, 10, 100, 100));
        EXPECT_EQ(painter.brush().color(), QColor(Qt::magenta));
        EXPECT_EQ(painter.pen().color(), QColor(Qt::cyan));
        EXPECT_TRUE(painter.testRenderHint(QPainter::Antialiasing) == false);
    }
}

} // namespace
} // namespace orvane
