#include "OrvaneSystem/Desktop/GlobalPointerWatch.h"

#include "OrvaneSystem/Desktop/WheelClicks.h"
#include "OrvaneSystem/DesktopSession.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <memory>

using namespace orvane;

// A mouse without smooth-scroll axes, and XTEST, turn the wheel as presses of buttons 4 to 7: each
// is one click of scrolling, in its direction, though no axis moved.
TEST(GlobalPointerWatch, WheelButtonsAreScrollSteps) {
    DesktopSession session(DesktopSession::Options{.windowManager = false});
    ASSERT_FALSE(session.display().empty()) << "Xvfb did not start";
    int argc = 1;
    char name[8] = "test";
    char* argv[2] = {name, nullptr};
    // The process may have an application of another test already.
    std::unique_ptr<QCoreApplication> app;
    if (!QCoreApplication::instance()) app = std::make_unique<QCoreApplication>(argc, argv);
    std::vector<GlobalScroll> steps;
    int clicks = 0;
    GlobalPointerWatch watch([&] { ++clicks; }, [&](const GlobalScroll& step) { steps.push_back(step); }, nullptr, nullptr,
                             session.display());
    ASSERT_TRUE(watch.isAvailable());
    const auto waitFor = [&](std::size_t count) {
        QDeadlineTimer limit(10000);
        while (steps.size() < count && !limit.hasExpired()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    };

    ASSERT_TRUE(WheelClicks::send(200, 200, WheelClicks::Direction::down, 3, session.display()));
    ASSERT_TRUE(WheelClicks::send(200, 200, WheelClicks::Direction::right, 1, session.display()));
    // The gesture ends a moment after its last step.
    waitFor(5);
    ASSERT_EQ(steps.size(), 5u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(steps[i].phase, i == 0 ? GlobalScroll::Phase::began : GlobalScroll::Phase::changed) << i;
        EXPECT_FALSE(steps[i].precise) << i;
        EXPECT_DOUBLE_EQ(steps[i].deltaY, -GlobalPointerWatch::pointsPerStep) << i;
        EXPECT_DOUBLE_EQ(steps[i].deltaX, 0) << i;
    }
    EXPECT_DOUBLE_EQ(steps[3].deltaX, -GlobalPointerWatch::pointsPerStep);
    EXPECT_DOUBLE_EQ(steps[3].deltaY, 0);
    EXPECT_EQ(steps[4].phase, GlobalScroll::Phase::ended);
    // A swipe reads only smooth scrolling: the wheel's end is no trackpad's either.
    EXPECT_FALSE(steps[4].precise);
    // Wheel buttons are no clicks.
    EXPECT_EQ(clicks, 0);
}
