#include "OrvaneCore/Capture/WatchMonitor.h"
#include "OrvaneCore/Capture/WatchRate.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// A 32 × 32 picture: gray 100 with `changed` cells lit to 200 from cell `from` on.
FrameSignature picture(int changed = 0, int from = 0) {
    FrameSignature s{std::vector<std::uint8_t>(1024, 100)};
    for (int i = from; i < from + changed; ++i) s.values[std::size_t(i)] = 200;
    return s;
}

WatchConditions watching(std::string text, bool onChange = false) { return {std::move(text), onChange, false}; }

} // namespace

TEST(WatchMonitor, NormalisesAndMatchesFoldedText) {
    struct Case {
        const char* recognised;
        const char* watched;
        bool matches;
    };
    const Case cases[] = {
        {"INVOICE", "Invoice", true},
        {"invoïce", "Invoice", true},
        {"ｉｎｖｏｉｃｅ", "Invoice", true},
        {"don hang", "Đơn hàng", true},
        {"ĐƠN HÀNG #42", "đơn hàng", true},
        {"concatenate", "cat", true},
        {"Build\nfinished at 10:02", "build finished", true},
        {"Build failed", "build finished", false},
        {"anything", "   \n ", false},
        {"", "x", false},
    };
    for (const Case& c : cases) EXPECT_EQ(WatchMonitor::matches(c.recognised, c.watched), c.matches) << c.recognised << " / " << c.watched;
    EXPECT_EQ(WatchMonitor::normalize("  Hello \t\n  WORLD\u3000 "), "hello world");
    EXPECT_FALSE((WatchConditions{" \n", false, true}).isActive());
    EXPECT_TRUE((WatchConditions{" x", false, false}).isActive());
}

TEST(WatchMonitor, ReadsAtOnceThenOnlyAfterAChangeAndTwoSecondsApart) {
    WatchMonitor monitor(watching("ALERT"));
    auto look = monitor.observe(picture(), 10.0);
    EXPECT_TRUE(look.changed);
    EXPECT_TRUE(look.readText) << "a new monitor reads at the first look";
    EXPECT_EQ(monitor.read("nothing yet"), std::nullopt);

    // A still screen is read once.
    for (double t = 10.2; t < 20; t += 0.2) EXPECT_EQ(monitor.observe(picture(), t), WatchMonitor::Outcome{}) << t;

    // A change is read at once when the last reading is 2 s old, else as soon as it is.
    EXPECT_TRUE(monitor.observe(picture(10), 20.0).readText);
    EXPECT_FALSE(monitor.observe(picture(20), 21.0).readText);
    EXPECT_FALSE(monitor.observe(picture(20), 21.9).readText);
    EXPECT_TRUE(monitor.observe(picture(20), 22.0).readText);
    EXPECT_FALSE(monitor.observe(picture(20), 24.2).readText);

    // Without watched text nothing is ever read.
    WatchMonitor blank(watching("   "));
    EXPECT_FALSE(blank.observe(picture(), 0).readText);
    EXPECT_FALSE(blank.observe(picture(30), 5).readText);
}

TEST(WatchMonitor, TextIsToldOnceUntilItWasSeenGone) {
    WatchMonitor monitor(watching("  Build passed \n"));
    monitor.observe(picture(), 0);
    EXPECT_EQ(monitor.read("BUILD PASSED"), WatchTrigger::textAppeared("Build passed"));
    EXPECT_EQ(monitor.read("build passed"), std::nullopt) << "still on screen";
    EXPECT_EQ(monitor.read("building..."), std::nullopt);
    EXPECT_EQ(monitor.read("build passed"), WatchTrigger::textAppeared("Build passed")) << "back after it was gone";

    // Another word already on screen is told at the next look; the same word typed differently keeps the state.
    monitor.update(watching("build PASSED"));
    EXPECT_FALSE(monitor.observe(picture(), 1).readText);
    monitor.update(watching("passed"));
    EXPECT_TRUE(monitor.observe(picture(), 1.2).readText);
    EXPECT_EQ(monitor.read("build passed"), WatchTrigger::textAppeared("passed"));
}

TEST(WatchMonitor, ASkippedReadingLeavesTheChangeUnread) {
    WatchMonitor monitor(watching("ALERT"));
    ASSERT_TRUE(monitor.observe(picture(), 0).readText);
    // The session is still reading the first frame: it cannot read this one, and the screen
    // then stays still with the text on it.
    ASSERT_TRUE(monitor.observe(picture(40), 3).readText);
    monitor.readingSkipped();
    EXPECT_EQ(monitor.read("no"), std::nullopt);
    EXPECT_FALSE(monitor.observe(picture(40), 4).readText);
    EXPECT_TRUE(monitor.observe(picture(40), 5).readText) << "the still screen is read once it may be";
    EXPECT_EQ(monitor.read("ALERT"), WatchTrigger::textAppeared("ALERT"));
}

TEST(WatchMonitor, ChangeIsToldOnceAfterTwoQuietSeconds) {
    WatchMonitor monitor(watching("", true));
    const auto triggers = [&](const std::vector<std::pair<double, FrameSignature>>& looks) {
        int told = 0;
        for (const auto& [t, s] : looks) told += monitor.observe(s, t).trigger == WatchTrigger::changed() ? 1 : 0;
        return told;
    };
    // Quiet from 0 to 2 s arms the reference; a burst of changes tells once.
    EXPECT_EQ(triggers({{0, picture()}, {1, picture()}, {2, picture()}}), 0);
    EXPECT_EQ(triggers({{3, picture(8)}, {3.2, picture(16)}, {3.4, picture(24)}, {4, picture(24)}}), 1);
    // Not before the picture was quiet 2 s again; then the next change tells.
    EXPECT_EQ(triggers({{5.9, picture(24)}, {6.1, picture(24)}}), 0);
    EXPECT_EQ(triggers({{6.3, picture(40)}}), 1);

    // A clock ticking every second never arms a reference.
    WatchMonitor clock(watching("", true));
    int told = 0;
    for (int i = 0; i < 50; ++i) told += clock.observe(picture(6, (i % 2) * 100), i * 0.2 * 5).trigger.has_value();
    EXPECT_EQ(told, 0);

    // Drift below the bar between looks still tells once it is far enough from the reference.
    WatchMonitor drift(watching("", true));
    drift.observe(picture(), 0);
    drift.observe(picture(), 2);
    int driftTold = 0;
    for (int step = 1; step <= 3; ++step) driftTold += drift.observe(picture(4 * step), 2 + step).trigger.has_value();
    EXPECT_EQ(driftTold, 1);
}

TEST(WatchMonitor, TurningChangeWatchingOnWaitsForANewQuietReference) {
    WatchMonitor monitor(watching(""));
    monitor.observe(picture(), 0);
    monitor.update(watching("", true));
    EXPECT_FALSE(monitor.observe(picture(), 2).trigger) << "this look only arms the reference";
    EXPECT_EQ(monitor.observe(picture(9), 2.2).trigger, WatchTrigger::changed());
}

TEST(WatchRate, IntervalFollowsTheChoiceAndLowPower) {
    struct Case {
        int rate;
        bool lowPower;
        double interval;
    };
    const Case cases[] = {{1, false, 1.0}, {2, false, 0.5}, {5, false, 0.2}, {3, false, 1.0},
                          {0, false, 1.0}, {-5, false, 1.0}, {5, true, 2.0},  {1, true, 2.0}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(WatchRate::interval(c.rate, c.lowPower), c.interval) << c.rate << c.lowPower;
    EXPECT_EQ(WatchRate::effectiveRate(3), 1);
    EXPECT_EQ(WatchRate::effectiveRate(5), 5);
}
