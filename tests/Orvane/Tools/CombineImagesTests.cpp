/*
 * Checks combineImages on plain-coloured pictures, without a window or a file on disk. Each test
 * makes its inputs with solidImage, combines them and compares the size or chosen pixels with
 * values worked out by hand, often on both sides of an edge so that a shift of one pixel shows.
 * The vertical test reads rows from the bottom through fromBottom and rowsOf; the others use Qt's
 * top-left origin. The result may be empty, so every test that expects a picture asserts it before
 * reading it.
 */
#include "Orvane/Tools/CombineImages.h"

#include "Orvane/Tools/ToolImages.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace orvane;
using orvane::testing::solidImage;

namespace {

// The colour at a point given with the origin at the bottom-left and y up, as layouts are described.
QColor fromBottom(const QImage& image, int x, int y) { return image.pixelColor(x, image.height() - 1 - y); }

// The rows of column x, counted from the bottom, that hold this colour.
std::pair<int, int> rowsOf(const QImage& image, int x, QColor colour) {
    // -1 marks a colour not met yet; a column without it ends as {-1, 0}.
    int low = -1, high = -1;
    for (int y = 0; y < image.height(); ++y)
        if (fromBottom(image, x, y) == colour) {
            if (low < 0) low = y;
            high = y;
        }
    // Half-open, so the end minus the start is the height: {16, 1016} is 1000 rows. Only the first
    // and last match count, so a gap of another colour between them would not show.
    return {low, high + 1};
}

} // namespace

// The total height is 16 + 500 + 16 + 1000 + 16 = 1548 and the width 16 + 1000 + 16 = 1032.
// Counted from the bottom, the second picture comes first and the first one starts above it at 16
// + 1000 + 16 = 1032.
TEST(CombineImages, VerticalStacksTheFirstOnTopScaledToTheWidestWithSpacingAround) {
    const auto combined = combineImages({solidImage(1000, 500, Qt::red), solidImage(500, 500, Qt::blue)}, CombineLayout::vertical,
                                        Qt::white, 16);
    ASSERT_TRUE(combined);
    EXPECT_EQ(combined->size(), QSize(1032, 1548));
    EXPECT_EQ(combined->format(), QImage::Format_RGBA8888_Premultiplied);
    EXPECT_EQ(rowsOf(*combined, 500, Qt::red), std::pair(1032, 1532));
    // The second is enlarged to the first's width: 1000 × 1000.
    EXPECT_EQ(rowsOf(*combined, 500, Qt::blue), std::pair(16, 1016));
    // Row 500 crosses the lower picture: spacing in columns 0 to 15, picture in 16 to 1015,
    // spacing again from 1016.
    EXPECT_EQ(fromBottom(*combined, 15, 500), QColor(Qt::white));
    EXPECT_EQ(fromBottom(*combined, 16, 500), QColor(Qt::blue));
    EXPECT_EQ(fromBottom(*combined, 1015, 500), QColor(Qt::blue));
    EXPECT_EQ(fromBottom(*combined, 1016, 500), QColor(Qt::white));
}

// The first picture doubles to 2000 × 1000 to match the second's height, so the width is 10 + 2000
// + 10 + 500 + 10 = 2530. Red takes x 10 to 2009, the gap 2010 to 2019 and blue 2020 to 2519.
TEST(CombineImages, HorizontalRowsThemLeftToRightScaledToTheTallest) {
    const auto combined = combineImages({solidImage(1000, 500, Qt::red), solidImage(500, 1000, Qt::blue)},
                                        CombineLayout::horizontal, Qt::white, 10);
    ASSERT_TRUE(combined);
    EXPECT_EQ(combined->size(), QSize(2530, 1020));
    EXPECT_EQ(combined->pixelColor(2019, 500), QColor(Qt::white));
    EXPECT_EQ(combined->pixelColor(2020, 500), QColor(Qt::blue));
    EXPECT_EQ(combined->pixelColor(2009, 500), QColor(Qt::red));
    // Row 9 is the last of the top spacing and row 1009 the last of the pictures, as 10 + 1000 =
    // 1010.
    EXPECT_EQ(combined->pixelColor(2009, 9), QColor(Qt::white));
    EXPECT_EQ(combined->pixelColor(2519, 1009), QColor(Qt::blue));
    EXPECT_EQ(combined->pixelColor(2520, 1009), QColor(Qt::white));
}

// Five images need three columns and two rows; with no spacing, cells of 400 × 300 give 1200 ×
// 600.
TEST(CombineImages, AGridOfFiveFillsTheTopRowFirstAndLeavesTheLastCellToTheBackground) {
    const std::vector<QColor> colours = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan};
    std::vector<QImage> images;
    for (const auto& colour : colours) images.push_back(solidImage(400, 300, colour));
    const auto combined = combineImages(images, CombineLayout::grid, Qt::black, 0);
    ASSERT_TRUE(combined);
    EXPECT_EQ(combined->size(), QSize(1200, 600));
    const QPoint middles[] = {{200, 150}, {600, 150}, {1000, 150}, {200, 450}, {600, 450}};
    for (std::size_t i = 0; i < colours.size(); ++i) EXPECT_EQ(combined->pixelColor(middles[i]), colours[i]) << i;
    // Edge to edge: the cells' own first and last pixels are theirs, with no border between.
    EXPECT_EQ(combined->pixelColor(399, 0), QColor(Qt::red));
    EXPECT_EQ(combined->pixelColor(400, 0), QColor(Qt::green));
    EXPECT_EQ(combined->pixelColor(0, 599), QColor(Qt::yellow));
    // The empty sixth cell runs from (800, 300) to (1199, 599); its first pixel, its middle and
    // its last are read.
    for (const QPoint p : {QPoint(800, 300), QPoint(1000, 450), QPoint(1199, 599)})
        EXPECT_EQ(combined->pixelColor(p), QColor(Qt::black)) << p.x() << "," << p.y();
}

// The columns are the smallest n whose square holds every image, the rows the count divided by n,
// rounded up. Ten images overflow 3 × 3 = 9, so they take four columns, and three rows are enough
// for them.
TEST(CombineImages, AGridHasTheSmallestSquareNumberOfColumnsAndAsFewRowsAsFit) {
    const struct {
        int images, columns, rows;
    } cases[] = {{1, 1, 1}, {2, 2, 1}, {3, 2, 2}, {4, 2, 2}, {5, 3, 2}, {9, 3, 3}, {10, 4, 3}};
    for (const auto& c : cases) {
        const auto combined = combineImages(std::vector<QImage>(std::size_t(c.images), solidImage(10, 20, Qt::red)),
                                            CombineLayout::grid, Qt::white, 1);
        ASSERT_TRUE(combined) << c.images;
        // Each column adds 10 pixels and one of spacing, and one more spacing closes the far edge.
        // Ten images give 4 × 11 + 1 = 45 by 3 × 21 + 1 = 64.
        EXPECT_EQ(combined->size(), QSize(c.columns * 11 + 1, c.rows * 21 + 1)) << c.images;
    }
}

// The cells are as large as the largest picture, 800 × 600. The small one can grow 8 times in
// width but only 6 in height; the smaller factor keeps its shape and leaves 100 pixels free on
// each side.
TEST(CombineImages, ASmallImageInAGridIsEnlargedToItsCellAndCentred) {
    const auto combined = combineImages({solidImage(800, 600, Qt::red), solidImage(100, 100, Qt::blue), solidImage(800, 600, Qt::red)},
                                        CombineLayout::grid, Qt::white, 0);
    ASSERT_TRUE(combined);
    ASSERT_EQ(combined->size(), QSize(1600, 1200));
    // The second cell starts at x 800: the enlarged 600 × 600 takes x 900 to 1500 and all its height.
    for (const auto& [x, colour] : std::vector<std::pair<int, QColor>>{
             {899, Qt::white}, {900, Qt::blue}, {1499, Qt::blue}, {1500, Qt::white}})
        EXPECT_EQ(combined->pixelColor(x, 300), colour) << x;
    EXPECT_EQ(combined->pixelColor(1200, 0), QColor(Qt::blue));
    EXPECT_EQ(combined->pixelColor(1200, 599), QColor(Qt::blue));
}

// The side is 80 + 50 + 80 = 210. The picture goes through a PNG in memory because an alpha kept
// in the image could still be lost on saving.
TEST(CombineImages, ATranslucentBackgroundStaysTranslucentInThePNG) {
    const QColor glass(0, 0, 255, 64);
    const auto combined = combineImages({solidImage(50, 50, Qt::red)}, CombineLayout::vertical, glass, 80);
    ASSERT_TRUE(combined);
    EXPECT_EQ(combined->size(), QSize(210, 210));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(combined->save(&buffer, "PNG"));
    QImage read;
    ASSERT_TRUE(read.loadFromData(png, "PNG"));
    EXPECT_TRUE(read.hasAlphaChannel());
    for (const QPoint p : {QPoint(0, 0), QPoint(79, 100), QPoint(209, 209)}) {
        // Alpha must come back exactly. Blue may be off a little, since it is held multiplied by
        // the alpha and PNG stores it divided out again, which rounds.
        EXPECT_EQ(read.pixelColor(p).alpha(), 64) << p.x() << "," << p.y();
        EXPECT_NEAR(read.pixelColor(p).blue(), 255, 2);
    }
    // The first pixel of the picture, just inside the spacing, is opaque: the background's alpha
    // does not reach it.
    EXPECT_EQ(read.pixelColor(80, 80), QColor(Qt::red));
}

// A null image counts as no image, so a list of nothing else gives no result either, rather than a
// canvas of bare spacing.
TEST(CombineImages, NoImageGivesNone) {
    for (const auto layout : {CombineLayout::vertical, CombineLayout::horizontal, CombineLayout::grid}) {
        EXPECT_FALSE(combineImages({}, layout, Qt::white, 16)) << toRaw(layout);
        EXPECT_FALSE(combineImages({QImage()}, layout, Qt::white, 16)) << toRaw(layout);
    }
}
