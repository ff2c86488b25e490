#include "Orvane/Layers/GlowBitmaps.h"
#include "Orvane/Strip/StripTheme.h"

#include <gtest/gtest.h>

using namespace orvane;

TEST(GlowBitmaps, OneBitmapPerColourWhateverItsAlpha) {
    const QColor warm = StripTheme::glowColor(0.4, std::nullopt);
    QColor faint = warm;
    faint.setAlphaF(0.2f);
    const auto first = GlowBitmaps::glowImage(warm);
    const auto again = GlowBitmaps::glowImage(warm);
    const auto faded = GlowBitmaps::glowImage(faint);
    ASSERT_TRUE(first && again && faded);
    // The very same bitmap: QImage copies share their pixels and their cache key.
    EXPECT_EQ(first->cacheKey(), again->cacheKey());
    EXPECT_EQ(first->cacheKey(), faded->cacheKey());
    // Glows and washes are cached apart.
    EXPECT_NE(GlowBitmaps::washImage(warm)->cacheKey(), first->cacheKey());
    EXPECT_EQ(GlowBitmaps::washImage(faint)->cacheKey(), GlowBitmaps::washImage(warm)->cacheKey());
}

TEST(GlowBitmaps, KeysCutEachChannelToEightBits) {
    EXPECT_EQ(GlowBitmaps::colorKey(QColor(255, 226, 170)), 255 * 65536 + 226 * 256 + 170);
    EXPECT_EQ(GlowBitmaps::colorKey(QColor(255, 136, 46, 10)), GlowBitmaps::colorKey(QColor(255, 136, 46)));
    // Channels less than a level apart share a key, and so a bitmap.
    const QColor near = QColor::fromRgbF(1.f, 136.4f / 255, 46.6f / 255);
    EXPECT_EQ(GlowBitmaps::colorKey(near), GlowBitmaps::colorKey(QColor(255, 136, 46)));
    EXPECT_EQ(GlowBitmaps::colorKey(QColor()), 0xFFFFFF);
}

TEST(GlowBitmaps, TheGlowIsARoundFadeAndTheWashRisesFromTheBottomCentre) {
    const QColor colour(255, 196, 128);
    const QImage glow = *GlowBitmaps::glowImage(colour);
    ASSERT_EQ(glow.size(), QSize(96, 96));
    EXPECT_NEAR(qAlpha(glow.pixel(48, 48)), 0.868 * 255, 6);
    EXPECT_EQ(qAlpha(glow.pixel(0, 0)), 0);   // outside the circle
    EXPECT_LE(qAlpha(glow.pixel(95, 48)), 2); // at its rim
    EXPECT_GT(qAlpha(glow.pixel(48, 48)), qAlpha(glow.pixel(48, 70)));
    const QImage wash = *GlowBitmaps::washImage(colour);
    ASSERT_EQ(wash.size(), QSize(64, 50));
    EXPECT_NEAR(qAlpha(wash.pixel(32, 49)), 0.66 * 255, 8);
    EXPECT_GT(qAlpha(wash.pixel(32, 49)), qAlpha(wash.pixel(32, 10)));
    EXPECT_GT(qAlpha(wash.pixel(32, 40)), qAlpha(wash.pixel(2, 40)));
    // Unpremultiplied, every pixel that shows is the colour itself.
    const QColor centre = QColor::fromRgba(qUnpremultiply(wash.pixel(32, 49)));
    EXPECT_NEAR(centre.green(), 196, 2);
    EXPECT_FALSE(GlowBitmaps::radialImage(colour, {{0, 1}}, {0, 10}, {0.5, 0.5}, {0.5, 0.5}));
}
