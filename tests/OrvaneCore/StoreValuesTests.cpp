/*
 * Pins down the small rules and value types the lantern store builds on: choosing a strip for a
 * capture, working out how many lanterns fit, deciding whether a path lies below an owned folder,
 * and comparing change and error values. The first three run as tables of inputs and expected
 * results without a store behind them. The last test covers equality, hashing and raw names.
 */
#include "OrvaneCore/CapacityPolicy.h"
#include "OrvaneCore/LanternStoreError.h"
#include "OrvaneCore/Model/PinnedPlacement.h"
#include "OrvaneCore/Model/StripChange.h"
#include "OrvaneCore/OwnedDirectories.h"
#include "OrvaneCore/StripRouter.h"

#include <gtest/gtest.h>

using namespace orvane;

TEST(StripRouter, FirstStripNamingTheAppWinsElseTheFallback) {
    // Both strips name "x", so only the order can decide that case. Names match exactly, which is
    // why "X" falls through to the fallback.
    std::vector<Strip> strips{{"A", "A", 0, {"x"}, std::nullopt}, {"B", "B", 1, {"x", "y"}, std::nullopt}};
    struct Case {
        std::optional<std::string> app;
        StripID expected;
    };
    const Case cases[] = {{"x", "A"}, {"y", "B"}, {"z", "fallback"}, {std::nullopt, "fallback"}, {"X", "fallback"}};
    for (const auto& c : cases)
        EXPECT_EQ(StripRouter::route(c.app, strips, "fallback"), c.expected) << c.app.value_or("<none>");
    EXPECT_EQ(StripRouter::route("x", {}, StripID::main()), StripID::main());
}

TEST(CapacityPolicy, FitsTheScreenWithinThreeToTwelve) {
    struct Case {
        double screen, lantern;
        std::int64_t expected;
    };
    // The results fit 200 being taken off the screen first: 1000 leaves 800, room for 8 lanterns
    // of 100. 250 leaves room for none and is raised to 3, while 3000 would hold 28 and is cut to
    // 12. A zero or negative width gives 3 instead of being divided by.
    const Case cases[] = {{1000, 100, 8}, {250, 100, 3}, {3000, 100, 12}, {1000, 0, 3}, {100, 100, 3}, {1000, -5, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(CapacityPolicy::fitScreenCapacity(c.screen, c.lantern), c.expected) << c.screen << " " << c.lantern;
}

TEST(CapacityPolicy, CountsLanternsOfTheirOwnWidthsUntilTheNextWouldNotFit) {
    struct Case {
        std::vector<double> widths;
        double screen, fallback;
        std::int64_t expected;
    };
    // Widths are added up in order against the same reduced screen. An empty list falls back to
    // the uniform width, and a width of zero or less ends the count there, so {10, 10, 10, 10, -1}
    // gives 4.
    const Case cases[] = {
        {std::vector<double>(10, 100), 1000, 100, 8}, // the eighth ends exactly at 800 and still fits
        {std::vector<double>(10, 100), 999, 100, 7},
        {{}, 1000, 100, 8},
        {{300, 300, 300}, 1000, 100, 3}, // only two fit, but never fewer than three
        {{10, 10, 10, 0, 10}, 5000, 10, 3},
        {{10, 10, 10, 10, -1}, 5000, 10, 4},
        {{0, 100}, 5000, 100, 3},
        {std::vector<double>(20, 10), 5000, 10, 12},
    };
    for (const auto& c : cases) EXPECT_EQ(CapacityPolicy::capacityFitting(c.widths, c.screen, c.fallback), c.expected);
}

TEST(CapacityPolicy, FixedCapacitiesAreAtLeastOne) {
    for (auto [n, expected] : {std::pair<std::int64_t, std::int64_t>{0, 1}, {-5, 1}, {1, 1}, {500, 500}}) {
        EXPECT_EQ(CapacityPolicy::capacity(CapacitySetting::fixed(n), 1000, 100), expected);
        EXPECT_EQ(CapacityPolicy::capacity(CapacitySetting::fixed(n), {}, 1000, 100), expected);
    }
    EXPECT_EQ(CapacityPolicy::capacity(CapacitySetting::fitScreen(), 1000, 100), 8);
    // 1400 less 200 leaves 1200, exactly four lanterns of 300. Fixed capacities skip the limit of
    // twelve, so 500 stays 500.
    EXPECT_EQ(CapacityPolicy::capacity(CapacitySetting::fitScreen(), {300, 300, 300, 300}, 1400, 100), 4);
    EXPECT_EQ(CapacitySetting::fixedChoices(), (std::vector<std::int64_t>{25, 50, 100}));
    EXPECT_NE(CapacitySetting::fitScreen(), CapacitySetting::fixed(0));
}

TEST(OwnedDirectories, ContainsFilesBelowTheFoldersOnly) {
    OwnedDirectories owned({"/Users/u/Caps"});
    EXPECT_EQ(owned, OwnedDirectories({"/Users/u/Caps/"}));
    for (const char* inside : {"/Users/u/Caps/a.png", "/Users/u/Caps/sub/b.png", "/Users/u/Caps/./c.png",
                               "/Users/u/Other/../Caps/d.png"})
        EXPECT_TRUE(owned.contains(inside)) << inside;
    // Matching goes by whole path components after "." and ".." are resolved, so Caps2 is no match
    // for Caps, and the folder is not inside itself.
    for (const char* outside : {"/Users/u/Caps2/a.png", "/Users/u/Caps", "/Users/u/Caps/", "/Users/u/Caps/../x.png"})
        EXPECT_FALSE(owned.contains(outside)) << outside;
    EXPECT_FALSE(OwnedDirectories(std::vector<std::filesystem::path>{}).contains("/a.png"));
}

TEST(StoreValues, ChangesErrorsAndPlacementsCompareByCaseAndPayload) {
    auto id = LanternID::make();
    EXPECT_NE(StripChange::extinguished({id}, ExtinguishReason::moved),
              StripChange::extinguished({id}, ExtinguishReason::snoozed));
    EXPECT_EQ(StripChange::reloaded(), StripChange::reloaded());
    EXPECT_NE(StripChange::basketChanged(), StripChange::riverChanged());
    // A region dragged backwards is normalised: from 10 with size -5 it becomes 5 with size 5.
    EXPECT_EQ(StripChange::lit(id, CaptureOrigin::region(10, 10, -5, -5)),
              StripChange::lit(id, CaptureOrigin::region(5, 5, 5, 5)));
    EXPECT_EQ(std::hash<StripChange>{}(StripChange::putBack({id})), std::hash<StripChange>{}(StripChange::putBack({id})));
    EXPECT_EQ(StripChange::restored(id).ordinal(), 5u);

    EXPECT_EQ(LanternStoreError::tooManyPins(20), LanternStoreError::tooManyPins(20));
    EXPECT_NE(LanternStoreError::tooManyPins(20), LanternStoreError::tooManyPins(21));
    EXPECT_EQ(LanternStoreError::fileMissing("/a").url(), "/a");

    EXPECT_EQ(fromRaw<PinnedPlacement>("front"), PinnedPlacement::front);
    EXPECT_EQ(fromRaw<PinnedPlacement>("inPlace"), PinnedPlacement::inPlace);
    EXPECT_EQ(fromRaw<PinnedPlacement>("inplace"), std::nullopt);
}
