#include "OrvaneSystem/Imaging/Redactor.h"

#include <QRect>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// 1000 × 500 of 5-pixel squares in two colours, so a blur shows and every pixel is known.
QImage checks() {
    QImage image(1000, 500, QImage::Format_RGBA8888_Premultiplied);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, (x / 5 + y / 5) % 2 ? qRgb(250, 200, 20) : qRgb(20, 60, 220));
    return image;
}

// The pixels inside `covered` (top-down) satisfy `inside`; every other pixel is as it was.
void expectCovered(const QImage& result, const QImage& original, QRect covered,
                   const std::function<bool(QRgb)>& inside) {
    int wrongInside = 0, wrongOutside = 0;
    for (int y = 0; y < result.height(); ++y)
        for (int x = 0; x < result.width(); ++x) {
            if (covered.contains(x, y)) wrongInside += !inside(result.pixel(x, y));
            else wrongOutside += result.pixel(x, y) != original.pixel(x, y);
        }
    EXPECT_EQ(wrongInside, 0);
    EXPECT_EQ(wrongOutside, 0);
}

bool black(QRgb pixel) { return pixel == qRgba(0, 0, 0, 255); }

} // namespace

TEST(Redactor, ABlackBoxCoversExactlyTheRegionsPixelsFromTheBottomLeft) {
    const QImage image = checks();
    struct Case {
        Rect region;
        QRect pixels; // top-down
    };
    const Case cases[] = {
        // x 100 to 300, y 50 to 75 from the bottom edge: rows 425 to 450 from the top.
        {{0.1, 0.1, 0.2, 0.05}, QRect(100, 425, 200, 25)},
        // Fractional edges grow outward to whole pixels.
        {{0.1005, 0.1, 0.2, 0.0501}, QRect(100, 424, 201, 26)},
        // Past the top-right corner: covered up to the edge.
        {{0.9, 0.9, 0.5, 0.5}, QRect(900, 0, 100, 50)},
    };
    for (const auto& c : cases) {
        const auto result = Redactor::redact(image, {c.region}, Redactor::Style::black);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->size(), image.size());
        expectCovered(*result, image, c.pixels, black);
        // A black box's corners are square.
        EXPECT_TRUE(black(result->pixel(c.pixels.topLeft())));
    }
}

TEST(Redactor, NoRegionsGiveAnUnchangedCopyInEitherStyle) {
    const QImage image = checks();
    for (auto style : {Redactor::Style::black, Redactor::Style::blur}) {
        const auto result = Redactor::redact(image, {}, style);
        ASSERT_TRUE(result);
        EXPECT_EQ(*result, image);
    }
    EXPECT_FALSE(Redactor::redact(QImage(), {}, Redactor::Style::black));
}

TEST(Redactor, BlurStrengthIsTwoPercentOfTheShorterSideButAtLeastTwelve) {
    EXPECT_EQ(Redactor::blurStrength(1000, 800), 16);
    EXPECT_EQ(Redactor::blurStrength(400, 300), 12);
    EXPECT_EQ(Redactor::blurStrength(1000, 500), 12);
    EXPECT_EQ(Redactor::blurStrength(3000, 2000), 40);
}

TEST(Redactor, ABlurCoversTheRegionWithRoundedCorners) {
    const QImage image = checks();
    const auto result = Redactor::redact(image, {Rect{0.1, 0.1, 0.2, 0.05}}, Redactor::Style::blur);
    ASSERT_TRUE(result);
    const QRect covered(100, 425, 200, 25);
    // Away from the rounded corners no square of the pattern survives: each pixel is a blend.
    const QRect inner = covered.adjusted(4, 4, -4, -4);
    expectCovered(*result, image, covered, [](QRgb) { return true; });
    int patternLeft = 0;
    for (int y = inner.top(); y <= inner.bottom(); ++y)
        for (int x = inner.left(); x <= inner.right(); ++x) patternLeft += result->pixel(x, y) == image.pixel(x, y);
    EXPECT_EQ(patternLeft, 0);
    // The corner pixel lies outside the rounded corner of radius 4.
    EXPECT_EQ(result->pixel(covered.topLeft()), image.pixel(covered.topLeft()));
}

TEST(Redactor, BlurBlocksAreLaidFromTheBottomLeftCorner) {
    // A smooth ramp both ways, so that every block has a colour of its own.
    QImage ramp(1000, 500, QImage::Format_RGBA8888_Premultiplied);
    for (int y = 0; y < ramp.height(); ++y)
        for (int x = 0; x < ramp.width(); ++x) ramp.setPixel(x, y, qRgb(x / 4, y / 2, 90));
    const auto result = Redactor::redact(ramp, {Rect{0.1, 0.1, 0.2, 0.05}}, Redactor::Style::blur);
    ASSERT_TRUE(result);
    // Blocks of 12 pixels counted from the bottom-left: columns 132 to 143 and, from the bottom,
    // rows 60 to 71 (428 to 439 from the top) are one colour, and their neighbours another.
    const QRgb block = result->pixel(132, 428);
    for (int y = 428; y < 440; ++y)
        for (int x = 132; x < 144; ++x) ASSERT_EQ(result->pixel(x, y), block) << x << "," << y;
    for (QPoint beside : {QPoint(131, 430), QPoint(144, 430), QPoint(135, 427), QPoint(135, 440)})
        EXPECT_NE(result->pixel(beside), block) << beside.x() << "," << beside.y();
}
