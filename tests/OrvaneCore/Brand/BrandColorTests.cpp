#include "OrvaneCore/Brand/BrandColor.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

void expectNear(const BrandColor& actual, const BrandColor& expected) {
    EXPECT_NEAR(actual.red, expected.red, 1e-9);
    EXPECT_NEAR(actual.green, expected.green, 1e-9);
    EXPECT_NEAR(actual.blue, expected.blue, 1e-9);
    EXPECT_NEAR(actual.alpha, expected.alpha, 1e-9);
}

TEST(BrandColor, ReadsSixOrEightHexDigitsAfterOneHash) {
    const BrandColor peach{1, 200 / 255.0, 130 / 255.0, 1};
    for (const char* text : {"#FFC882", "ffc882", "  #FFC882\t", "\u00A0#ffC882 "}) EXPECT_EQ(BrandColor::fromHex(text), peach) << text;
    EXPECT_EQ(BrandColor::fromHex("#FFC88280"), (BrandColor{1, 200 / 255.0, 130 / 255.0, 128 / 255.0}));
    for (const char* text : {"#FFF", "##FFC882", "#GGGGGG", "#FFC882\n", "#FFC8821", "", "#"})
        EXPECT_FALSE(BrandColor::fromHex(text)) << text;
}

TEST(BrandColor, WritesUpperCaseHexWithAlphaOnlyWhenNotOpaque) {
    EXPECT_EQ((BrandColor{1, 200 / 255.0, 130 / 255.0, 1}).hex(), "#FFC882");
    EXPECT_EQ((BrandColor{1, 200 / 255.0, 130 / 255.0, 0.5}).hex(), "#FFC88280");
    EXPECT_EQ((BrandColor{-0.2, 1.3, 0, 1}).hex(), "#00FF00");
}

TEST(BrandColor, LightnessAndHueWorkInHsl) {
    // Red at a lightness of 0.25 is dark red; a grey keeps its lightness.
    expectNear(rgb(255, 0, 0).withLightness(0.25), {0.5, 0, 0, 1});
    expectNear((BrandColor{1, 0, 0, 0.5}).withLightness(0.75), {1, 0.5, 0.5, 1});
    EXPECT_EQ(rgb(128, 128, 128).withLightness(0.9), rgb(128, 128, 128));
    // A third of the circle turns red into green, and the turn wraps around.
    expectNear((BrandColor{1, 0, 0, 0.4}).shiftedHue(1.0 / 3), {0, 1, 0, 0.4});
    expectNear(rgb(255, 0, 0).shiftedHue(-1.0 / 3), {0, 0, 1, 1});
    expectNear((BrandColor{0.3, 0.3, 0.3, 0.7}).shiftedHue(0.5), {0.3, 0.3, 0.3, 0.7});
}

} // namespace
} // namespace orvane
