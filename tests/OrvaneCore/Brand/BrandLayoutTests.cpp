/*
 * Checks the geometry of a branded picture: from a look, the content's size and an optional logo
 * size, BrandLayout works out the canvas, the window and its title bar, the logo, the watermark
 * and the output size in pixels. Coordinates start at the bottom left with y growing upwards, so a
 * title bar has a larger y than the image. A table compares whole rectangles first; later tests
 * take shadow, font, gradient and fill one at a time, and the last holds a very tall capture
 * against the size limits.
 */
#include "OrvaneCore/Brand/BrandLayout.h"

#include "OrvaneCore/Brand/BrandAspect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace orvane {
namespace {

struct Expected {
    Size canvas;
    Size output;
    Rect window;
    std::optional<Rect> titleBar;
    std::optional<Rect> logo;
    std::optional<Rect> watermark;
};

// The worked examples, each on the default look with one or two changes.
TEST(BrandLayout, WorkedExamples) {
    // The default margin is 7 % of the content's longer side: 1000 gives 70, so the canvas is 1000
    // + 140 by 600 + 140. An aspect then extends the canvas: xPost takes 740 * 16 / 9 = 1315.6,
    // rounded up to 1316, and the window sits at (1316 - 1000) / 2 = 158. A bottom logo narrows
    // the watermark on both sides: its right end is 981 - 22 = 959 and its left 1140 - 959 = 181.
    struct Case {
        const char* what;
        Size content;
        std::function<void(BrandPreset&)> look;
        std::optional<Size> logoSize;
        Expected expected;
    } cases[] = {
        {"default", {1000, 600}, [](BrandPreset&) {}, std::nullopt,
         {{1140, 740}, {1140, 740}, {70, 70, 1000, 600}, std::nullopt, std::nullopt, Rect{22, 23, 1096, 25}}},
        {"macOS", {1000, 600}, [](BrandPreset& p) { p.window = BrandWindow::macOS; }, std::nullopt,
         {{1140, 768}, {1140, 768}, {70, 70, 1000, 628}, Rect{70, 670, 1000, 28}, std::nullopt, Rect{23, 23, 1094, 25}}},
        {"browser", {1000, 600}, [](BrandPreset& p) { p.window = BrandWindow::browser; }, std::nullopt,
         {{1140, 780}, {1140, 780}, {70, 70, 1000, 640}, Rect{70, 670, 1000, 40}, std::nullopt, Rect{23, 22, 1094, 27}}},
        {"square", {1000, 600}, [](BrandPreset& p) { p.aspect = BrandAspect::square; }, std::nullopt,
         {{1140, 1140}, {1140, 1140}, {70, 270, 1000, 600}, std::nullopt, std::nullopt, Rect{34, 215, 1072, 38}}},
        {"xPost", {1000, 600}, [](BrandPreset& p) { p.aspect = BrandAspect::xPost; }, std::nullopt,
         {{1316, 740}, {1600, 900}, {158, 70, 1000, 600}, std::nullopt, std::nullopt, Rect{22, 23, 1272, 25}}},
        {"logo bottomRight", {1000, 600}, [](BrandPreset&) {}, Size{200, 100},
         {{1140, 740}, {1140, 740}, {70, 70, 1000, 600}, std::nullopt, Rect{981, 22, 137, 69}, Rect{181, 23, 778, 25}}},
        {"logo topLeft, macOS", {1000, 600},
         [](BrandPreset& p) {
             p.logoCorner = BrandCorner::topLeft;
             p.window = BrandWindow::macOS;
         },
         Size{200, 100},
         {{1140, 768}, {1140, 768}, {70, 70, 1000, 628}, Rect{70, 670, 1000, 28}, Rect{23, 676, 137, 69},
          Rect{23, 23, 1094, 25}}},
        {"400 x 300", {400, 300}, [](BrandPreset&) {}, std::nullopt,
         {{456, 356}, {456, 356}, {28, 28, 400, 300}, std::nullopt, std::nullopt, Rect{11, 7, 434, 15}}},
        {"story topLeft", {2000, 1000},
         [](BrandPreset& p) {
             p.aspect = BrandAspect::story;
             p.placement = BrandAnchor::topLeft;
         },
         std::nullopt,
         {{2280, 4054}, {2280, 4054}, {140, 2914, 2000, 1000}, std::nullopt, std::nullopt, Rect{68, 2803, 2144, 77}}},
        // Content without area counts as one pixel; no room is left for a watermark beside the margins.
        {"0 x 0", {0, 0}, [](BrandPreset&) {}, std::nullopt,
         {{1, 1}, {1, 1}, {0, 0, 1, 1}, std::nullopt, std::nullopt, std::nullopt}},
        {"zero-width logo", {1000, 600}, [](BrandPreset&) {}, Size{0, 100},
         {{1140, 740}, {1140, 740}, {70, 70, 1000, 600}, std::nullopt, std::nullopt, Rect{22, 23, 1096, 25}}},
    };
    for (const Case& c : cases) {
        BrandPreset look = BrandPreset::named("");
        look.watermark = "maya.example";
        c.look(look);
        const BrandLayout layout(look, c.content, c.logoSize);
        EXPECT_EQ(layout.canvas, c.expected.canvas) << c.what;
        EXPECT_EQ(layout.output, c.expected.output) << c.what;
        EXPECT_EQ(layout.window, c.expected.window) << c.what;
        // The image shares the window's lower left corner, since a title bar adds height only
        // above it.
        EXPECT_EQ(layout.image, (Rect{c.expected.window.x, c.expected.window.y, std::max(c.content.width, 1.0),
                                      std::max(c.content.height, 1.0)}))
            << c.what;
        EXPECT_EQ(layout.titleBar, c.expected.titleBar) << c.what;
        EXPECT_EQ(layout.windowStyle, c.expected.titleBar ? look.window : BrandWindow::none) << c.what;
        EXPECT_EQ(layout.logo, c.expected.logo) << c.what;
        EXPECT_EQ(layout.watermark, c.expected.watermark) << c.what;
    }
}

TEST(BrandLayout, CornersShadowMarginAndFontOfTheDefaultLook) {
    BrandPreset look = BrandPreset::named("");
    const BrandLayout layout(look, {1000, 600});
    EXPECT_EQ(layout.cornerRadius, 10); // 9.6
    ASSERT_TRUE(layout.shadow);
    EXPECT_DOUBLE_EQ(layout.shadow->offset.width, 0);
    EXPECT_DOUBLE_EQ(layout.shadow->offset.height, -7.2);
    EXPECT_DOUBLE_EQ(layout.shadow->blur, 27);
    EXPECT_DOUBLE_EQ(layout.shadow->opacity, 0.3);
    EXPECT_EQ(layout.watermarkFontSize, 18); // 17.76
    EXPECT_EQ(layout.watermark, std::nullopt);

    look.watermark = " \n\t ";
    EXPECT_EQ(BrandLayout(look, {1000, 600}).watermark, std::nullopt);
    // The size follows the canvas's shorter side down to a smallest value: 2.4 % of 740 is 17.76,
    // but of 356 only 8.5, so 11 is used.
    EXPECT_EQ(BrandLayout(look, {400, 300}).watermarkFontSize, 11);
    EXPECT_EQ(BrandLayout(look, {0, 0}).watermarkFontSize, 11);

    look.shadow = 0;
    EXPECT_EQ(BrandLayout(look, {1000, 600}).shadow, std::nullopt);
    look.shadow = 0.6;
    look.light = BrandAnchor::topLeft;
    const auto fromTopLeft = BrandLayout(look, {1000, 600}).shadow;
    ASSERT_TRUE(fromTopLeft);
    // The shadow moves away from the light, so light from the top left pushes it right and, with y
    // growing upwards, to a negative height.
    EXPECT_DOUBLE_EQ(fromTopLeft->offset.width, 12);
    EXPECT_DOUBLE_EQ(fromTopLeft->offset.height, -12);
    // Strength is capped and softness held before use.
    EXPECT_EQ(BrandLayout::shadowFor(BrandAnchor::right, 3, -1, 100), BrandLayout::shadowFor(BrandAnchor::right, 1, 0, 100));
    EXPECT_EQ(BrandLayout::shadowFor(BrandAnchor::right, -0.1, 0.5, 100), std::nullopt);
}

TEST(BrandLayout, AddressBarGradientLineAndAspectFill) {
    BrandLayout browser;
    browser.windowStyle = BrandWindow::browser;
    browser.titleBar = Rect{70, 600, 1000, 40};
    // The field is centred in the bar: 70 + (1000 - 460) / 2 = 340 and 600 + (40 - 22) / 2 = 609.
    EXPECT_EQ(browser.addressBar(), (Rect{340, 609, 460, 22}));
    browser.windowStyle = BrandWindow::macOS;
    EXPECT_EQ(browser.addressBar(), std::nullopt);
    BrandPreset look = BrandPreset::named("");
    look.window = BrandWindow::browser;
    EXPECT_EQ(BrandLayout(look, {1000, 600}).addressBar(), (Rect{340, 679, 460, 22}));

    const auto [start0, end0] = BrandLayout::gradientLine(0, {200, 100});
    EXPECT_DOUBLE_EQ(start0.x, 0);
    EXPECT_DOUBLE_EQ(end0.x, 200);
    EXPECT_DOUBLE_EQ(start0.y, 50);
    const auto [start, end] = BrandLayout::gradientLine(135, {200, 100});
    // From the bottom right to the top left, as long as the rectangle's extent that way.
    const double half = (200 + 100) * std::numbers::sqrt2 / 4;
    // half is about 106.07, so each coordinate shifts by 75 and the line runs from (175, -25) to
    // (25, 125). It reaches beyond the rectangle so that the two corners it points at fall exactly
    // on its ends.
    EXPECT_NEAR(start.x, 100 + half * std::numbers::sqrt2 / 2, 1e-9);
    EXPECT_NEAR(start.y, 50 - half * std::numbers::sqrt2 / 2, 1e-9);
    EXPECT_NEAR(end.x, 100 - half * std::numbers::sqrt2 / 2, 1e-9);
    EXPECT_NEAR(end.y, 50 + half * std::numbers::sqrt2 / 2, 1e-9);

    // Scaled by the larger of 200 / 100 and 200 / 50, which is 4, to 400 by 200; the overhang of
    // 200 is split evenly. A picture without width cannot be scaled this way and yields the whole
    // target.
    EXPECT_EQ(BrandLayout::aspectFill({100, 50}, {200, 200}), (Rect{-100, 0, 400, 200}));
    EXPECT_EQ(BrandLayout::aspectFill({0, 50}, {200, 200}), (Rect{0, 0, 200, 200}));
}

// A 1920 × 30000 scrolling capture in every aspect: the picture stays within 16,384 pixels a side
// and 100 megapixels, shrunk as a whole so the canvas keeps its proportions; a fixed pixel size and
// a capture of ordinary size are left as they are.
TEST(BrandLayout, ALongCaptureInEveryAspectMakesAPictureWithinTheBound) {
    for (const auto& [aspect, raw] : RawCases<BrandAspect>::cases) {
        BrandPreset look = BrandPreset::named("");
        look.aspect = aspect;
        const BrandLayout layout(look, {1920, 30000});
        const Size out = layout.output, canvas = layout.canvas;
        EXPECT_LE(std::max(out.width, out.height), BrandLayout::longestOutputSide) << raw;
        EXPECT_LE(out.width * out.height, BrandLayout::mostOutputPixels) << raw;
        EXPECT_EQ(out.width, std::floor(out.width)) << raw;
        EXPECT_EQ(out.height, std::floor(out.height)) << raw;
        // Aspects with a fixed pixel size keep it however tall the capture is, so the checks of
        // proportion and reduction below do not apply to them.
        if (const auto fixed = aspectPixelSize(aspect)) {
            EXPECT_EQ(out, *fixed) << raw;
            EXPECT_FALSE(layout.outputReduced) << raw;
            continue;
        }
        EXPECT_TRUE(layout.outputReduced) << raw;
        // Whole pixels cost at most one on either side.
        const double ratio = canvas.width / canvas.height;
        // A width off by one pixel shifts the quotient by 1 / height, and a height off by one by
        // about ratio / height; the tolerance is their sum.
        EXPECT_NEAR(out.width / out.height, ratio, (ratio + 1) / out.height) << raw;
        EXPECT_TRUE(std::max(out.width, out.height) >= BrandLayout::longestOutputSide - 1 ||
                    out.width * out.height >= 0.999 * BrandLayout::mostOutputPixels)
            << raw << ": no smaller than the bound needs";
    }
    BrandPreset square = BrandPreset::named("");
    square.aspect = BrandAspect::square;
    const BrandLayout made(square, {1920, 30000});
    // 30000 + 2 * 2100 = 34200. Scaling to 16384 a side would still leave some 268 megapixels, so
    // the area limit decides and gives 10000.
    EXPECT_EQ(made.canvas, (Size{34200, 34200}));
    EXPECT_EQ(made.output, (Size{10000, 10000})) << "100 megapixels";
    BrandPreset natural = BrandPreset::named("");
    const BrandLayout tall(natural, {1920, 30000});
    // The canvas is 6120 by 34200; cut to 16384 high it is about 2932 wide, some 48 megapixels, so
    // here the side limit decides.
    EXPECT_EQ(tall.output.height, 16384) << "the long side";
    // A side of roughly 5837 pixels makes some 34 megapixels, under both limits, so nothing is
    // scaled.
    const BrandLayout ordinary(square, {5120, 2880});
    EXPECT_EQ(ordinary.output, ordinary.canvas);
    EXPECT_FALSE(ordinary.outputReduced);
}

} // namespace
} // namespace orvane
