/*
 * Checks the colour arithmetic behind branded pictures: hex text to components and back, changes
 * of lightness and hue, and conversion between RGB and HSL. It also ties the fixed palettes,
 * wallpapers and aspects to one another, so that, for instance, an aspect missing from its group
 * fails here. Components are fractions from 0 to 1, and hues are fractions of a full turn.
 */
#include "OrvaneCore/Brand/BrandAspect.h"
#include "OrvaneCore/Brand/BrandBackground.h"
#include "OrvaneCore/Brand/BrandColor.h"
#include "OrvaneCore/Brand/BrandPreset.h"
#include "OrvaneCore/Brand/BrandWallpaper.h"
#include "OrvaneCore/Brand/Hsl.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

// Allows for rounding in the HSL round trip, where exact equality would be too strict. Alpha is
// compared too, because changes of hue and lightness must carry it along.
void expectNear(const BrandColor& actual, const BrandColor& expected) {
    EXPECT_NEAR(actual.red, expected.red, 1e-9);
    EXPECT_NEAR(actual.green, expected.green, 1e-9);
    EXPECT_NEAR(actual.blue, expected.blue, 1e-9);
    EXPECT_NEAR(actual.alpha, expected.alpha, 1e-9);
}

TEST(BrandColor, ReadsSixOrEightHexDigitsAfterOneHash) {
    const BrandColor peach{1, 200 / 255.0, 130 / 255.0, 1};
    // Spaces, tabs and no-break spaces around the text are ignored, but the newline in the refused
    // list below is not.
    for (const char* text : {"#FFC882", "ffc882", " #FFC882 ", "  #FFC882\t", "\u00A0#ffC882 "}) EXPECT_EQ(BrandColor::fromHex(text), peach) << text;
    EXPECT_EQ(BrandColor::fromHex("#FFC88280"), (BrandColor{1, 200 / 255.0, 130 / 255.0, 128 / 255.0}));
    for (const char* text : {"#FFF", "##FFC882", "#GGGGGG", "#FFC882\n", "#FFC8821", "", "#"})
        EXPECT_FALSE(BrandColor::fromHex(text)) << text;
}

TEST(BrandColor, WritesUpperCaseHexWithAlphaOnlyWhenNotOpaque) {
    EXPECT_EQ((BrandColor{1, 200 / 255.0, 130 / 255.0, 1}).hex(), "#FFC882");
    // 0.5 * 255 is 127.5, which rounds up to 128, written 80.
    EXPECT_EQ((BrandColor{1, 200 / 255.0, 130 / 255.0, 0.5}).hex(), "#FFC88280");
    EXPECT_EQ((BrandColor{-0.2, 1.3, 0, 1}).hex(), "#00FF00");
    EXPECT_EQ((BrandColor{0.5, 0.2, 1, 0}).hex(), "#8033FF00");
    // What the hex text says reads back as the same bytes.
    for (const char* text : {"#272B5C", "#FFC88280", "#00000001"}) EXPECT_EQ(BrandColor::fromHex(text)->hex(), text);
}

TEST(BrandColor, LightnessAndHueWorkInHsl) {
    // Red at a lightness of 0.25 is dark red; a grey keeps its lightness.
    expectNear(rgb(255, 0, 0).withLightness(0.25), {0.5, 0, 0, 1});
    // At lightness 0.75 full red spans 0.25 on either side, giving 1 and 0.5; the alpha of 0.5
    // passes through.
    expectNear((BrandColor{1, 0, 0, 0.5}).withLightness(0.75), {1, 0.5, 0.5, 1});
    EXPECT_EQ(rgb(128, 128, 128).withLightness(0.9), rgb(128, 128, 128));
    // A third of the circle turns red into green, and the turn wraps around.
    expectNear((BrandColor{1, 0, 0, 0.4}).shiftedHue(1.0 / 3), {0, 1, 0, 0.4});
    expectNear(rgb(255, 0, 0).shiftedHue(-1.0 / 3), {0, 0, 1, 1});
    expectNear((BrandColor{0.3, 0.3, 0.3, 0.7}).shiftedHue(0.5), {0.3, 0.3, 0.3, 0.7});
}

TEST(BrandPalettes, FixedColoursLandscapesAndAspectGroups) {
    EXPECT_EQ(BrandColor::defaultColor, *BrandColor::fromHex("#272B5C"));
    EXPECT_EQ(BrandColor::defaultEndColor, *BrandColor::fromHex("#FFC882"));
    EXPECT_EQ(BrandColor::defaultAccentColor, *BrandColor::fromHex("#7A3E6E"));
    EXPECT_EQ(BrandColor::white, (BrandColor{1, 1, 1, 1}));
    BrandBackground fromConstants;
    fromConstants.color = BrandColor::defaultColor;
    fromConstants.endColor = BrandColor::defaultEndColor;
    fromConstants.accentColor = BrandColor::defaultAccentColor;
    // The unnamed preset must carry the same three colours as the constants, and otherwise the
    // defaults of a new BrandBackground.
    EXPECT_EQ(fromConstants, BrandPreset::named("").background);

    EXPECT_EQ(wallpaperColors(BrandWallpaper::aurora).horizon, rgb(30, 93, 99));
    EXPECT_EQ(wallpaperColors(BrandWallpaper::sea).ground, rgb(28, 127, 168));
    for (const auto& [wallpaper, raw] : RawCases<BrandWallpaper>::cases) {
        const WallpaperColors colors = wallpaperColors(wallpaper);
        for (const BrandColor& c : {colors.sky, colors.horizon, colors.ground}) {
            EXPECT_EQ(c.alpha, 1) << raw;
            EXPECT_NE(c, BrandColor::white) << raw; // every text of the table reads
        }
    }

    // Shapes followed by social sizes must list the aspects in the order of the raw cases, so a
    // new aspect has to join one of the two groups at the matching place.
    std::vector<BrandAspect> grouped(BrandAspects::shapes.begin(), BrandAspects::shapes.end());
    grouped.insert(grouped.end(), BrandAspects::socialSizes.begin(), BrandAspects::socialSizes.end());
    std::vector<BrandAspect> all;
    for (const auto& [aspect, raw] : RawCases<BrandAspect>::cases) all.push_back(aspect);
    EXPECT_EQ(grouped, all);
    EXPECT_EQ(aspectRatio(BrandAspect::linkedIn), 1200.0 / 627.0);
    EXPECT_EQ(aspectRatio(BrandAspect::natural), std::nullopt);
    EXPECT_EQ(aspectPixelSize(BrandAspect::wide), std::nullopt);
    EXPECT_EQ(aspectPixelSize(BrandAspect::instagram), (Size{1080, 1350}));
}

TEST(Hsl, ConversionsFollowTheCssModel) {
    // Saturation 0 is the grey of the lightness; hues wrap around the circle.
    EXPECT_EQ(hslColor(0.3, 0, 0.4, 0.5), (BrandColor{0.4, 0.4, 0.4, 0.5}));
    EXPECT_EQ(hslColor(1.25, 0.7, 0.4, 1), hslColor(0.25, 0.7, 0.4, 1));
    // Saturation 2 and lightness 1.5 count as 1, and full lightness is white at any hue.
    EXPECT_EQ(hslColor(0.5, 2, 1.5, 1), (BrandColor{1, 1, 1, 1}));
    // Worked out: lightness (0.6 + 0.2) / 2 = 0.4, saturation 0.4 / 0.8 = 0.5, and equal green and
    // blue put the hue halfway round.
    const Hsl teal = rgbToHSL(0.2, 0.6, 0.6);
    EXPECT_NEAR(teal.hue, 0.5, 1e-12);
    EXPECT_NEAR(teal.saturation, 0.5, 1e-12);
    EXPECT_NEAR(teal.lightness, 0.4, 1e-12);
    expectNear(hslColor(teal.hue, teal.saturation, teal.lightness, 1), {0.2, 0.6, 0.6, 1});
}

} // namespace
} // namespace orvane
