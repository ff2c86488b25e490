#include "OrvaneCore/Strip/MenuBarSwipe.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace orvane;
using SwipePhase = MenuBarSwipe::Phase;
using SwipeDirection = MenuBarSwipe::Direction;

namespace {

struct Event {
    SwipePhase phase;
    double delta;
    std::optional<SwipeDirection> expected;
};

// One gesture of scroll events; `inverted` is the device's natural scrolling.
void swipe(MenuBarSwipe& recogniser, bool startedInMenuBar, bool inverted, const std::vector<Event>& events) {
    for (std::size_t i = 0; i < events.size(); ++i)
        EXPECT_EQ(recogniser.handle(events[i].phase, inverted, startedInMenuBar, events[i].delta), events[i].expected)
            << "event " << i;
}

} // namespace

TEST(MenuBarSwipe, AGestureFromTheMenuBarAnswersOnceWhenTheFingersHaveTravelledTwentyEightPoints) {
    MenuBarSwipe recogniser;
    // Natural scrolling reports the fingers' own direction: positive is down.
    swipe(recogniser, true, true,
          {{SwipePhase::began, 10, std::nullopt},
           {SwipePhase::changed, 17, std::nullopt},
           {SwipePhase::changed, 1, SwipeDirection::drop},
           {SwipePhase::changed, 40, std::nullopt},
           {SwipePhase::changed, -200, std::nullopt},
           {SwipePhase::ended, 0, std::nullopt}});
    // Without it the delta runs the other way.
    swipe(recogniser, true, false, {{SwipePhase::began, -28, SwipeDirection::drop}});
    swipe(recogniser, true, true,
          {{SwipePhase::began, 20, std::nullopt}, {SwipePhase::changed, -47, std::nullopt}, {SwipePhase::changed, -1, SwipeDirection::raise}});
}

TEST(MenuBarSwipe, AGestureThatBeginsElsewhereYieldsNothing) {
    MenuBarSwipe recogniser;
    swipe(recogniser, false, true,
          {{SwipePhase::began, 30, std::nullopt}, {SwipePhase::changed, 300, std::nullopt}, {SwipePhase::changed, -900, std::nullopt}});
    // Only `began` reads where the gesture started: events after an end are no gesture.
    swipe(recogniser, true, true, {{SwipePhase::ended, 0, std::nullopt}, {SwipePhase::changed, 100, std::nullopt}});
}
