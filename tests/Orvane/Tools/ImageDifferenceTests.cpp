#include "Orvane/Tools/ImageDifference.h"

#include "Orvane/Tools/ToolImages.h"

#include <gtest/gtest.h>

using namespace orvane;
using orvane::testing::solidImage;

namespace {

// The stored bytes of one pixel: red, green, blue, alpha.
std::array<int, 4> bytes(const QImage& image, int x, int y) {
    const uchar* p = image.constScanLine(y) + 4 * x;
    return {p[0], p[1], p[2], p[3]};
}

} // namespace

TEST(ImageDifference, APixelChangesFromASumOfTwentyFiveAndTransparencyAloneIsNoChange) {
    const struct {
        QColor before, after;
        bool changed;
    } cases[] = {
        {QColor(100, 100, 100), QColor(108, 108, 108), false}, // 8 + 8 + 8
        {QColor(100, 100, 100), QColor(109, 108, 108), true},  // 9 + 8 + 8
        {QColor(100, 100, 100), QColor(92, 91, 92), true},     // differences count either way
        {QColor(0, 0, 0, 0), QColor(0, 0, 0, 255), false},     // premultiplied, both are zero colour
        {QColor(200, 0, 0, 255), QColor(200, 0, 0, 128), true}, // half as opaque: the stored red halves
    };
    for (const auto& c : cases) {
        const auto difference = computeDifference(solidImage(3, 2, c.before), solidImage(3, 2, c.after));
        ASSERT_TRUE(difference);
        EXPECT_EQ(difference->changedPixels, c.changed ? 6 : 0) << c.after.name(QColor::HexArgb).toStdString();
        const auto stored = bytes(solidImage(1, 1, c.before), 0, 0);
        const std::array<int, 4> expected = c.changed ? std::array{255, 120, 30, stored[3]}
                                                      : std::array{2 * stored[0] / 5, 2 * stored[1] / 5, 2 * stored[2] / 5, stored[3]};
        EXPECT_EQ(bytes(difference->image, 2, 1), expected) << c.after.name(QColor::HexArgb).toStdString();
    }
}

TEST(ImageDifference, TwoIdenticalCapturesCountNothingAndShowEveryPixelAtFortyPercent) {
    QImage capture(40, 30, QImage::Format_RGBA8888_Premultiplied);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) capture.setPixelColor(x, y, QColor(x * 6, y * 8, 255 - x * 6));
    const auto difference = computeDifference(capture, capture);
    ASSERT_TRUE(difference);
    EXPECT_EQ(difference->changedPixels, 0);
    ASSERT_EQ(difference->image.size(), capture.size());
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            const auto original = bytes(capture, x, y);
            ASSERT_EQ(bytes(difference->image, x, y),
                      (std::array{2 * original[0] / 5, 2 * original[1] / 5, 2 * original[2] / 5, 255}))
                << x << "," << y;
        }
}

TEST(ImageDifference, AnAfterOfAnotherSizeIsStretchedToTheBefore) {
    // Twice the size and the same picture: the left half red, the right half blue.
    QImage before(10, 4, QImage::Format_RGBA8888_Premultiplied), after(20, 8, QImage::Format_RGBA8888_Premultiplied);
    before.fill(Qt::red);
    after.fill(Qt::red);
    for (int y = 0; y < 4; ++y)
        for (int x = 5; x < 10; ++x) before.setPixelColor(x, y, Qt::blue);
    for (int y = 0; y < 8; ++y)
        for (int x = 10; x < 20; ++x) after.setPixelColor(x, y, Qt::blue);
    auto difference = computeDifference(before, after);
    ASSERT_TRUE(difference);
    EXPECT_EQ(difference->image.size(), QSize(10, 4));
    // Only the seam's pixels may blend in the reduction; the rest agree.
    EXPECT_LE(difference->changedPixels, 8);

    // Half of a smaller after is elsewhere: the right half of the before turns orange.
    QImage moved(5, 2, QImage::Format_RGBA8888_Premultiplied);
    moved.fill(Qt::red);
    difference = computeDifference(before, moved);
    ASSERT_TRUE(difference);
    EXPECT_EQ(difference->changedPixels, 20);
    EXPECT_EQ(bytes(difference->image, 9, 3), (std::array{255, 120, 30, 255}));
    EXPECT_EQ(bytes(difference->image, 0, 0), (std::array{102, 0, 0, 255}));
}
