#include "OrvaneSystem/Imaging/ChangeMarker.h"
#include "OrvaneSystem/Imaging/ChangeSampler.h"
#include "SidewaysJpeg.h"

#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orvane;
namespace fs = std::filesystem;

namespace {

// A light window with a sidebar, a title bar and lines of "text", like a screenshot.
QImage screenshot(QSize size = {1440, 900}) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(236, 236, 240));
    QPainter painter(&image);
    painter.fillRect(0, 0, size.width(), 40, QColor(60, 60, 70));
    painter.fillRect(0, 40, 260, size.height() - 40, QColor(210, 214, 222));
    for (int y = 80; y < size.height() - 40; y += 28) painter.fillRect(300, y, 600 + (y * 37) % 400, 12, QColor(40, 40, 40));
    return image;
}

class ChangeMarkingTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    fs::path save(const char* name, const QImage& image) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(image.save(path)) << name;
        return path.toStdString();
    }
};

bool near(QColor a, QColor b, int tolerance = 6) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

TEST_F(ChangeMarkingTest, TwoScreenshotsThatDifferInOneBlockGiveThatBlocksRegion) {
    const fs::path before = save("before.png", screenshot());
    QImage changed = screenshot();
    const QRect block(600, 300, 200, 120);
    QPainter(&changed).fillRect(block, QColor(30, 120, 220));
    const fs::path after = save("after.png", changed);

    const auto regions = ChangeSampler::changes(before, after, 160);
    ASSERT_EQ(regions.size(), 1u);
    // Normalised from the top-left; in pixels the region holds the block and reaches at most a
    // few 9-pixel cells beyond it.
    const Rect& r = regions[0];
    const QRectF pixels(r.x * 1440, r.y * 900, r.width * 1440, r.height * 900);
    EXPECT_TRUE(pixels.contains(QRectF(block))) << pixels.x() << "," << pixels.y() << " " << pixels.width() << "x"
                                                << pixels.height();
    EXPECT_TRUE(QRectF(block).adjusted(-30, -30, 30, 30).contains(pixels));

    EXPECT_TRUE(ChangeSampler::changes(before, save("same.png", screenshot()), 160).empty());
    // Sizes that differ by one pixel are not compared, whatever they show.
    QImage taller = screenshot({1440, 901});
    QPainter(&taller).fillRect(block, QColor(30, 120, 220));
    EXPECT_TRUE(ChangeSampler::changes(before, save("taller.png", taller), 160).empty());
    EXPECT_TRUE(ChangeSampler::changes(before, dir.filePath("missing.png").toStdString(), 160).empty());
}

TEST_F(ChangeMarkingTest, SamplesAreGrayLevelsFromTheTopRow) {
    const auto grid = ChangeSampler::sample(save("shot.png", screenshot()), 160, 100);
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->width(), 160);
    EXPECT_EQ(grid->height(), 100);
    EXPECT_LT(grid->value(100, 1), 90) << "the dark title bar is on top";
    EXPECT_GT(grid->value(100, 99), 200);
}

TEST_F(ChangeMarkingTest, MarksAreHaloedOutlinesAroundTheGrownRegion) {
    QImage gray(1000, 1000, QImage::Format_RGB32);
    gray.fill(QColor(128, 128, 128));
    // t = 4 on a 1000-pixel image: the outline runs around x 250 to 750, y 100 to 300 grown by 4,
    // so its stroke covers x 244 to 248 on the left side; the halo is a pixel wider either way.
    const auto marked = ChangeMarker::marked(gray, {Rect{0.25, 0.1, 0.5, 0.2}});
    ASSERT_TRUE(marked);
    EXPECT_TRUE(near(marked->pixelColor(246, 200), ChangeMarker::markColor())) << marked->pixelColor(246, 200).name().toStdString();
    EXPECT_TRUE(near(marked->pixelColor(243, 200), QColor(236, 236, 236), 3)) << "white halo at 85 %";
    EXPECT_EQ(marked->pixelColor(240, 200), QColor(128, 128, 128));
    EXPECT_EQ(marked->pixelColor(500, 200), QColor(128, 128, 128)) << "the region itself is not painted";
    EXPECT_TRUE(near(marked->pixelColor(500, 95), ChangeMarker::markColor())) << "the top side runs along y 96";

    // At the edge the outline stays half a thickness inside: its stroke covers x 0 to 4.
    const auto atEdge = ChangeMarker::marked(gray, {Rect{0, 0.4, 0.2, 0.2}});
    EXPECT_TRUE(near(atEdge->pixelColor(0, 500), ChangeMarker::markColor()));
    // A 2 × 2 region grows to 10 × 10 and is drawn; one left 3 pixels wide by the edge is not.
    EXPECT_NE(*ChangeMarker::marked(gray, {Rect{0.5, 0.5, 0.002, 0.002}}), gray.convertToFormat(QImage::Format_RGBA8888_Premultiplied));
    EXPECT_EQ(*ChangeMarker::marked(gray, {Rect{0.999, 0.5, 0.001, 0.1}}), gray.convertToFormat(QImage::Format_RGBA8888_Premultiplied));
    EXPECT_EQ(*ChangeMarker::marked(gray, {}), gray.convertToFormat(QImage::Format_RGBA8888_Premultiplied));
}

TEST_F(ChangeMarkingTest, FilesAreMarkedAsStoredOrUprightAndEncoded) {
    // Stored sideways: 300 × 600, shown 600 × 300.
    const fs::path photo = dir.filePath("photo.jpg").toStdString();
    fixtures::writeSidewaysJpeg(photo, screenshot({600, 300}));
    EXPECT_EQ(ChangeMarker::image(photo, {}, 0, true)->size(), QSize(300, 600));
    EXPECT_EQ(ChangeMarker::image(photo, {Rect{0.1, 0.1, 0.5, 0.5}}, 480, false)->size(), QSize(480, 240));
    EXPECT_FALSE(ChangeMarker::image(dir.filePath("missing.png").toStdString(), {}, 480, false));

    const QImage shot = screenshot({300, 200});
    const auto png = ChangeMarker::pngData(shot);
    ASSERT_TRUE(png);
    EXPECT_EQ(QImage::fromData(*png, "png").convertToFormat(QImage::Format_RGB32), shot);
    const auto small = ChangeMarker::jpegData(shot, 0.1), large = ChangeMarker::jpegData(shot, 0.86);
    ASSERT_TRUE(small && large);
    EXPECT_EQ(QImage::fromData(*large, "jpeg").size(), shot.size());
    EXPECT_LT(small->size(), large->size());
}
