#include "OrvaneCore/Privacy/PrivacyScreen.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

const Date moment{800'000'000};

} // namespace

TEST(PrivacyScreen, EachCaptureGetsItsLevelFromTheLockThePrivateMarkAndTheVeil) {
    struct Case {
        const char* what;
        PrivacyScreen screen;
        bool isPrivate;
        VeilLevel level;
    };
    const auto until = [](double seconds) { return std::optional<Date>(moment.adding(seconds)); };
    const Case cases[] = {
        {"nothing on", {}, false, VeilLevel::clear},
        {"locked, open time still ahead: sealed", {false, false, false, true, until(20)}, false, VeilLevel::sealed},
        {"locked seals a private one too", {false, false, false, true, until(20)}, true, VeilLevel::sealed},
        {"private, never opened", {}, true, VeilLevel::sealed},
        {"private at exactly the open time's end", {false, false, false, false, until(0)}, true, VeilLevel::sealed},
        {"private, open a moment longer", {false, false, false, false, until(0.001)}, true, VeilLevel::clear},
        {"private and open, veil on", {true, false, false, false, until(10)}, true, VeilLevel::veiled},
        {"veil on", {true, false, false, false, {}}, false, VeilLevel::veiled},
        {"veils when watched, not watched", {false, true, false, false, {}}, false, VeilLevel::clear},
        {"veils when watched, watched", {false, true, true, false, {}}, false, VeilLevel::veiled},
        {"watched, but watching does not veil", {false, false, true, false, {}}, false, VeilLevel::clear},
    };
    for (const auto& c : cases) EXPECT_EQ(c.screen.veilLevel(c.isPrivate, moment), c.level) << c.what;
}

TEST(PrivacyScreen, CopiedTextsAreSealedByTheLockAndVeiledByTheVeilAlone) {
    PrivacyScreen screen;
    EXPECT_EQ(screen.clipVeilLevel(), VeilLevel::clear);
    screen.veilsWhenWatched = screen.watched = true;
    EXPECT_EQ(screen.clipVeilLevel(), VeilLevel::veiled);
    screen.lock();
    EXPECT_EQ(screen.clipVeilLevel(), VeilLevel::sealed);
}

TEST(PrivacyScreen, OpeningUnlocksForThirtySecondsAndLockingClosesAtOnce) {
    PrivacyScreen screen;
    screen.lock();
    screen.open(moment);
    EXPECT_FALSE(screen.locked);
    EXPECT_EQ(screen.privateOpenUntil, moment.adding(30));
    EXPECT_TRUE(screen.privateIsOpen(moment.adding(29.9)));
    EXPECT_FALSE(screen.privateIsOpen(moment.adding(30)));
    screen.lock();
    EXPECT_FALSE(screen.privateOpenUntil);
    EXPECT_FALSE(screen.privateIsOpen(moment));
    EXPECT_NE(std::hash<PrivacyScreen>{}(screen), std::hash<PrivacyScreen>{}(PrivacyScreen{}));
}
