/*
 * These tests check that suggested looks are reproducible: a seeded generator supplies the random
 * numbers, and `LookVariations` turns a look and a seed into either four different styles or four
 * close relatives of the look. The generator is tested first because the rest depends on its exact
 * sequence. The ready-made gradients and colours come last; the bold variation picks from that
 * gradient list by position.
 */
#include "OrvaneCore/Brand/LookVariations.h"
#include "OrvaneCore/Brand/StudioLooks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace orvane {
namespace {

// The state grows by this amount with every draw, so comparing the state with the seed tells how
// many draws were made.
constexpr std::uint64_t generatorStep = 0x9E3779B97F4A7C15ULL; // the generator's step

TEST(SeededGenerator, FollowsThePublishedSequence) {
    SeededGenerator g(0);
    EXPECT_EQ(g.next(), 0xE220A8397B1DCDAFULL);
    EXPECT_EQ(g.next(), 0x6E789E6AA1B965F4ULL);
    // The UUID uses the two numbers above with their lowest bytes first: 0xE220A8397B1DCDAF starts
    // the text as AFCD1D7B-39A8. Then the version and variant bits are set, which turns the byte
    // 20 into 40 and F4 into B4.
    EXPECT_EQ(SeededGenerator(0).uuid().text(), "AFCD1D7B-39A8-40E2-B465-B9A16A9E786E");
}

TEST(SeededGenerator, BoundedDrawsStayBelowTheBoundWithoutBias) {
    SeededGenerator one(5);
    EXPECT_EQ(one.nextBelow(1), 0u);
    EXPECT_EQ(one.state, 5 + generatorStep); // it still drew

    // Just above 2^63 about half of all draws fall in the biased low range and are drawn again.
    const std::uint64_t bound = (1ULL << 63) + 1;
    int redrawn = 0;
    for (std::uint64_t seed = 0; seed < 200; ++seed) {
        SeededGenerator g(seed);
        EXPECT_LT(g.nextBelow(bound), bound);
        // A state that is not exactly one step past the seed means that at least one draw was
        // rejected.
        if (g.state != seed + generatorStep) ++redrawn;
    }
    // About 100 of the 200 seeds should need another draw. The wide limits allow for chance but
    // still catch a generator that rejects none or nearly all.
    EXPECT_GT(redrawn, 60);
    EXPECT_LT(redrawn, 140);

    int counts[3] = {};
    SeededGenerator g(42);
    // The seed is fixed, so the counts are the same on every run, and the tolerance of 400 is
    // about five standard deviations.
    for (int i = 0; i < 30000; ++i) ++counts[g.nextBelow(3)];
    for (int count : counts) EXPECT_NEAR(count, 10000, 400);
}

TEST(SeededGenerator, ClosedRangeDraws) {
    SeededGenerator g(9);
    EXPECT_EQ(g.inClosedRange(2.5, 2.5), 2.5);
    // Both starting values lie inside the range, so only real draws near the two ends can carry
    // them past −1.9 and 1.9.
    double low = 1, high = 0;
    for (int i = 0; i < 2000; ++i) {
        const double v = g.inClosedRange(-2, 2);
        ASSERT_GE(v, -2);
        ASSERT_LE(v, 2);
        low = std::min(low, v);
        high = std::max(high, v);
    }
    EXPECT_LT(low, -1.9);
    EXPECT_GT(high, 1.9);
}

// Most fields set here differ from the defaults, so the tests can tell what a variation keeps from
// what it resets. Each call gives a new id.
BrandPreset launchLook() {
    BrandPreset p = BrandPreset::named("Launch");
    p.logoPath = "/tmp/logo.png";
    p.watermark = "maya.example";
    p.texture = BrandTexture::halftone;
    p.window = BrandWindow::browser;
    p.aspect = BrandAspect::story;
    p.light = BrandAnchor::topLeft;
    p.logoWidth = 20;
    return p;
}

TEST(LookVariations, TheSameSeedGivesTheSameFourLooks) {
    const std::vector<LookVariation> first = LookVariations::variations(launchLook(), 7);
    // The two input looks have different ids, yet the results must be equal, ids included. The new
    // ids therefore have to come from the seed and not from the input or from `Uuid::random`.
    EXPECT_EQ(LookVariations::variations(launchLook(), 7), first);
    const std::vector<LookVariation> other = LookVariations::variations(launchLook(), 8);
    // The loop below indexes four entries, so the test has to stop here if there are fewer.
    ASSERT_EQ(first.size(), 4u);
    const LookVariationKind kinds[] = {LookVariationKind::painted, LookVariationKind::matching, LookVariationKind::bold,
                                       LookVariationKind::paper};
    std::set<std::string> ids;
    for (std::size_t i = 0; i < 4; ++i) {
        const BrandPreset& look = first[i].preset;
        EXPECT_EQ(first[i].kind, kinds[i]);
        EXPECT_NE(first[i], other[i]);
        EXPECT_EQ(first[i].id(), std::string(toRaw(kinds[i])) + "-" + look.id.text());
        ids.insert(first[i].id());
        // Name, logo, watermark and light direction are cleared, while window, aspect and logo
        // width are carried over from the look.
        EXPECT_EQ(look.name, "");
        EXPECT_EQ(look.logoPath, std::nullopt);
        EXPECT_EQ(look.watermark, "");
        EXPECT_EQ(look.light, BrandAnchor::center);
        EXPECT_EQ(look.window, BrandWindow::browser);
        EXPECT_EQ(look.aspect, BrandAspect::story);
        EXPECT_EQ(look.logoWidth, 20);
        // Sanitizing must change nothing, which shows that the drawn numbers are already in range.
        EXPECT_EQ(look, look.sanitized());
    }
    EXPECT_EQ(ids.size(), 4u);

    const BrandPreset& painted = first[0].preset;
    EXPECT_EQ(painted.background.kind, BrandBackground::Kind::wallpaper);
    EXPECT_GE(painted.padding, 8);
    EXPECT_LE(painted.padding, 12);
    EXPECT_GE(painted.cornerRadius, 1.4);
    EXPECT_LE(painted.cornerRadius, 2.4);
    EXPECT_EQ(first[1].preset.background.kind, BrandBackground::Kind::matching);
    EXPECT_TRUE(first[1].preset.hairline);
    const BrandBackground bold = first[2].preset.background;
    const auto& gradients = StudioLooks::gradients();
    // The bold background is one of the gradients at index 6 to 9 with an angle of its own. The
    // lambda takes its gradient by value so that it can overwrite the angle and compare the rest
    // without touching the shared list.
    EXPECT_TRUE(std::any_of(gradients.begin() + 6, gradients.begin() + 10, [&](BrandBackground g) {
        g.angle = bold.angle;
        return g == bold;
    }));
    EXPECT_TRUE(bold.angle == 45 || bold.angle == 135 || bold.angle == 225 || bold.angle == 315) << bold.angle;
    EXPECT_GE(first[2].preset.shadow, 0.85);
    // Paper turns a halftone look into grain with an outline.
    const BrandPreset& paper = first[3].preset;
    EXPECT_EQ(paper.texture, BrandTexture::grain);
    EXPECT_TRUE(paper.hairline);
    EXPECT_EQ(paper.background.kind, BrandBackground::Kind::solid);
    EXPECT_EQ(paper.background.color, StudioLooks::paper);
    EXPECT_EQ(paper.shadow, 0.35);
}

TEST(LookVariations, NudgedLooksStayCloseAndInRange) {
    BrandPreset look = launchLook();
    // Padding and angle start close to the ends of their ranges, so that small changes really hit
    // the lower limit and the wrap at 360.
    look.padding = 1;
    look.background.angle = 350;
    const std::vector<BrandPreset> near = LookVariations::iterations(look, 3);
    EXPECT_EQ(LookVariations::iterations(look, 3), near);
    ASSERT_EQ(near.size(), 4u);
    bool reachedZero = false;
    for (std::uint64_t seed = 0; seed < 20; ++seed)
        for (const BrandPreset& p : LookVariations::iterations(look, seed)) {
            // The padding moves by at most 2 either way. From 1 that would reach −1, which is cut
            // to 0, while the upper end is 3.
            EXPECT_GE(p.padding, 0);
            EXPECT_LE(p.padding, 3);
            reachedZero = reachedZero || p.padding == 0;
            // Adding a change and subtracting the radius again can round slightly above 0.6, hence
            // the tiny allowance.
            EXPECT_LE(std::abs(p.cornerRadius - look.cornerRadius), 0.6 + 1e-12);
            // This look has a gradient, so accent colour and seed must stay. On a mesh, tested
            // below, both change.
            EXPECT_EQ(p.background.accentColor, look.background.accentColor);
            EXPECT_EQ(p.background.seed, look.background.seed);
            // 350 turned by up to 30 either way wraps past 360 to a small angle.
            EXPECT_TRUE((p.background.angle >= 320 && p.background.angle < 360) ||
                        (p.background.angle >= 0 && p.background.angle <= 20))
                << p.background.angle;
            // Unlike the four styles, a nudged look keeps its logo; only the name is cleared.
            EXPECT_EQ(p.logoPath, look.logoPath);
            EXPECT_EQ(p.name, "");
        }
    EXPECT_TRUE(reachedZero); // a change below −1 takes a padding of 1 to 0

    EXPECT_DOUBLE_EQ(LookVariations::turnedAngle(350, 20), 10);
    // The remainder keeps its sign: 350 + 20 = 370 becomes 10, but 5 − 20 stays −15 and is not
    // turned into 345.
    EXPECT_DOUBLE_EQ(LookVariations::turnedAngle(5, -20), -15);

    BrandPreset meshy = launchLook();
    meshy.background.kind = BrandBackground::Kind::mesh;
    const BrandPreset mesh = LookVariations::iterations(meshy, 1)[0];
    EXPECT_NE(mesh.background.seed, meshy.background.seed);
    EXPECT_NE(mesh.background.accentColor, meshy.background.accentColor);
    BrandPreset pictured = launchLook();
    pictured.background.kind = BrandBackground::Kind::image;
    // A picture background comes back untouched, its angle included.
    EXPECT_EQ(LookVariations::iterations(pictured, 1)[0].background, pictured.background);
}

TEST(StudioLooks, Swatches) {
    const auto& gradients = StudioLooks::gradients();
    ASSERT_EQ(gradients.size(), 12u);
    // The last gradient is the default background itself, so changing one without the other fails
    // here.
    EXPECT_EQ(gradients.back(), BrandBackground{});
    EXPECT_EQ(gradients.front().color, *BrandColor::fromHex("#A1C4FD"));
    EXPECT_EQ(gradients.front().endColor, *BrandColor::fromHex("#C2E9FB"));
    EXPECT_EQ(gradients.front().angle, 120);
    EXPECT_EQ(gradients[2].angle, 90);
    // With kind, accent and seed the same throughout, two entries can differ only in the fields
    // not checked here, such as colours and angle.
    for (const BrandBackground& g : gradients) {
        EXPECT_EQ(g.kind, BrandBackground::Kind::gradient);
        EXPECT_EQ(g.accentColor, BrandColor::defaultAccentColor);
        EXPECT_EQ(g.seed, 1u);
    }
    ASSERT_EQ(StudioLooks::colors().size(), 8u);
    EXPECT_EQ(StudioLooks::colors().front(), StudioLooks::paper);
    EXPECT_EQ(StudioLooks::colors().back(), BrandColor::defaultEndColor);
}

} // namespace
} // namespace orvane
