/*
 * Checks the parts of a lantern's look that need no drawing: the aspect ratio of its picture, its
 * highlight during a search, and what a veil does to its extra action and veil picture.
 */
#include "OrvaneCore/Layers/LanternVisual.h"

#include <gtest/gtest.h>

#include <string>

using namespace orvane;

// Pictures stand in as their names: the core never looks inside them.
using Visual = BasicLanternVisual<std::string>;

TEST(LanternVisual, AspectOnlyForPicturesWithASize) {
    EXPECT_EQ(lanternAspect(LanternKind::image, 300, 100), 3.0);
    EXPECT_EQ(lanternAspect(LanternKind::video, 1080, 1920), 0.5625);
    EXPECT_EQ(lanternAspect(LanternKind::file, 300, 100), std::nullopt);
    EXPECT_EQ(lanternAspect(LanternKind::image, 0, 0), std::nullopt);
    EXPECT_EQ(lanternAspect(LanternKind::image, 300, 0), std::nullopt);
    // Dividing -3 by -1 would give a plausible 3, so the sides themselves have to be checked, not
    // the quotient.
    EXPECT_EQ(lanternAspect(LanternKind::image, -3, -1), std::nullopt);
}

TEST(LanternVisual, HighlightFollowsTheSearch) {
    const LanternID a = LanternID::make(), b = LanternID::make();
    EXPECT_EQ(lanternHighlight(a, std::nullopt), LanternHighlight::none);
    EXPECT_EQ(lanternHighlight(a, std::unordered_set<LanternID>{a}), LanternHighlight::match);
    EXPECT_EQ(lanternHighlight(b, std::unordered_set<LanternID>{a}), LanternHighlight::miss);
    // An empty set is a search that found nothing, unlike nullopt, which means no search is on.
    EXPECT_EQ(lanternHighlight(a, std::unordered_set<LanternID>{}), LanternHighlight::miss) << "a search with no match";
}

TEST(LanternVisual, ASealedVeilClearsTheExtraAction) {
    Visual visual;
    visual.extraAction = "Copy Code";
    visual.applyVeil(VeilLevel::veiled, "blurred");
    EXPECT_EQ(visual.extraAction, "Copy Code");
    EXPECT_EQ(visual.veilImage, "blurred");
    // Sealing also replaces the earlier veil picture with the nullopt passed in, so "blurred" does
    // not linger.
    visual.applyVeil(VeilLevel::sealed, std::nullopt);
    EXPECT_EQ(visual.veil, VeilLevel::sealed);
    EXPECT_EQ(visual.extraAction, std::nullopt);
    EXPECT_EQ(visual.veilImage, std::nullopt);
}
