// The strip drops by itself: the pointer on the menu bar, a new capture, a swipe; and goes away.
#include "HubFixture.h"

#include <QRect>
#include <QTimer>

#include <algorithm>

using namespace orvane;
using namespace orvane::testing;

namespace {

using PhaseKind = RevealController::Phase::Kind;

// The one offscreen screen is 800 × 600 at the origin, without a top panel: a 24-point menu bar.
const QPointF menuBarMiddle{400, 5};
const QPointF elsewhere{400, 400};

} // namespace

TEST(Reveal, ThePointerIsClassifiedByTheMenuBarsThirdsTheStripAndTheTopEdge) {
    const QRect frame(0, 0, 800, 600);
    const QRectF keepOpen(200, 24, 400, 120);
    const QRectF basket(600, 300, 100, 100);
    struct Case {
        QPointF point;
        bool shown;
        CursorZone zone;
    };
    const std::vector<Case> cases{
        {{400, 0}, false, CursorZone::menuBar},       // the very top row
        {{400, -1}, false, CursorZone::menuBar},      // above the frame, at its top edge
        {{400, 24}, false, CursorZone::menuBar},      // the band's lower edge counts
        {{267, 10}, false, CursorZone::menuBar},      // just inside the middle third
        {{266, 10}, false, CursorZone::menuBarSide},
        {{534, 10}, false, CursorZone::menuBarSide},
        {{400, 25}, false, CursorZone::elsewhere},
        {{400, 100}, true, CursorZone::strip},
        {{650, 350}, true, CursorZone::strip},        // the open basket window
        {{100, 100}, true, CursorZone::elsewhere},
    };
    for (const auto& c : cases) {
        const auto open = c.shown ? std::optional(keepOpen) : std::nullopt;
        const auto window = c.shown ? std::optional(basket) : std::nullopt;
        EXPECT_EQ(AppController::cursorZone(frame, 24, c.point, open, window), c.zone)
            << c.point.x() << "," << c.point.y();
    }
    // A second display to the right: its own thirds.
    EXPECT_EQ(AppController::cursorZone(QRect(800, 0, 900, 600), 24, {1250, 3}, {}, {}), CursorZone::menuBar);
    EXPECT_EQ(AppController::cursorZone(QRect(800, 0, 900, 600), 24, {900, 3}, {}, {}), CursorZone::menuBarSide);
}

TEST(Reveal, ThePointerRestingOnTheMiddleOfTheMenuBarDropsTheStripAndLeavingTakesItAway) {
    Hub h;
    auto& hub = h.started();
    h.surface->calls.clear();
    h.pointer = menuBarMiddle;
    hub.trackingTick();
    EXPECT_EQ(hub.reveal().phase().kind, PhaseKind::dwelling);
    EXPECT_TRUE(called(h.surface->calls, "prepare"));
    EXPECT_FALSE(h.surface->shown);
    h.now += 0.2;
    hub.trackingTick();
    EXPECT_FALSE(h.surface->shown);
    h.now += 0.05;
    hub.trackingTick();
    EXPECT_EQ(hub.reveal().phase().kind, PhaseKind::hovering);
    EXPECT_TRUE(h.surface->shown);
    // Over the strip it stays; away from it, it goes.
    h.pointer = {400, 100};
    hub.trackingTick();
    EXPECT_TRUE(h.surface->shown);
    EXPECT_TRUE(h.surface->holdsGaps);
    h.pointer = elsewhere;
    hub.trackingTick();
    EXPECT_FALSE(h.surface->shown);
    EXPECT_FALSE(h.surface->holdsGaps);
    EXPECT_TRUE(called(h.surface->calls, "close-gaps"));
    EXPECT_TRUE(called(h.surface->calls, "unprepare"));

    // The side thirds never start a dwell.
    h.pointer = {50, 5};
    for (int tick = 0; tick < 5; ++tick, h.now += 0.2) hub.trackingTick();
    EXPECT_FALSE(h.surface->shown);
}

TEST(Reveal, WhileThePointerIsTrackedTheDisplayIsAskedForOnlyWhenItsFullScreenStateIsRead) {
    Hub h;
    auto& hub = h.started();
    h.pointer = elsewhere;
    // A second of ticks at the shown strip's rate, then one past the two seconds between reads.
    const int reads = h.fullScreen->reads, asked = h.displayReads;
    for (int tick = 0; tick < 30; ++tick, h.now += 1.0 / 30) hub.trackingTick();
    EXPECT_EQ(h.fullScreen->reads - reads, 1);
    EXPECT_EQ(h.displayReads - asked, 1);
    h.now += 1.1;
    hub.trackingTick();
    EXPECT_EQ(h.fullScreen->reads - reads, 2);
    EXPECT_EQ(h.displayReads - asked, 2);
    // Screens that change are read again at once.
    hub.screensChanged();
    hub.trackingTick();
    EXPECT_EQ(h.displayReads - asked, 3);
}

TEST(Reveal, AFullScreenDisplayKeepsTheStripUpAndIsReadAtMostEveryTwoSeconds) {
    Hub h;
    auto& hub = h.started();
    h.fullScreen->answer = true;
    h.pointer = menuBarMiddle;
    const int before = h.fullScreen->reads;
    for (int tick = 0; tick < 5; ++tick, h.now += 0.3) hub.trackingTick();
    EXPECT_FALSE(h.surface->shown);
    EXPECT_EQ(hub.reveal().phase().kind, PhaseKind::hidden);
    EXPECT_EQ(h.fullScreen->reads - before, 1);
    h.now += 1;
    hub.trackingTick();
    EXPECT_EQ(h.fullScreen->reads - before, 2);
    // The full-screen window goes: the next read lets the dwell start.
    h.fullScreen->answer = false;
    h.now += 2.1;
    hub.trackingTick();
    h.now += 0.3;
    hub.trackingTick();
    EXPECT_TRUE(h.surface->shown);
}

TEST(Reveal, ANewCaptureWithTheStripUpPeeksItUntilThePeekIsOver) {
    Hub h;
    auto& hub = h.started();
    h.pointer = elsewhere;
    const auto lantern = hub.hangCapture(h.capture("new.png"));
    ASSERT_TRUE(lantern);
    ASSERT_TRUE(serveUntil([&] { return called(h.surface->calls, "land " + lantern->id.description()); }));
    EXPECT_EQ(hub.reveal().phase(), RevealController::Phase::peeking(h.now + RevealController::peekDuration));
    EXPECT_TRUE(h.surface->shown);
    h.now += 2.4;
    hub.trackingTick();
    EXPECT_TRUE(h.surface->shown);
    h.now += 0.1;
    hub.trackingTick();
    EXPECT_FALSE(h.surface->shown);

    // A search opened while a capture peeks keeps the strip out after the peek's time, as a summons.
    const auto searched = hub.hangCapture(h.capture("searched.png"));
    ASSERT_TRUE(searched);
    ASSERT_TRUE(serveUntil([&] { return called(h.surface->calls, "land " + searched->id.description()); }));
    ASSERT_EQ(hub.reveal().phase().kind, PhaseKind::peeking);
    hub.beginSearch(std::nullopt);
    h.now += RevealController::peekDuration + 1;
    hub.trackingTick();
    EXPECT_TRUE(h.surface->shown);
    EXPECT_TRUE(hub.stripOverlay().isSearching());
    EXPECT_EQ(hub.reveal().phase().kind, PhaseKind::summoned);
    hub.endSearch();
    hub.toggleStrip();
    EXPECT_FALSE(h.surface->shown);

    // A quiet strip does not peek.
    h.settings->setFocusQuietStrip(true);
    const auto quiet = hub.hangCapture(h.capture("quiet.png"));
    ASSERT_TRUE(quiet);
    ASSERT_TRUE(serveUntil([&] { return called(h.surface->calls, "land " + quiet->id.description()); }));
    EXPECT_FALSE(h.surface->shown);
}

TEST(Reveal, AClickInTheMenuBarPutsTheStripAwayUntilThePointerLeavesTheBand) {
    Hub h;
    auto& hub = h.started();
    hub.toggleStrip();
    ASSERT_TRUE(h.surface->shown);
    hub.revealFromMenuBar({50, 5});
    EXPECT_EQ(hub.reveal().phase().kind, PhaseKind::blocked);
    EXPECT_FALSE(h.surface->shown);
    h.pointer = menuBarMiddle;
    for (int tick = 0; tick < 3; ++tick, h.now += 0.3) hub.trackingTick();
    EXPECT_FALSE(h.surface->shown);
    // A click elsewhere is none of the reveal's business.
    h.pointer = elsewhere;
    hub.trackingTick();
    hub.revealFromMenuBar(elsewhere);
    EXPECT_EQ(hub.reveal().phase().kind, PhaseKind::hidden);
}

TEST(Reveal, ASwipeDownFromTheMenuBarDropsTheStripOnceAndASwipeUpRaisesIt) {
    Hub h;
    auto& hub = h.started();
    using Phase = GlobalScroll::Phase;
    auto swipe = [&](QPointF at, double step, int steps) {
        h.pointer = at;
        hub.handleMenuBarScroll({Phase::began, true, false, step});
        for (int i = 1; i < steps; ++i) hub.handleMenuBarScroll({Phase::changed, true, false, step});
        hub.handleMenuBarScroll({Phase::ended, true, false, 0});
    };
    // Fingers down: the travel counts negative steps of a device that is not inverted.
    swipe(elsewhere, -10, 6);
    EXPECT_FALSE(h.surface->shown);
    swipe({400, 20}, -10, 10);
    EXPECT_TRUE(h.surface->shown);
    EXPECT_EQ(hub.reveal().phase().kind, PhaseKind::summoned);
    swipe({400, 20}, 10, 3);
    EXPECT_FALSE(h.surface->shown);
    // Wheel steps that are not precise, or with the setting off, do nothing.
    h.pointer = {400, 20};
    hub.handleMenuBarScroll({Phase::began, false, false, -40});
    EXPECT_FALSE(h.surface->shown);
    h.settings->setSwipeFromMenuBar(false);
    swipe({400, 20}, -10, 10);
    EXPECT_FALSE(h.surface->shown);
}

TEST(Reveal, TheBreezeBlowsOnlyWhileTheStripIsOutAndNotInLowPower) {
    Hub h;
    auto& hub = h.started();
    hub.toggleStrip();
    ASSERT_NE(hub.breezeTimer(), nullptr);
    EXPECT_GE(hub.breezeTimer()->interval(), 8000);
    EXPECT_LE(hub.breezeTimer()->interval(), 16000);
    hub.breezeFired();
    EXPECT_TRUE(called(h.surface->calls, "breeze"));
    EXPECT_NE(hub.breezeTimer(), nullptr);
    hub.toggleStrip();
    EXPECT_EQ(hub.breezeTimer(), nullptr);
    h.lowPower = true;
    hub.toggleStrip();
    EXPECT_EQ(hub.breezeTimer(), nullptr);
    // The end of Low Power brings it back while the strip is out; its start ends it.
    h.lowPower = false;
    hub.lowPowerChanged(false);
    EXPECT_NE(hub.breezeTimer(), nullptr);
    h.lowPower = true;
    hub.lowPowerChanged(true);
    EXPECT_EQ(hub.breezeTimer(), nullptr);
}

// A hidden strip costs next to nothing: the pointer is read a few times a second until it moves or
// comes to the top edge, whatever hangs on the strip.
TEST(Reveal, ThePointerTimerRestsWhileTheStripIsHiddenAndThePointerAwayFromTheTop) {
    Hub h;
    auto& hub = h.started();
    const int resting = 1000 / 2, tracking = 1000 / 30;
    const auto lantern = hub.hangCapture(h.capture("one.png"));
    ASSERT_TRUE(lantern);
    ASSERT_TRUE(serveUntil([&] { return called(h.surface->calls, "land " + lantern->id.description()); }));
    h.now += 3;
    h.pointer = elsewhere;
    hub.trackingTick();
    ASSERT_FALSE(h.surface->shown);
    ASSERT_NE(hub.trackingTimer(), nullptr);
    EXPECT_EQ(hub.trackingTimer()->interval(), resting);

    // Motion anywhere reads the pointer at once; away from the top it rests again.
    hub.pointerMoved();
    EXPECT_EQ(hub.trackingTimer()->interval(), tracking);
    hub.trackingTick();
    EXPECT_EQ(hub.trackingTimer()->interval(), resting);

    // At the top edge, its sides included, and through a dwell, at the frame rate.
    struct Case {
        QPointF at;
        int interval;
    };
    for (const Case& c : std::vector<Case>{{{50, 5}, tracking}, {menuBarMiddle, tracking}, {elsewhere, resting}}) {
        h.pointer = c.at;
        hub.trackingTick();
        EXPECT_EQ(hub.trackingTimer()->interval(), c.interval) << c.at.x() << "," << c.at.y();
    }

    // The strip out: at the frame rate wherever the pointer is.
    hub.toggleStrip();
    hub.trackingTick();
    EXPECT_EQ(hub.trackingTimer()->interval(), tracking);
    hub.toggleStrip();
    hub.trackingTick();
    EXPECT_EQ(hub.trackingTimer()->interval(), resting);
}

// Where the desktop reports the pointer's motion and buttons, a pointer at rest costs two reads a
// second, shown strip or not, and such a read does nothing more; whatever may move the pointer or
// falls due brings the frame rate back.
TEST(Reveal, WhereTheDesktopReportsMotionAPointerAtRestIsReadTwiceASecondAndNothingMoreIsDone) {
    const int resting = 1000 / 2, tracking = 1000 / 30;
    Hub h;
    h.reportsMotion = true;
    auto& hub = h.started();
    ASSERT_TRUE(h.pointerWatch.moved && h.pointerWatch.buttons);
    h.hang("one.png");
    h.now += 3;
    h.pointer = elsewhere;
    hub.trackingTick();
    hub.toggleStrip();
    ASSERT_TRUE(h.surface->shown);
    // The strip that came moves what lies under the pointer: followed closely for half a second.
    hub.trackingTick();
    EXPECT_EQ(hub.trackingTimer()->interval(), tracking);
    h.now += 0.6;
    hub.trackingTick();
    EXPECT_EQ(hub.trackingTimer()->interval(), resting);

    // Ten seconds at rest: twenty reads, no call to the strip, the full-screen state every 2 s.
    const int reads = h.pointerReads, fullScreenReads = h.fullScreen->reads;
    const auto calls = h.surface->calls.size();
    for (int tick = 0; tick < 20; ++tick) {
        h.now += 0.5;
        hub.trackingTick();
    }
    EXPECT_EQ(h.pointerReads - reads, 20);
    EXPECT_EQ(h.surface->calls.size(), calls);
    EXPECT_LE(h.fullScreen->reads - fullScreenReads, 5);
    EXPECT_EQ(hub.trackingTimer()->interval(), resting);
    EXPECT_TRUE(h.surface->shown);

    // A motion: the frame rate until it has rested half a second.
    h.pointerWatch.moved();
    EXPECT_EQ(hub.trackingTimer()->interval(), tracking);
    h.now += 0.3;
    hub.trackingTick();
    EXPECT_EQ(hub.trackingTimer()->interval(), tracking);
    h.now += 0.3;
    hub.trackingTick();
    EXPECT_EQ(hub.trackingTimer()->interval(), resting);
    // A held button keeps the frame rate however long nothing moves: a program's drag moves the
    // pointer by warps that nothing reports. Its release rests half a second later.
    h.pointerWatch.buttons(true);
    for (int tick = 0; tick < 30; ++tick, h.now += 0.1) hub.trackingTick();
    EXPECT_EQ(hub.trackingTimer()->interval(), tracking);
    h.pointerWatch.buttons(false);
    h.now += 0.6;
    hub.trackingTick();
    EXPECT_EQ(hub.trackingTimer()->interval(), resting);

    // A dwell is served at its time though the pointer rests in the menu bar from its first read.
    hub.toggleStrip();
    h.now += 1;
    hub.trackingTick();
    ASSERT_FALSE(h.surface->shown);
    h.pointer = menuBarMiddle;
    h.now += 0.5;
    hub.trackingTick();
    EXPECT_EQ(hub.reveal().phase().kind, PhaseKind::dwelling);
    EXPECT_EQ(hub.trackingTimer()->interval(), tracking);
    for (int tick = 0; tick < 10 && !h.surface->shown; ++tick, h.now += 1.0 / 30) hub.trackingTick();
    EXPECT_TRUE(h.surface->shown);
}

// A program that moves the pointer (a warp) makes no motion the desktop reports: the next read
// finds it, and whatever decides on the pointer without a tick reads it afresh.
TEST(Reveal, APointerMovedWithoutAReportedMotionIsReadAfreshAndAClosingMenuDecidesOnWhereItIsNow) {
    for (const bool reported : {true, false}) {
        SCOPED_TRACE(reported ? "motion reported" : "no motion reported");
        Hub h;
        h.reportsMotion = reported;
        auto& hub = h.started();
        h.pointer = elsewhere;
        hub.showStrip();
        h.now += 1;
        hub.trackingTick();
        // Warped onto the strip and left there: the next read, however rested, visits it.
        h.pointer = {400, 100};
        h.now += 1;
        hub.trackingTick();
        ASSERT_EQ(hub.reveal().phase(), RevealController::Phase::summoned(true));
        // A menu opens on a card; the pointer is warped onto the menu, away from the strip, and the
        // menu closes before any tick: the strip goes at once.
        hub.contextMenuOpen(true);
        h.pointer = elsewhere;
        hub.contextMenuOpen(false);
        EXPECT_FALSE(h.surface->shown);
        // Asked for again with the pointer still there, it stays until the pointer visits it.
        hub.showStrip();
        for (int tick = 0; tick < 4; ++tick, h.now += 0.5) hub.trackingTick();
        EXPECT_TRUE(h.surface->shown);
        EXPECT_EQ(hub.reveal().phase(), RevealController::Phase::summoned(false));
    }
}

TEST(Reveal, TheBasketSweepKeepsAtLeastADayWhateverIsStored) {
    for (const std::string stored : {"0", "-5"}) {
        Hub h("basketDays=" + stored);
        auto& hub = h.started();
        const auto old = hub.hangCapture(h.capture("old.png"));
        h.clock->advance(86400 * 0.5);
        const auto recent = hub.hangCapture(h.capture("recent.png"));
        ASSERT_TRUE(old && recent);
        h.store->takeDown({old->id}, RemovalDisposition::basket, false);
        h.clock->advance(86400 * 0.75);
        h.store->takeDown({recent->id}, RemovalDisposition::basket, false);
        h.clock->advance(86400 * 0.5);
        hub.purgeBasket();
        ASSERT_TRUE(serveUntil([&] { return hub.basket().size() == 1 && hub.basket().toVector().front().id == recent->id; }))
            << stored;
    }
}
