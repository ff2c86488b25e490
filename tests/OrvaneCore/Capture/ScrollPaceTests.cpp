#include "OrvaneCore/Capture/ScrollPace.h"

#include <gtest/gtest.h>

using namespace orvane;

TEST(ScrollPace, AStepAimsAtFortyFivePercentOfTheRegionInWholePoints) {
    struct Case {
        double length;
        int distance;
    } cases[] = {{600, 270}, {900, 405}, {333, 149}, {10, 4}, {0, 0}, {-5, 0}};
    for (const auto& c : cases) EXPECT_EQ(ScrollPace::stepDistance(c.length), c.distance) << c.length;
}

TEST(ScrollPace, TheClicksFollowWhatTheLastClicksMoved) {
    ScrollPace pace;
    // The first guess: 270 points at 90 a click.
    EXPECT_EQ(pace.clicks(600), 3);
    pace.sent(3);
    pace.moved(195, 600); // 65 points a click, as a terminal moving five lines of 13
    EXPECT_DOUBLE_EQ(pace.pointsPerClick(), 65);
    EXPECT_EQ(pace.clicks(600), 4);
    // Clicks whose frame did not move yet are counted with the ones after them.
    pace.sent(4);
    pace.sent(4);
    pace.moved(240, 600);
    EXPECT_DOUBLE_EQ(pace.pointsPerClick(), 30);
    EXPECT_EQ(pace.clicks(600), 9);
}

TEST(ScrollPace, MovesThatMeasureNothingLeaveTheEstimate) {
    ScrollPace pace;
    pace.sent(3);
    pace.unmeasured();
    pace.moved(100, 600); // no clicks known behind this move: the person scrolled
    EXPECT_DOUBLE_EQ(pace.pointsPerClick(), ScrollPace::firstPointsPerClick);
    pace.sent(2);
    pace.moved(600, 600); // as long as the region: not a measure
    EXPECT_DOUBLE_EQ(pace.pointsPerClick(), ScrollPace::firstPointsPerClick);
    // Fine wheels that move a few points a click still send at least one, never none.
    pace.sent(1);
    pace.moved(500, 600);
    EXPECT_EQ(pace.clicks(600), 1);
    EXPECT_EQ(pace.clicks(0), 1);
}
