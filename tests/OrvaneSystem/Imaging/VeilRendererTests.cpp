#include "OrvaneSystem/Imaging/VeilRenderer.h"

#include <gtest/gtest.h>

using namespace orvane;

TEST(VeilRenderer, DownsamplesByAWholeFactorToAtLeastOnePixel) {
    QImage text(183, 87, QImage::Format_ARGB32_Premultiplied);
    text.fill(Qt::transparent);
    for (int x = 0; x < 183; x += 2) text.setPixelColor(x, 40, Qt::white);
    const auto veil = VeilRenderer::downsample(text, 10);
    ASSERT_TRUE(veil);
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
