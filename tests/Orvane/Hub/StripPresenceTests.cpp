// The hub's side of the strip being out: the reveal decides, the strip window follows.
#include "HubFixture.h"

#include <algorithm>

using namespace orvane;
using namespace orvane::testing;

 // namespace

TEST(StripPresence, TheToggleBringsTheStripOutOnItsImagesWithTheKeyboardAndPutsItAwayAgain) {
    Hub h;
    auto& hub = h.started();
    EXPECT_FALSE(hub.isStripShown());
    hub.setStripMode(StripMode::clipboard);
    h.surface->calls.clear();
    hub.toggleStrip();
    EXPECT_TRUE(hub.isStripShown());
    EXPECT_EQ(hub.reveal().phase(), RevealController::Phase::summoned(false));
    const auto& calls = h.surface->calls;
    ASSERT_TRUE(called(calls, "show"));
    EXPECT_TRUE(called(calls, "key"));
    EXPECT_EQ(h.surface->mode, StripMode::images);
    // Readied on the screen first, then shown there.
    EXPECT_LT(std::find(calls.begin(), calls.end(), "prepare"), std::find(calls.begin(), calls.end(), "show"));

    // Hiding ends a search and gives the copied texts' side back to the images.
    hub.beginSearch(StripMode::clipboard);
    EXPECT_TRUE(hub.stripOverlay().isSearching());
    h.surface->calls.clear();
    hub.toggleStrip();
    EXPECT_FALSE(hub.isStripShown());
    EXPECT_TRUE(called(calls, "hide"));
    EXPECT_TRUE(called(calls, "no-key"));
    EXPECT_FALSE(hub.stripOverlay().isSearching());
    EXPECT_EQ(hub.stripOverlay().query(), "");
    EXPECT_EQ(h.surface->mode, StripMode::images);
}

TEST(StripPresence, ASearchBringsTheStripOutWithTheKeyboardInItsField) {
    Hub h;
    auto& hub = h.started();
    h.surface->calls.clear();
    hub.beginSearch(std::nullopt);
    EXPECT_TRUE(hub.isStripShown());
    EXPECT_TRUE(called(h.surface->calls, "show"));
    EXPECT_EQ(h.surface->calls.back(), "key");
    // A search on a strip already out does not put it away.
    hub.endSearch();
    hub.beginSearch(std::nullopt);
    EXPECT_TRUE(hub.isStripShown());
    // The controls' dismiss puts a shown strip away.
    hub.stripOverlay().onDismiss();
    EXPECT_FALSE(hub.isStripShown());
    hub.stripOverlay().onDismiss();
    EXPECT_FALSE(hub.isStripShown());
}

TEST(StripPresence, TheStripsEmptinessReachesTheRevealAndTheEmptyCard) {
    Hub h;
    auto& hub = h.started();
    EXPECT_TRUE(hub.reveal().isEmpty());
    EXPECT_TRUE(hub.stripOverlay().isEmpty());
    const auto lantern = hub.hangCapture(h.capture("one.png"));
    ASSERT_TRUE(lantern);
    const auto& calls = h.surface->calls;
    const std::string landed = "land " + lantern->id.description();
    ASSERT_TRUE(serveUntil([&] { return called(calls, landed); }));
    EXPECT_FALSE(hub.reveal().isEmpty());
    EXPECT_FALSE(hub.stripOverlay().isEmpty());
    // The new lantern is drawn first, then lands and lights up.
    const auto land = std::find(calls.begin(), calls.end(), landed);
    EXPECT_NE(std::find(calls.begin(), land, "reload"), land);
}
