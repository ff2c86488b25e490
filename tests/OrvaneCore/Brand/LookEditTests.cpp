/*
 * These tests cover the path from a requested change to a valid preset. A `LookEdit` holds only
 * the fields that someone set; two edits can be merged, and `applied` lays the result over a
 * preset and returns a new one with its numbers in range. The clamping and the window switch of
 * the preset itself are tested first.
 */
#include "OrvaneCore/Brand/LookEdit.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(BrandPreset, SanitizingClampsNumbersOnly) {
    BrandPreset p = BrandPreset::named("Mine");
    p.padding = 45;
    p.cornerRadius = -3;
    p.shadow = 2;
    p.logoWidth = 2;
    p.logoOpacity = 1.5;
    // Two full turns are a finite number and stay as they are; the background comparison below
    // would fail if the angle were clamped or wrapped.
    p.background.angle = 720;
    BrandPreset s = p.sanitized();
    EXPECT_EQ(s.padding, 30);
    EXPECT_EQ(s.cornerRadius, 0);
    EXPECT_EQ(s.shadow, 1);
    EXPECT_EQ(s.logoWidth, 4);
    EXPECT_EQ(s.logoOpacity, 1);
    EXPECT_EQ(s.background, p.background);
    EXPECT_EQ(s.name, "Mine");
    EXPECT_NE(BrandPreset::named("Mine"), BrandPreset::named("Mine")); // ids differ
}

TEST(BrandPreset, WindowFrameSwitch) {
    BrandPreset p;
    p.window = BrandWindow::browser;
    p.setWindowFrame(true);
    EXPECT_EQ(p.window, BrandWindow::browser);
    // Switching off forgets which frame was there, so switching on again gives the macOS frame and
    // not the earlier browser. Switching on while a frame is present changes nothing.
    p.setWindowFrame(false);
    EXPECT_FALSE(p.windowFrame());
    p.setWindowFrame(true);
    EXPECT_EQ(p.window, BrandWindow::macOS);
}

TEST(LookEdit, MergingTakesTheArgumentsFieldsFirst) {
    LookEdit model;
    model.padding = 3;
    model.shadow = 1;
    // Both edits set a background, and the merged one must equal the argument's. The shadow is set
    // only in `model`, so it survives the merge.
    model.background = BrandBackground{};
    LookEdit parser;
    parser.padding = 14;
    BrandBackground paper;
    paper.kind = BrandBackground::Kind::solid;
    parser.background = paper;
    LookEdit merged = model.merging(parser);
    EXPECT_EQ(merged.padding, 14);
    EXPECT_EQ(merged.shadow, 1);
    EXPECT_EQ(merged.background, paper);
    EXPECT_TRUE(LookEdit{}.isEmpty());
    EXPECT_FALSE(merged.isEmpty());
}

// A softness alone would be invisible on a look without a shadow, so a shadow of 0 is raised to
// 0.5. The default look already has 0.6 and keeps it.
TEST(LookEdit, ApplyingClampsAndASoftnessGivesAShadowlessLookAShadow) {
    BrandPreset shadowless;
    shadowless.shadow = 0;
    LookEdit soft;
    soft.shadowSoftness = 0.9;
    BrandPreset softened = soft.applied(shadowless);
    EXPECT_EQ(softened.shadow, 0.5);
    EXPECT_EQ(softened.shadowSoftness, 0.9);
    EXPECT_EQ(soft.applied(BrandPreset{}).shadow, 0.6);

    LookEdit wide;
    // An edit may carry a number that is out of range. It is brought to 30 only when the edit is
    // applied.
    wide.padding = 45;
    wide.aspect = BrandAspect::story;
    BrandPreset applied = wide.applied(BrandPreset{});
    EXPECT_EQ(applied.padding, 30);
    EXPECT_EQ(applied.aspect, BrandAspect::story);
}

} // namespace
} // namespace orvane
