/*
 * These tests pin down how a preset behaves as a value (cleaning, equality, hashing) and what the
 * list helpers do when they encode, look up, duplicate and name presets. Every test builds its own
 * data, mostly with `named`, which gives a fresh id on each call, so the tests share nothing but
 * two constants and can run in any order. The list helpers are checked through their return
 * values: an unknown id, a limit of zero or an empty list leads to an empty or unchanged result,
 * not to an error.
 */
#include "OrvaneCore/Brand/BrandPreset.h"
#include "OrvaneCore/Brand/BrandPresets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <unordered_set>

namespace orvane {
namespace {

// NaN is unequal even to itself, so a field that still held it could not pass any of the equality
// checks below.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

TEST(BrandPreset, SanitizingMapsNumbersThatAreNotFiniteToTheirDefaults) {
    // Clamping by comparison would let these through, and JSON cannot hold them.
    BrandPreset p = BrandPreset::named("Broken");
    p.padding = nan;
    p.cornerRadius = inf;
    p.shadow = -inf;
    p.shadowSoftness = nan;
    p.innerMargin = inf;
    p.logoOpacity = nan;
    p.logoWidth = -inf;
    p.background.angle = inf;
    p.background.endColor.green = nan;
    // The cleaned preset is a copy. `p` keeps its broken numbers, which the last check of this
    // test needs.
    const BrandPreset s = p.sanitized();
    const BrandPreset defaults;
    // The 7 here and the 135 for the angle are written out, so a change of those two defaults
    // fails this test, while the other fields simply follow whatever the defaults are.
    EXPECT_EQ(s.padding, 7);
    EXPECT_EQ(s.cornerRadius, defaults.cornerRadius);
    EXPECT_EQ(s.shadow, defaults.shadow);
    EXPECT_EQ(s.shadowSoftness, defaults.shadowSoftness);
    EXPECT_EQ(s.innerMargin, defaults.innerMargin);
    EXPECT_EQ(s.logoOpacity, defaults.logoOpacity);
    EXPECT_EQ(s.logoWidth, defaults.logoWidth);
    EXPECT_EQ(s.background.angle, 135);
    EXPECT_EQ(s.background.endColor, BrandColor::defaultEndColor);
    EXPECT_EQ(s.background.color, p.background.color);
    EXPECT_FALSE(BrandPresets::encode({s}).empty());
    // One number that is not finite makes the whole list encode to an empty result, so callers
    // have to sanitize before they encode.
    EXPECT_TRUE(BrandPresets::encode({p}).empty());
}

// Each entry changes exactly one field to a value other than its default, for example a padding of
// 8 where the default is 7. A new field of the preset needs its own entry here, or nothing notices
// when equality or the hash leaves it out.
TEST(BrandPreset, EveryFieldTakesPartInEqualityAndHashing) {
    const BrandPreset base = BrandPreset::named("Base");
    const std::hash<BrandPreset> hash;
    const std::function<void(BrandPreset&)> changes[] = {
        [](BrandPreset& p) { p.id = Uuid::random(); },
        [](BrandPreset& p) { p.name = "Other"; },
        [](BrandPreset& p) { p.background.kind = BrandBackground::Kind::mesh; },
        [](BrandPreset& p) { p.background.color.red = 0.5; },
        [](BrandPreset& p) { p.background.endColor.alpha = 0.5; },
        [](BrandPreset& p) { p.background.accentColor.blue = 0; },
        [](BrandPreset& p) { p.background.angle = 90; },
        [](BrandPreset& p) { p.background.imagePath = "/tmp/p.png"; },
        [](BrandPreset& p) { p.background.wallpaper = BrandWallpaper::sea; },
        [](BrandPreset& p) { p.background.seed = 2; },
        [](BrandPreset& p) { p.padding = 8; },
        [](BrandPreset& p) { p.cornerRadius = 2; },
        [](BrandPreset& p) { p.shadow = 0.7; },
        [](BrandPreset& p) { p.shadowSoftness = 0.7; },
        [](BrandPreset& p) { p.light = BrandAnchor::top; },
        [](BrandPreset& p) { p.window = BrandWindow::browser; },
        [](BrandPreset& p) { p.hairline = true; },
        [](BrandPreset& p) { p.texture = BrandTexture::grain; },
        [](BrandPreset& p) { p.aspect = BrandAspect::square; },
        [](BrandPreset& p) { p.placement = BrandAnchor::left; },
        [](BrandPreset& p) { p.autoBalance = true; },
        [](BrandPreset& p) { p.innerMargin = 1; },
        [](BrandPreset& p) { p.logoPath = "/tmp/l.png"; },
        [](BrandPreset& p) { p.logoCorner = BrandCorner::topLeft; },
        [](BrandPreset& p) { p.logoOpacity = 0.5; },
        [](BrandPreset& p) { p.logoWidth = 20; },
        [](BrandPreset& p) { p.watermark = "mine"; },
    };
    // The set starts with the hash of the base, so an insert fails when a change hashes like the
    // base or like any earlier change.
    std::unordered_set<std::size_t> hashes{hash(base)};
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        // A fresh copy each round keeps the changes from piling up, so a failure points at the one
        // entry whose index is printed.
        BrandPreset changed = base;
        changes[i](changed);
        EXPECT_NE(changed, base) << "change " << i;
        EXPECT_TRUE(hashes.insert(hash(changed)).second) << "change " << i;
    }
    // The copy keeps the id, so it is equal to the base, and unordered containers rely on equal
    // values having equal hashes.
    BrandPreset copy = base;
    EXPECT_EQ(hash(copy), hash(base));
}

TEST(BrandPresets, LookUpByIdWithinTheLimit) {
    std::vector<BrandPreset> presets;
    for (int i = 0; i < 7; ++i) presets.push_back(BrandPreset::named("P" + std::to_string(i)));
    const std::string seventh = presets[6].id.text();
    // The limit counts from the front of the list: index 6 is the seventh preset, out of reach
    // with a limit of 6 and found with 7.
    EXPECT_EQ(BrandPresets::preset(seventh, presets, 6), std::nullopt);
    EXPECT_EQ(BrandPresets::preset(seventh, presets, 7), presets[6]);
    // A limit larger than the list has to stop at the last preset instead of reading past the end.
    EXPECT_EQ(BrandPresets::preset(seventh, presets, 100), presets[6]);
    EXPECT_EQ(BrandPresets::preset(presets[0].id.text(), presets, 0), std::nullopt);
    // The id reads in either letter case; anything that is no UUID finds nothing.
    std::string lower = presets[1].id.text();
    // `std::tolower` is undefined for negative values, hence the step through `unsigned char`.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(BrandPresets::preset(lower, presets, 6), presets[1]);
    // "P1" is the name of a preset in the list, so this also shows that names do not work as ids.
    EXPECT_EQ(BrandPresets::preset("P1", presets, 6), std::nullopt);
}

TEST(BrandPresets, DuplicateInsertsAUniquelyNamedCopyAfterItsOriginal) {
    const std::vector<BrandPreset> presets = {BrandPreset::named("Launch"), BrandPreset::named("Blog"),
                                              BrandPreset::named("Blog Copy")};
    // The caller supplies the wording. Here "Blog" becomes "Blog Copy", which the third preset
    // already has, so the copy ends up as "Blog Copy 2".
    const auto copyNaming = [](const std::string& name) { return name + " Copy"; };
    const std::vector<BrandPreset> out = BrandPresets::duplicate(presets[1].id, presets, copyNaming);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0], presets[0]);
    EXPECT_EQ(out[1], presets[1]);
    EXPECT_EQ(out[3], presets[2]);
    EXPECT_NE(out[2].id, presets[1].id);
    EXPECT_EQ(out[2].name, "Blog Copy 2");
    // With id and name set back to the original's, a single comparison covers all the remaining
    // fields, including ones added later.
    BrandPreset sameLook = out[2];
    sameLook.id = presets[1].id;
    sameLook.name = presets[1].name;
    EXPECT_EQ(sameLook, presets[1]);

    EXPECT_EQ(BrandPresets::duplicate(Uuid::random(), presets, copyNaming), presets);
    EXPECT_TRUE(BrandPresets::duplicate(presets[0].id, {}, copyNaming).empty());
}

// Counting starts at 2 and goes on until a name is free: "launch" blocks "Launch", "Launch 2" is
// taken too, so 3 is the result. Only a whole name blocks, so "Launch Copy" does not. Case folding
// has to reach beyond ASCII for "Ảnh", and an empty name gets its number with the space still in
// front.
TEST(BrandPresets, UniqueNamesIgnoreLetterCase) {
    struct Case {
        std::string name;
        std::vector<std::string> existing;
        std::string expected;
    } cases[] = {
        {"Launch", {"launch", "Launch 2"}, "Launch 3"},
        {"Launch", {"Lunch", "Launch Copy"}, "Launch"},
        {"Ảnh", {"ảnh"}, "Ảnh 2"},
        {"", {""}, " 2"},
        {"Blog", {}, "Blog"},
    };
    for (const Case& c : cases) EXPECT_EQ(BrandPresets::uniqueName(c.name, c.existing), c.expected) << c.name;
}

} // namespace
} // namespace orvane
