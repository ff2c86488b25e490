#include "OrvaneCore/Strip/MenuBarSwipe.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace orvane;
using Phase = MenuBarSwipe::Phase;
using Direction = MenuBarSwipe::Direction;

namespace {

struct Event {
    Phase phase;
    double delta;
    std::optional<Direction> expected;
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
          {{Phase::began, 10, std::nullopt},
           {Phase::changed, 17, std::nullopt},
           {Phase::changed, 1, Direction::drop},
           {Phase::changed, 40, std::nullopt},
           {Phase::changed, -200, std::nullopt},
           {Phase::ended, 0, std::nullopt}});
    // Without it the delta runs the other way.
    swipe(recogniser, true, false, {{Phase::began, -28, Direction::drop}});
    swipe(recogniser, true, true,
          {{Phase::began, 20, std::nullopt}, {Phase::changed, -47, std::nullopt}, {Phase::changed, -1, Direction::raise}});
}

TEST(MenuBarSwipe, AGestureThatBeginsElsewhereYieldsNothing) {
    MenuBarSwipe recogniser;
    swipe(recogniser, false, true,
          {{Phase::began, 30, std::nullopt}, {Phase::changed, 300, std::nullopt}, {Phase::changed, -900, std::nullopt}});
    // Only `began` reads where the gesture started: events after an end are no gesture.
    swipe(recogniser, true, true, {{Phase::ended, 0, std::nullopt}, {Phase::changed, 100, std::nullopt}});
}
