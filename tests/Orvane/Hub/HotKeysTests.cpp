// The global hot keys, and Ctrl+Z putting back what was taken down while the pointer rests on the strip.
#include "HubFixture.h"

#include <algorithm>

using namespace orvane;
using namespace orvane::testing;

namespace {

// The ids come in the order h.hotKeys is walked, and the caller compares them as a list.
std::vector<std::uint32_t> ids(const Hub& h) {
    std::vector<std::uint32_t> held;
    for (const auto& [id, key] : h.hotKeys) held.push_back(id);
    return held;
}

void press(Hub& h, std::uint32_t id) {
    // A copy, because the action may release or register keys and so erase the entry it is stored
    // in. An id that is not held makes at() throw, which fails the test.
    auto action = h.hotKeys.at(id).second;
    action();
}

} // namespace

TEST(HotKeys, EveryShortcutIsRegisteredAndTheNextStripKeyOnlyWhileThereAreStrips) {
    Hub h;
    auto& hub = h.started();
    // The whole list is compared, so a next-strip or put-back key held too early fails here as
    // well.
    EXPECT_EQ(ids(h), (std::vector<std::uint32_t>{1, 2, 4, 5, 6, 8}));
    EXPECT_EQ(h.hotKeys.at(AppController::toggleKey).first, KeyCombo::defaultToggle);
    EXPECT_TRUE(h.otherNotices().empty());
    // The fixture answers the name prompt with this text, and the new strip brings the next-strip
    // key with it.
    h.nextAnswer = "Work";
    hub.promptNewStrip();
    ASSERT_TRUE(h.hotKeys.contains(AppController::nextStripKey));
    EXPECT_EQ(h.hotKeys.at(AppController::nextStripKey).first, (KeyCombo{30, KeyCombo::control | KeyCombo::option}));

    // The toggle key shows and hides the strip; the search key opens a search and ends it.
    press(h, AppController::toggleKey);
    EXPECT_TRUE(hub.isStripShown());
    press(h, AppController::toggleKey);
    EXPECT_FALSE(hub.isStripShown());
    press(h, AppController::searchKey);
    EXPECT_TRUE(hub.stripOverlay().isSearching());
    press(h, AppController::searchKey);
    EXPECT_FALSE(hub.stripOverlay().isSearching());

    // Clearing a shortcut takes its key away without a word.
    h.settings->setToggleShortcut(std::nullopt);
    EXPECT_FALSE(h.hotKeys.contains(AppController::toggleKey));
    // A cleared shortcut reaches the fixture as an empty combo, which it accepts, so there is no
    // refusal to log.
    EXPECT_TRUE(h.otherNotices().empty());
}

TEST(HotKeys, AShortcutAnotherAppHoldsIsLoggedOnceAndTheOthersStillWork) {
    Hub h;
    // The fixture refuses by key code alone, whatever the modifiers. Two shortcuts are refused
    // here, yet the notice may appear just once.
    h.takenCombos = {KeyCombo::defaultToggle.keyCode, KeyCombo::defaultVeil.keyCode};
    auto& hub = h.started();
    EXPECT_EQ(std::count(h.notices.begin(), h.notices.end(), "A shortcut is taken by another app"), 1);
    EXPECT_TRUE(h.hotKeys.contains(AppController::searchKey));
    // Only the wipe held elsewhere: not reported.
    h.notices.clear();
    // Replaces the earlier set, so the toggle and veil keys are free again and the wipe is the one
    // refusal left.
    h.takenCombos = {KeyCombo::defaultWipe.keyCode};
    hub.registerHotKeys();
    EXPECT_TRUE(h.otherNotices().empty());
}

TEST(HotKeys, CtrlZIsHeldOnlyWhileThePointerRestsOnAShownImagesStripWithSomethingToPutBack) {
    Hub h;
    auto& hub = h.started();
    const auto lantern = hub.hangCapture(h.capture("one.png"));
    ASSERT_TRUE(lantern);
    // started() has already waited for the first update; the second one brings the hung capture.
    ASSERT_TRUE(serveUntil([&] { return hub.appliedUpdates() == 2; }));
    // Goes straight to the store, so the hub learns of it through an update, hence the wait for
    // canPutBack.
    h.store->takeDown({lantern->id}, RemovalDisposition::basket, true);
    ASSERT_TRUE(serveUntil([&] { return hub.canPutBack(); }));
    // The new capture's peek is over.
    h.now += 3;
    hub.trackingTick();

    hub.toggleStrip();
    h.pointer = {400, 100};
    // The key is taken and given back on a tick, not when the pointer or the strip changes, so
    // each change here is followed by one.
    hub.trackingTick();
    ASSERT_TRUE(hub.holdsPutBackKey());
    EXPECT_EQ(h.hotKeys.at(AppController::putBackKey).first, (KeyCombo{6, KeyCombo::control}));
    // Pressed: the lantern comes back on the next turn of the event loop and lights up.
    h.surface->calls.clear();
    press(h, AppController::putBackKey);
    ASSERT_TRUE(serveUntil([&] { return hub.lanterns().size() == 1; }));
    ASSERT_TRUE(serveUntil([&] {
        return std::ranges::count(h.surface->calls, "ignite-fade " + lantern->id.description()) == 1;
    }));
    const auto& calls = h.surface->calls;
    const auto lit = std::ranges::find(calls, "ignite-fade " + lantern->id.description());
    // The scroll must directly follow the lighting in the record; another call between the two
    // fails the test.
    EXPECT_EQ(*std::next(lit), "scroll " + lantern->id.description());
    EXPECT_FALSE(hub.canPutBack());
    // With nothing left to put back, the next tick releases the key although the pointer has not
    // moved.
    hub.trackingTick();
    EXPECT_FALSE(hub.holdsPutBackKey());
    EXPECT_FALSE(h.hotKeys.contains(AppController::putBackKey));

    // Nothing to put back: a beep and no alert.
    hub.putBack();
    EXPECT_EQ(h.beeps, 1);
    EXPECT_TRUE(h.alerts.empty());
}

TEST(HotKeys, ThePointerLeavingTheStripGivesCtrlZBack) {
    Hub h;
    auto& hub = h.started();
    const auto lantern = hub.hangCapture(h.capture("one.png"));
    ASSERT_TRUE(lantern);
    ASSERT_TRUE(serveUntil([&] { return hub.appliedUpdates() == 2; }));
    h.store->takeDown({lantern->id}, RemovalDisposition::basket, true);
    ASSERT_TRUE(serveUntil([&] { return hub.canPutBack(); }));
    h.now += 3;
    hub.trackingTick();
    hub.toggleStrip();
    h.pointer = {400, 100};
    hub.trackingTick();
    ASSERT_TRUE(hub.holdsPutBackKey());
    // In the copied-text mode the key goes back too.
    hub.setStripMode(StripMode::clipboard);
    hub.trackingTick();
    EXPECT_FALSE(hub.holdsPutBackKey());
    // Back on the images the key is taken again, so the release checked last is due to the pointer
    // alone.
    hub.setStripMode(StripMode::images);
    hub.trackingTick();
    ASSERT_TRUE(hub.holdsPutBackKey());
    h.pointer = {100, 400};
    hub.trackingTick();
    EXPECT_FALSE(hub.holdsPutBackKey());
    EXPECT_FALSE(h.hotKeys.contains(AppController::putBackKey));
}

TEST(HotKeys, ClustersAreDrawnOnlyOnTheImagesWithoutASearch) {
    Hub h;
    auto& hub = h.started();
    for (const char* name : {"a.png", "b.png"}) ASSERT_TRUE(hub.hangCapture(h.capture(name)));
    ASSERT_TRUE(serveUntil([&] { return hub.lanterns().size() == 2; }));
    // The two captures form one cluster, the baseline for the three ways of losing it below.
    ASSERT_EQ(hub.stripClusters().size(), 1u);
    // Setting one of the two apart leaves the other without a partner, so no cluster remains.
    hub.experience().apart.insert(hub.lanterns().front().id);
    EXPECT_TRUE(hub.stripClusters().empty());
    // Undone before the search starts, and the search is ended before the setting changes, so each
    // check has a single cause.
    hub.experience().apart.clear();
    hub.beginSearch(std::nullopt);
    EXPECT_TRUE(hub.stripClusters().empty());
    hub.endSearch();
    h.settings->setClustersEnabled(false);
    EXPECT_TRUE(hub.stripClusters().empty());
}
