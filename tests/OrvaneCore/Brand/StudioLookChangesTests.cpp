/*
 * The tests apply the background choices of the studio to a look and check which parts of the old
 * background survive. Each function of `StudioLookChanges` used here, apart from the seed and base
 * colour helpers, returns a change that is then called on a preset and edits it in place. The
 * starting look has its own value in every background field, so a kept field and a reset one
 * cannot be confused.
 */
#include "OrvaneCore/Brand/StudioLookChanges.h"

#include <gtest/gtest.h>

#include <set>

namespace orvane {
namespace {

// A look on a gradient of two own colours with seed 99, so every kept or reset field shows.
BrandPreset lookWithOwnBackground(BrandBackground::Kind kind = BrandBackground::Kind::gradient) {
    BrandPreset look = BrandPreset::named("Own");
    look.background.kind = kind;
    look.background.color = *BrandColor::fromHex("#112233");
    look.background.endColor = *BrandColor::fromHex("#445566");
    look.background.accentColor = *BrandColor::fromHex("#778899");
    look.background.angle = 40;
    look.background.imagePath = "/tmp/old.png";
    look.background.wallpaper = BrandWallpaper::mist;
    look.background.seed = 99;
    return look;
}

// The look is taken by value, so the change edits a private copy, and the default argument builds
// a fresh one for each call. Only the background is returned, so effects on other fields are not
// seen here.
BrandBackground changed(const StudioLookChanges::Change& change, BrandPreset look = lookWithOwnBackground()) {
    change(look);
    return look.background;
}

// What survives differs by choice: a picture keeps the first colour but resets the seed to 1,
// matching colours and landscapes keep the seed 99 but replace the colour, and soft blobs keep
// both gradient colours. A plain colour keeps none of these.
TEST(StudioLookChanges, BackgroundChoicesKeepOrResetWhatTheySay) {
    using Kind = BrandBackground::Kind;
    const BrandColor own = *BrandColor::fromHex("#112233"), ownEnd = *BrandColor::fromHex("#445566");
    const BrandColor red = *BrandColor::fromHex("#FF0000");
    struct Case {
        const char* name;
        BrandBackground got;
        Kind kind;
        BrandColor color, endColor, accentColor;
        std::optional<std::string> imagePath;
        BrandWallpaper wallpaper;
        // Coming from a gradient, soft blobs start with the seed 7, and the 5 passed in is not
        // used. It counts only when the look is on soft blobs already, as checked after the loop.
        std::uint64_t seed;
    } cases[] = {
        {"picture", changed(StudioLookChanges::usePicture("/p/sea.jpg")), Kind::image, own,
         BrandColor::defaultEndColor, BrandColor::defaultAccentColor, "/p/sea.jpg", BrandWallpaper::dunes, 1},
        {"matching", changed(StudioLookChanges::matchingColors()), Kind::matching, *BrandColor::fromHex("#272B5C"),
         BrandColor::defaultEndColor, BrandColor::defaultAccentColor, std::nullopt, BrandWallpaper::dunes, 99},
        {"blobs", changed(StudioLookChanges::softBlobs(5)), Kind::mesh, own, ownEnd, *BrandColor::fromHex("#E5DDF7"),
         std::nullopt, BrandWallpaper::dunes, 7},
        {"landscape", changed(StudioLookChanges::paintedLandscape(BrandWallpaper::sea)), Kind::wallpaper,
         StudioLookChanges::baseColor(), BrandColor::defaultEndColor, BrandColor::defaultAccentColor, std::nullopt,
         BrandWallpaper::sea, 99},
        {"plain", changed(StudioLookChanges::plainColor(red)), Kind::solid, red, BrandColor::defaultEndColor,
         BrandColor::defaultAccentColor, std::nullopt, BrandWallpaper::dunes, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got.kind, c.kind) << c.name;
        EXPECT_EQ(c.got.color, c.color) << c.name;
        EXPECT_EQ(c.got.endColor, c.endColor) << c.name;
        EXPECT_EQ(c.got.accentColor, c.accentColor) << c.name;
        // The look's own angle of 40 is dropped by all five choices, so the table needs no column
        // for it.
        EXPECT_EQ(c.got.angle, 135) << c.name;
        EXPECT_EQ(c.got.imagePath, c.imagePath) << c.name;
        EXPECT_EQ(c.got.wallpaper, c.wallpaper) << c.name;
        EXPECT_EQ(c.got.seed, c.seed) << c.name;
    }
    // On soft blobs already, and for Shuffle, only the seed changes.
    BrandBackground blobs = lookWithOwnBackground(Kind::mesh).background;
    blobs.seed = 5;
    EXPECT_EQ(changed(StudioLookChanges::softBlobs(5), lookWithOwnBackground(Kind::mesh)), blobs);
    BrandBackground shuffled = lookWithOwnBackground().background;
    shuffled.seed = 12;
    // Shuffling keeps even the old picture path and the angle of 40, since the expected value is
    // the full starting background with another seed.
    EXPECT_EQ(changed(StudioLookChanges::shuffle(12)), shuffled);
    // A ready-made background replaces the old one as a whole, so nothing of the look's colours,
    // path or seed may remain.
    BrandBackground readyMade;
    readyMade.kind = Kind::solid;
    EXPECT_EQ(changed(StudioLookChanges::readyMade(readyMade)), readyMade);
}

TEST(StudioLookChanges, RandomSeedsAreNeverZeroAndDiffer) {
    // A set drops duplicates, so a size of 64 proves that all draws differ. With seeds spread over
    // 64 bits, a chance repeat among so few is practically impossible.
    std::set<std::uint64_t> seeds;
    for (int i = 0; i < 64; ++i) seeds.insert(StudioLookChanges::randomSeed());
    EXPECT_EQ(seeds.size(), 64u);
    EXPECT_FALSE(seeds.contains(0));
}

} // namespace
} // namespace orvane
