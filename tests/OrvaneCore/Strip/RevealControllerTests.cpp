/*
 * Drives the state machine that shows and hides the strip. Each step feeds one input with an
 * explicit time into the controller and compares the resulting phase, so no test has to wait. The
 * pointer's zone, new lanterns, open menus, full screen and explicit commands all act on the same
 * phase, which also carries the time or visited flag needed to judge the next input. Steps
 * therefore depend on their order, and times within a sequence run forwards.
 */
#include "OrvaneCore/Strip/RevealController.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace orvane;
using Phase = RevealController::Phase;

namespace orvane {
// GoogleTest finds this by argument-dependent lookup, so it has to sit in the namespace of the
// phase's class. The names are indexed by the kind's numeric value and must keep the enum's order.
void PrintTo(const RevealController::Phase& phase, std::ostream* os) {
    static const char* names[]{"hidden", "dwelling", "peeking", "hovering", "summoned", "blocked"};
    *os << names[static_cast<int>(phase.kind)] << "(" << phase.time << ", " << phase.visited << ")";
}
} // namespace orvane

namespace {

const auto menuBar = RevealInput::cursor(CursorZone::menuBar);
// The side of the menu bar never starts a dwell, but it counts as part of the band when a shown
// strip decides whether to stay.
const auto side = RevealInput::cursor(CursorZone::menuBarSide);
const auto onStrip = RevealInput::cursor(CursorZone::strip);
const auto elsewhere = RevealInput::cursor(CursorZone::elsewhere);

// The expected phase is the one after the input has been handled.
struct Step {
    RevealInput input;
    double now;
    Phase expected;
};

// Takes an existing controller, so a test can check other state between two sequences and carry on
// where it stopped.
void play(RevealController& reveal, const std::vector<Step>& steps) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
        reveal.handle(steps[i].input, steps[i].now);
        EXPECT_EQ(reveal.phase(), steps[i].expected) << "step " << i << " at " << steps[i].now;
    }
}

void play(const std::vector<Step>& steps, RevealSettings settings = {}) {
    RevealController reveal(settings);
    play(reveal, steps);
}

} // namespace

TEST(RevealController, StartsHiddenWithThePointerElsewhere) {
    RevealController reveal({});
    EXPECT_EQ(reveal.phase(), Phase::hidden());
    EXPECT_EQ(reveal.cursor(), CursorZone::elsewhere);
    EXPECT_FALSE(reveal.isVisible());
}

TEST(RevealController, ARestInTheMiddleOfTheMenuBarDropsTheStripAfterTheDwell) {
    // The dwell lasts 0.25 seconds from entering: at 10.2 it still keeps its start of 10.0, and at
    // 10.25 the strip drops. Moving within the middle does not restart it, while moving to the
    // side cancels it.
    play({{menuBar, 10.0, Phase::dwelling(10.0)},
          {menuBar, 10.2, Phase::dwelling(10.0)},
          {menuBar, 10.25, Phase::hovering()},
          {onStrip, 11, Phase::hovering()},
          {side, 12, Phase::hovering()},
          {elsewhere, 13, Phase::hidden()}});
    play({{menuBar, 10.0, Phase::dwelling(10.0)}, {side, 10.1, Phase::hidden()}, {side, 11, Phase::hidden()}});
    play({{menuBar, 10.0, Phase::hidden()}}, {.revealOnHover = false});
}

TEST(RevealController, AnOpenMenuOrSharePickerKeepsAShownStrip) {
    play({{menuBar, 0, Phase::dwelling(0)},
          {menuBar, 1, Phase::hovering()},
          {RevealInput::contextMenu(true), 2, Phase::hovering()},
          {elsewhere, 3, Phase::hovering()},
          {RevealInput::contextMenu(false), 4, Phase::hidden()}});
    // An open menu does not show a hidden strip, but it holds a peek past its end: due at 3.5, the
    // strip stays at 9 and goes only when the menu closes.
    play({{RevealInput::contextMenu(true), 0, Phase::hidden()},
          {RevealInput::lanternLit(), 1, Phase::peeking(3.5)},
          {elsewhere, 9, Phase::peeking(3.5)},
          {RevealInput::contextMenu(false), 10, Phase::hidden()}});
    // Unlike a context menu, sharing brings a hidden strip out by itself.
    play({{RevealInput::sharing(true), 0, Phase::hovering()},
          {elsewhere, 1, Phase::hovering()},
          {RevealInput::sharing(false), 2, Phase::hidden()}});
}

TEST(RevealController, ANewLanternPeeksAndASecondOneExtendsThePeek) {
    // A peek lasts 2.5 seconds, so 5.0 gives 7.5, and it is over at that very instant. A second
    // lantern at 6.0 counts afresh from its own time and gives 8.5.
    play({{RevealInput::lanternLit(), 5.0, Phase::peeking(7.5)},
          {elsewhere, 7.4, Phase::peeking(7.5)},
          {elsewhere, 7.5, Phase::hidden()}});
    play({{RevealInput::lanternLit(), 5.0, Phase::peeking(7.5)},
          {RevealInput::lanternLit(), 6.0, Phase::peeking(8.5)},
          {elsewhere, 7.5, Phase::peeking(8.5)},
          {elsewhere, 8.5, Phase::hidden()}});
    play({{RevealInput::lanternLit(), 5.0, Phase::peeking(7.5)}, {onStrip, 6, Phase::hovering()}});
    play({{menuBar, 5.0, Phase::dwelling(5.0)}, {RevealInput::lanternLit(), 5.5, Phase::peeking(8.0)}});
    play({{RevealInput::lanternLit(), 5.0, Phase::hidden()}}, {.peekOnNewCapture = false});
    // A summoned or hovering strip is already out, so a new lantern must not turn it into a peek
    // that would time out.
    play({{RevealInput::toggle(), 0, Phase::summoned(false)}, {RevealInput::lanternLit(), 1, Phase::summoned(false)}});
    play({{menuBar, 0, Phase::dwelling(0)},
          {menuBar, 1, Phase::hovering()},
          {RevealInput::lanternLit(), 2, Phase::hovering()}});
}

TEST(RevealController, AShowKeepsAPeekingOrHoveredStripOutAndLeavesASummonedOneAsItIs) {
    play({{RevealInput::lanternLit(), 5.0, Phase::peeking(7.5)},
          {RevealInput::show(), 6.0, Phase::summoned(false)},
          {elsewhere, 8.0, Phase::summoned(false)},
          {RevealInput::lanternLit(), 9.0, Phase::summoned(false)}});
    // A second show keeps the visited flag, where a second toggle would put the strip away.
    play({{RevealInput::show(), 0, Phase::summoned(false)}, {onStrip, 1, Phase::summoned(true)},
          {RevealInput::show(), 2, Phase::summoned(true)}});
    // Hovering alone would end as soon as the pointer went elsewhere; show turns it into a
    // summoned strip the pointer has not visited yet.
    play({{menuBar, 0, Phase::dwelling(0)}, {menuBar, 1, Phase::hovering()}, {RevealInput::show(), 2, Phase::summoned(false)},
          {elsewhere, 3, Phase::summoned(false)}});
}

TEST(RevealController, ASummonedStripStaysUntilThePointerHasVisitedAndLeftIt) {
    play({{RevealInput::toggle(), 0, Phase::summoned(false)},
          {elsewhere, 1, Phase::summoned(false)},
          {elsewhere, 60, Phase::summoned(false)},
          {onStrip, 61, Phase::summoned(true)},
          {side, 62, Phase::summoned(true)},
          {elsewhere, 63, Phase::hidden()}});
    play({{RevealInput::toggle(), 0, Phase::summoned(false)}, {RevealInput::toggle(), 1, Phase::hidden()}});
}

TEST(RevealController, PuttingTheStripAwayFromTheMenuBarBlocksHoverUntilThePointerLeavesTheBand) {
    play({{menuBar, 0, Phase::dwelling(0)},
          {menuBar, 1, Phase::hovering()},
          {RevealInput::toggle(), 2, Phase::blocked()},
          {side, 3, Phase::blocked()},
          {menuBar, 4, Phase::blocked()},
          {onStrip, 5, Phase::hidden()},
          {menuBar, 6, Phase::dwelling(6)}});
    play({{RevealInput::toggle(), 0, Phase::summoned(false)},
          {side, 1, Phase::summoned(false)},
          {RevealInput::toggle(), 2, Phase::hidden()}}); // away from the middle of the menu bar: simply hidden
    // A click blocks even though no pointer position has been reported yet.
    play({{RevealInput::menuBarClicked(), 0, Phase::blocked()},
          {menuBar, 1, Phase::blocked()},
          {elsewhere, 2, Phase::hidden()}});
}

TEST(RevealController, FullScreenStopsHoverAndPeeksUnlessAllowed) {
    play({{menuBar, 0, Phase::dwelling(0)},
          {menuBar, 1, Phase::hovering()},
          {RevealInput::fullScreen(true), 2, Phase::hidden()},
          {menuBar, 3, Phase::hidden()},
          {RevealInput::lanternLit(), 4, Phase::hidden()},
          {RevealInput::fullScreen(false), 5, Phase::hidden()},
          {menuBar, 6, Phase::dwelling(6)}});
    // A strip asked for explicitly survives full screen.
    play({{RevealInput::toggle(), 0, Phase::summoned(false)}, {RevealInput::fullScreen(true), 1, Phase::summoned(false)}});
    play({{menuBar, 0, Phase::dwelling(0)},
          {menuBar, 1, Phase::hovering()},
          {RevealInput::fullScreen(true), 2, Phase::hovering()},
          {RevealInput::lanternLit(), 3, Phase::hovering()}},
         {.revealOverFullScreen = true});
}

TEST(RevealController, AnEmptyStripPutAwayComesBackByHoverOnlyOnceItHasLanterns) {
    RevealController reveal({});
    play(reveal, {{RevealInput::stripEmpty(true), 0, Phase::hidden()},
                  {menuBar, 1, Phase::dwelling(1)},
                  {menuBar, 2, Phase::hovering()},
                  {elsewhere, 3, Phase::hidden()},
                  {menuBar, 4, Phase::hidden()}});
    EXPECT_TRUE(reveal.emptyWasPutAway());
    play(reveal, {{RevealInput::lanternLit(), 5, Phase::peeking(7.5)},
                  {elsewhere, 8, Phase::hidden()},
                  {RevealInput::toggle(), 9, Phase::summoned(false)},
                  {RevealInput::toggle(), 10, Phase::hidden()},
                  {RevealInput::stripEmpty(false), 11, Phase::hidden()},
                  {menuBar, 12, Phase::dwelling(12)}});
    EXPECT_FALSE(reveal.emptyWasPutAway());
}

TEST(RevealController, TurningHoverRevealOffEndsADwellAtOnce) {
    RevealController reveal({});
    reveal.handle(menuBar, 0);
    // The dwell must end without another input, or the movement at 1 would find it long finished
    // and drop the strip.
    reveal.setSettings({.revealOnHover = false});
    EXPECT_EQ(reveal.phase(), Phase::hidden());
    reveal.handle(menuBar, 1);
    EXPECT_EQ(reveal.phase(), Phase::hidden());
}
