/*
 * Checks the sizes, colours and repeatability of the small blurred picture made from an image.
 * `downsample` is tried alone for its whole-factor sizes and empty results, while `render` runs
 * the whole path of shrinking, blurring and toning. Flat colours and regular stripes keep the
 * expected values easy to work out by hand.
 */
#include "OrvaneSystem/Imaging/VeilRenderer.h"

#include <gtest/gtest.h>

using namespace orvane;

TEST(VeilRenderer, DownsamplesByAWholeFactorToAtLeastOnePixel) {
    QImage text(183, 87, QImage::Format_ARGB32_Premultiplied);
    text.fill(Qt::transparent);
    for (int x = 0; x < 183; x += 2) text.setPixelColor(x, 40, Qt::white);
    const auto veil = VeilRenderer::downsample(text, 10);
    ASSERT_TRUE(veil);
    // 183 / 10 and 87 / 10 are rounded down, so the leftover 3 columns and 7 rows add no pixel of
    // their own.
    EXPECT_EQ(veil->size(), QSize(18, 8));
    // The text's light is spread, not dropped.
    int lit = 0;
    for (int y = 0; y < veil->height(); ++y)
        for (int x = 0; x < veil->width(); ++x) lit += qAlpha(veil->pixel(x, y)) > 0;
    EXPECT_GT(lit, 0);

    EXPECT_EQ(VeilRenderer::downsample(QImage(5, 3, QImage::Format_ARGB32), 10)->size(), QSize(1, 1));
    EXPECT_FALSE(VeilRenderer::downsample(QImage(), 10));
    EXPECT_FALSE(VeilRenderer::downsample(text, 0));
}

TEST(VeilRenderer, AVeilIsAtMost160PixelsLongAndNeverScaledUp) {
    struct Case {
        QSize image, veil;
    };
    // 2880 × 1800 shrinks by 18 to 160 × 100. At 400 × 1 the height would come to 0.4 and is held
    // at 1.
    for (const auto& c : {Case{{2880, 1800}, {160, 100}}, Case{{100, 40}, {100, 40}}, Case{{160, 160}, {160, 160}},
                          Case{{1, 1}, {1, 1}}, Case{{400, 1}, {160, 1}}}) {
        QImage image(c.image, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const auto veil = VeilRenderer::render(image);
        ASSERT_TRUE(veil) << c.image.width();
        EXPECT_EQ(veil->size(), c.veil) << c.image.width() << "x" << c.image.height();
    }
    EXPECT_FALSE(VeilRenderer::render(QImage()));
}

TEST(VeilRenderer, ColoursMoveTowardsTheirLumaAndDarkenAsTheColourControlsDo) {
    // A flat picture stays flat under the blur, so only the colour controls show: saturation 0.85
    // around Rec. 709 luma, brightness -0.06.
    struct Case {
        QColor in;
        QRgb out;
    };
    // Red's luma is 0.2126 × 255 = 54.2. Its red channel becomes 54.2 + 0.85 × 200.8 = 224.9, less
    // 0.06 × 255 = 15.3, so 210; green and blue fall below zero and stop at 0.
    for (const auto& c : {Case{QColor(255, 0, 0), qRgb(210, 0, 0)}, Case{QColor(128, 128, 128), qRgb(113, 113, 113)},
                          Case{QColor(0, 0, 0), qRgb(0, 0, 0)}, Case{QColor(255, 255, 255), qRgb(240, 240, 240)}}) {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(c.in);
        const auto veil = VeilRenderer::render(image);
        ASSERT_TRUE(veil);
        // This pixel is near a corner, where a blur that drew in transparency from beyond the edge
        // would show in the colour or the alpha.
        const QRgb pixel = veil->pixel(3, 27);
        EXPECT_NEAR(qRed(pixel), qRed(c.out), 1) << c.in.name().toStdString();
        EXPECT_NEAR(qGreen(pixel), qGreen(c.out), 1) << c.in.name().toStdString();
        EXPECT_NEAR(qBlue(pixel), qBlue(c.out), 1) << c.in.name().toStdString();
        EXPECT_EQ(qAlpha(pixel), 255);
    }
}

TEST(VeilRenderer, TextBlursAwayWhileTheEdgesKeepTheirColourAndEqualImagesGiveEqualVeils) {
    // Black stripes one pixel apart on white, as fine as text: the veil keeps their average grey.
    QImage stripes(320, 200, QImage::Format_RGB32);
    stripes.fill(Qt::white);
    for (int y = 0; y < stripes.height(); y += 2)
        for (int x = 0; x < stripes.width(); ++x) stripes.setPixel(x, y, qRgb(0, 0, 0));
    const auto veil = VeilRenderer::render(stripes);
    ASSERT_TRUE(veil);
    int darkest = 255, lightest = 0;
    for (int y = 0; y < veil->height(); ++y)
        for (int x = 0; x < veil->width(); ++x) {
            darkest = std::min(darkest, qGray(veil->pixel(x, y)));
            lightest = std::max(lightest, qGray(veil->pixel(x, y)));
        }
    EXPECT_LE(lightest - darkest, 3) << "no stripe survives";
    // Half the rows are black, so the average is 127.5, and the brightness step of 15.3 brings it
    // to about 112.
    EXPECT_NEAR(darkest, 113, 4) << "the corners are as light as the middle";
    EXPECT_EQ(*VeilRenderer::render(stripes), *veil);
}
