#include "OrvaneCore/Editor/ImagePalette.h"

#include <gtest/gtest.h>

#include <functional>

namespace orvane {
namespace {

using Rgb = std::array<std::uint8_t, 3>;

std::vector<std::uint8_t> bitmap(int width, int height, const std::function<Rgb(int, int)>& paint) {
    std::vector<std::uint8_t> bytes(std::size_t(width * height * 4), 255);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Rgb c = paint(x, y);
            std::copy(c.begin(), c.end(), bytes.begin() + (y * width + x) * 4);
        }
    return bytes;
}

// Means of many equal pixels come back within rounding of the pixel's own colour.
void expectColors(const std::vector<BrandColor>& actual, const std::vector<BrandColor>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].red, expected[i].red, 1e-12) << i;
        EXPECT_NEAR(actual[i].green, expected[i].green, 1e-12) << i;
        EXPECT_NEAR(actual[i].blue, expected[i].blue, 1e-12) << i;
        EXPECT_EQ(actual[i].alpha, 1) << i;
    }
}

std::vector<BrandColor> dominant(int width, int height, const std::function<Rgb(int, int)>& paint, int count = 4) {
    return ImagePalette::dominantColors(bitmap(width, height, paint), width, height, width * 4, count);
}

TEST(ImagePalette, DominantColours) {
    const BrandColor grey = rgb(120, 120, 120);
    for (int count : {1, 4, 9})
        expectColors(dominant(40, 30, [](int, int) { return Rgb{120, 120, 120}; }, count), {grey});
    // Equal weights: the smaller bucket key (black) first.
    expectColors(dominant(40, 30, [](int x, int) { return x < 20 ? Rgb{0, 0, 0} : Rgb{255, 255, 255}; }),
                 {rgb(0, 0, 0), rgb(255, 255, 255)});
    // Two near greys in different buckets: only the heavier one.
    expectColors(dominant(40, 30, [](int x, int) { return x < 25 ? Rgb{100, 100, 100} : Rgb{110, 110, 110}; }),
                 {rgb(100, 100, 100)});
    // A saturated pixel weighs 2.15, a grey one 0.15: red wins against up to 14 times its area.
    const auto redAgainstGrey = [](int redPixels) {
        return dominant(150, 1, [redPixels](int x, int) { return x < redPixels ? Rgb{255, 0, 0} : Rgb{128, 128, 128}; },
                        1);
    };
    expectColors(redAgainstGrey(10), {rgb(255, 0, 0)});    // 21.5 against 21
    expectColors(redAgainstGrey(9), {rgb(128, 128, 128)}); // 19.35 against 21.15
    // Large images are sampled on a grid: 400 × 400 takes every second pixel each way.
    expectColors(dominant(400, 400, [](int x, int y) { return (x % 2 || y % 2) ? Rgb{255, 0, 0} : Rgb{0, 0, 255}; }),
                 {rgb(0, 0, 255)});

    const std::vector<std::uint8_t> bytes = bitmap(4, 4, [](int, int) { return Rgb{1, 2, 3}; });
    EXPECT_TRUE(ImagePalette::dominantColors(bytes, 4, 4, 16, 0).empty());
    EXPECT_TRUE(ImagePalette::dominantColors(bytes, 4, 4, 15, 4).empty());
    EXPECT_TRUE(ImagePalette::dominantColors(bytes, 4, 5, 16, 4).empty());
    EXPECT_TRUE(ImagePalette::dominantColors(bytes, 0, 4, 16, 4).empty());
}

TEST(ImagePalette, MatchingColours) {
    const auto saturations = [](const std::array<BrandColor, 3>& colors) {
        std::array<double, 3> out{};
        for (int i = 0; i < 3; ++i) out[i] = rgbToHSL(colors[i].red, colors[i].green, colors[i].blue).saturation;
        return out;
    };
    const auto expectSaturations = [&](const std::array<BrandColor, 3>& colors, std::array<double, 3> expected) {
        const auto actual = saturations(colors);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-9) << i;
    };
    EXPECT_EQ(ImagePalette::matchingColors({}), ImagePalette::matchingColors({rgb(39, 43, 92)}));
    expectSaturations(ImagePalette::matchingColors({hslColor(0.3, 0.1, 0.5, 1)}), {0.25, 0.25, 0.35});
    expectSaturations(ImagePalette::matchingColors({hslColor(0.3, 0.9, 0.5, 1)}), {0.75, 0.6, 0.8});
    // The seed is the saturated, middle-light colour, not the first; hues spread around it.
    const auto colors = ImagePalette::matchingColors({rgb(250, 250, 250), hslColor(0.6, 0.8, 0.5, 1), rgb(10, 10, 10)});
    const Hsl main = rgbToHSL(colors[0].red, colors[0].green, colors[0].blue);
    const Hsl end = rgbToHSL(colors[1].red, colors[1].green, colors[1].blue);
    const Hsl accent = rgbToHSL(colors[2].red, colors[2].green, colors[2].blue);
    EXPECT_NEAR(main.hue, 0.6, 1e-9);
    EXPECT_NEAR(main.lightness, 0.62, 1e-9);
    EXPECT_NEAR(end.hue, 0.66, 1e-9);
    EXPECT_NEAR(end.lightness, 0.82, 1e-9);
    EXPECT_NEAR(accent.hue, 0.54, 1e-9);
    EXPECT_NEAR(accent.lightness, 0.42, 1e-9);
    for (const BrandColor& c : colors) EXPECT_EQ(c.alpha, 1);

    EXPECT_DOUBLE_EQ(ImagePalette::relativeLuminance({1, 1, 1, 0}), 1);
    EXPECT_DOUBLE_EQ(ImagePalette::relativeLuminance(BrandColor{0, 0, 0, 1}), 0);
    // Decoded from sRGB before it is weighed: a mid-grey is a fifth, not a half.
    EXPECT_NEAR(ImagePalette::relativeLuminance(BrandColor{128 / 255.0, 128 / 255.0, 128 / 255.0, 1}), 0.21586, 5e-5);
    EXPECT_NEAR(ImagePalette::relativeLuminance(BrandColor{0, 102 / 255.0, 204 / 255.0, 1}), 0.13862, 5e-5);
}

} // namespace
} // namespace orvane
