/*
 * Checks how a bitmap hands out colours: single pixels, grids, rings, neighbourhoods and luminance
 * along rows and columns. Most tests use one tiny picture whose red and blue halves and two
 * special corners make the expected values countable by hand. Transparent pixels are expected
 * blended over white. The last test builds bitmaps from files, where the stored resolution gives
 * the pixels per point and a sideways photo must come out upright.
 */
#include "OrvaneSystem/Imaging/PixelBitmap.h"
#include "SidewaysJpeg.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

using namespace orvane;

namespace {

// 10 × 6: the left half red, the right half blue, the top-left pixel fully transparent and the
// bottom-right one half-transparent black.
QImage halves() {
    QImage image(10, 6, QImage::Format_ARGB32);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 10; ++x) image.setPixel(x, y, x < 5 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    // The two corners are set after the loop, which would otherwise paint over them.
    image.setPixel(0, 0, qRgba(0, 0, 0, 0));
    image.setPixel(9, 5, qRgba(0, 0, 0, 128));
    return image;
}

} // namespace

TEST(PixelBitmap, PixelsReadOverWhiteWithCoordinatesClampedToTheEdge) {
    const auto bitmap = PixelBitmap::make(halves(), 2.0);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->width(), 10);
    EXPECT_EQ(bitmap->height(), 6);
    EXPECT_EQ(bitmap->pixelsPerPoint(), 2.0);
    // Four bytes per pixel with no padding between rows: 10 × 6 × 4 = 240.
    EXPECT_EQ(bitmap->bytes().size(), 10u * 6 * 4);
    EXPECT_EQ(bitmap->colorOverWhite(0, 0), SRGBColor::white()) << "transparent reads as white";
    EXPECT_EQ(bitmap->colorOverWhite(1, 0), (SRGBColor{1, 0, 0}));
    EXPECT_EQ(bitmap->colorOverWhite(-5, 3), (SRGBColor{1, 0, 0})) << "clamped to the left edge";
    EXPECT_EQ(bitmap->colorOverWhite(99, 0), (SRGBColor{0, 0, 1})) << "clamped to the right edge";
    // Alpha 128 of 255 lets 127 / 255 of the white through, about 0.498.
    EXPECT_NEAR(bitmap->colorOverWhite(9, 5).red, 127.0 / 255, 0.01) << "half black over white is grey";
    EXPECT_FALSE(PixelBitmap::make(QImage(), std::nullopt));
}

TEST(PixelBitmap, GridSamplesStepThroughTheRectangleInsideTheBitmap) {
    const auto bitmap = PixelBitmap::make(halves(), std::nullopt);
    // Every pixel of a small rectangle; a rectangle reaching out is clipped to the bitmap.
    EXPECT_EQ(bitmap->samples(100, Rect{1, 1, 3, 2}).size(), 6u);
    // Only x 8 to 9 and y 4 to 5 lie inside the 10 × 6 bitmap, so 2 × 2 pixels remain.
    EXPECT_EQ(bitmap->samples(100, Rect{8, 4, 10, 10}).size(), 4u);
    // The range x 1.5 to 2.5 touches columns 1 and 2, and y 1.2 to 2.2 touches rows 1 and 2, which
    // makes four pixels although the area is 1.
    EXPECT_EQ(bitmap->samples(100, Rect{1.5, 1.2, 1, 1}).size(), 4u) << "whole pixels around a fraction";
    // 60 pixels for 15 samples: every second pixel of every second row.
    EXPECT_EQ(bitmap->samples(15, Rect{0, 0, 10, 6}).size(), 15u);
    EXPECT_TRUE(bitmap->samples(10, Rect{20, 20, 5, 5}).empty());
    // A rectangle without width gives no samples, even though its corner lies inside the bitmap.
    EXPECT_TRUE(bitmap->samples(10, Rect{3, 3, 0, 2}).empty());
}

TEST(PixelBitmap, RingSamplesReadTheFourBandsAroundTheRectangle) {
    const auto bitmap = PixelBitmap::make(halves(), std::nullopt);
    // The rectangle covers x 5 to 8 of the blue half; its ring, one pixel wide, reaches the red
    // column x 4 on the left and the bitmap's last column x 9 on the right.
    const auto ring = bitmap->ringSamples(400, Rect{5, 2, 4, 2}, 1);
    // Above and below: x 4 to 9, 6 pixels each; left and right: 2 each.
    ASSERT_EQ(ring.size(), 6u + 6 + 2 + 2);
    const auto reds = std::count(ring.begin(), ring.end(), SRGBColor{1, 0, 0});
    // The band above and the one below each contain column 4 once; the left band consists of it
    // alone, for rows 2 and 3.
    EXPECT_EQ(reds, 1 + 1 + 2);
    // Bands follow one another in the result: indices 0 to 11 are above and below, 12 and 13 left,
    // 14 and 15 right.
    EXPECT_EQ(ring[12], (SRGBColor{1, 0, 0})) << "the left band comes third";
    EXPECT_EQ(ring[14], (SRGBColor{0, 0, 1})) << "the right band last";
    EXPECT_TRUE(bitmap->ringSamples(400, Rect{30, 30, 4, 2}, 2).empty()) << "bands outside give nothing";
}

TEST(PixelBitmap, NeighbourhoodsRowsAndColumnsReadOverWhite) {
    const auto bitmap = PixelBitmap::make(halves(), std::nullopt);
    const auto cells = bitmap->neighbourhood(0, 0, 5);
    ASSERT_EQ(cells.size(), 121u);
    // A radius of 5 gives 11 × 11 cells. Around (0, 0) the first five rows lie above the bitmap
    // (55 cells), and so do the five cells left of the centre in the sixth row: 60 cells without a
    // colour. Unlike colorOverWhite, this does not clamp.
    for (std::size_t i = 0; i < 60; ++i) EXPECT_FALSE(cells[i]) << i;
    for (std::size_t row = 5; row < 11; ++row)
        for (std::size_t column = 0; column < 11; ++column)
            EXPECT_EQ(cells[row * 11 + column].has_value(), column >= 5) << row << "," << column;
    // Row 5, column 5 is index 5 × 11 + 5 = 60.
    EXPECT_EQ(cells[60], SRGBColor::white()) << "the centre, the transparent corner";
    EXPECT_EQ(bitmap->neighbourhood(3, 3, 0), (std::vector<std::optional<SRGBColor>>{SRGBColor{1, 0, 0}}));

    const auto row = bitmap->rowLuminance(2);
    ASSERT_EQ(row.size(), 10u);
    // Pure red and pure blue have one full channel each, so their luminance is just that channel's
    // weight: 0.2126 and 0.0722.
    EXPECT_DOUBLE_EQ(row[0], 0.2126);
    EXPECT_DOUBLE_EQ(row[9], 0.0722);
    const auto column = bitmap->columnLuminance(0);
    ASSERT_EQ(column.size(), 6u);
    EXPECT_DOUBLE_EQ(column[0], 1.0) << "transparent reads as white";
    EXPECT_DOUBLE_EQ(column[5], 0.2126);
    EXPECT_TRUE(bitmap->contains(9, 5));
    // Width and height themselves are already outside; the last valid pixel is (9, 5).
    EXPECT_FALSE(bitmap->contains(10, 0));
    EXPECT_FALSE(bitmap->contains(0, -1));
}

TEST(PixelBitmap, AFileIsReadUprightWithThePixelsPerPointOfItsResolution) {
    QTemporaryDir dir;
    const auto save = [&](const char* name, const QImage& image, const char* format) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(image.save(path, format)) << name;
        return std::filesystem::path(path.toStdString());
    };
    const auto withDpi = [](double dpi) {
        QImage image = halves().convertToFormat(QImage::Format_ARGB32);
        // QImage stores whole dots per metre, so the value is rounded: 144 dpi becomes 5669, which
        // reads back as about 143.99. The scale must therefore tolerate small deviations.
        image.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
        image.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
        return image;
    };
    // The scale is relative to 72 dpi: 144 gives 2 and 216 gives 3, while 100 / 72 ≈ 1.39 is
    // expected as 1.5. Plain 72 dpi gives no value instead of 1.
    const std::pair<double, std::optional<double>> cases[] = {{144, 2}, {72, std::nullopt}, {100, 1.5}, {216, 3}};
    for (const auto& [dpi, scale] : cases) {
        const auto bitmap = PixelBitmap::make(save("shot.png", withDpi(dpi), "png"));
        ASSERT_TRUE(bitmap) << dpi;
        EXPECT_EQ(bitmap->pixelsPerPoint(), scale) << dpi;
        EXPECT_EQ(bitmap->colorOverWhite(1, 0), (SRGBColor{1, 0, 0})) << dpi;
    }
    // A JPEG stored sideways is read as a person sees it.
    const std::filesystem::path photo = dir.filePath("photo.jpg").toStdString();
    // Enlarged tenfold, the halves meet at x 50. The pixels read below, at x 20 and 70, stay clear
    // of that border and of the special corners.
    fixtures::writeSidewaysJpeg(photo, halves().scaled(100, 60));
    const auto turned = PixelBitmap::make(photo);
    ASSERT_TRUE(turned);
    EXPECT_EQ(turned->width(), 100);
    EXPECT_EQ(turned->height(), 60);
    EXPECT_GT(turned->colorOverWhite(20, 30).red, 0.8) << "red on the left";
    EXPECT_GT(turned->colorOverWhite(70, 30).blue, 0.8) << "blue on the right";

    const auto text = dir.filePath("notes.txt").toStdString();
    std::FILE* f = std::fopen(text.c_str(), "w");
    std::fputs("not an image", f);
    // Closing flushes the text to disk before the file is opened as a picture.
    std::fclose(f);
    EXPECT_FALSE(PixelBitmap::make(std::filesystem::path(text)));
    EXPECT_FALSE(PixelBitmap::make(std::filesystem::path(dir.filePath("missing.png").toStdString())));
}
