/*
 * Checks that dark or strong ink passes unchanged, that pale near-greys yield no colour, that pale
 * colours are darkened with their alpha intact, and that a background stays only when it is both
 * light and visible.
 */
#include "OrvaneCore/Clipboard/InkCleaner.h"

#include <gtest/gtest.h>

using namespace orvane::InkCleaner;

namespace {
void expectColor(const std::optional<Color>& got, const Color& want) {
    // A failed ASSERT returns from this helper alone, before the empty optional would be
    // dereferenced.
    ASSERT_TRUE(got);
    EXPECT_NEAR(got->red, want.red, 1e-9);
    EXPECT_NEAR(got->green, want.green, 1e-9);
    EXPECT_NEAR(got->blue, want.blue, 1e-9);
    EXPECT_EQ(got->alpha, want.alpha);
}
} // namespace

TEST(InkCleaner, KeepsDarkInkDropsPaleGreyAndDarkensPaleColour) {
    for (const Color keep : {Color{0, 0, 0, 1}, Color{1, 0, 0, 1}, Color{0.5, 0.5, 0.5, 1}}) expectColor(clean(keep), keep);
    for (const Color drop : {Color{1, 1, 1, 1}, Color{0.8, 0.8, 0.8, 1}, Color{0.9, 0.9, 0.7, 1}}) EXPECT_FALSE(clean(drop));
    // One factor scales all three channels, which keeps the hue: 0.45 for yellow, but 0.5 for
    // cyan, whose luminance is lower to begin with.
    expectColor(clean({1, 1, 0, 1}), {0.45, 0.45, 0, 1});
    EXPECT_NEAR(relativeLuminance({0.45, 0.45, 0, 1}), 0.158, 0.001);
    expectColor(clean({0, 1, 1, 1}), {0, 0.5, 0.5, 1});
    expectColor(clean({0.5, 1, 0.5, 1}), {0.25, 0.5, 0.25, 1});
    expectColor(clean({1, 0.8, 0.2, 1}), {0.55, 0.44, 0.11, 1});
    expectColor(clean({0, 1, 1, 0.5}), {0, 0.5, 0.5, 0.5});
}

TEST(InkCleaner, KeepsOnlyVisibleLightBackgrounds) {
    EXPECT_TRUE(keepsBackground({1, 1, 0, 1}));
    EXPECT_FALSE(keepsBackground({0, 0, 0.5, 1}));
    EXPECT_FALSE(keepsBackground({1, 1, 1, 0.04}));
    EXPECT_TRUE(keepsBackground({0.75, 0.75, 0.75, 0.05}));
}
