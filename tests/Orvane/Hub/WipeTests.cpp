// The wipe with undo in the hub: what leaves the strip at once, what the commit removes, the undo,
// a second wipe while one is pending, and the copied texts stored by an earlier run.
#include "PrivacyFixture.h"

#include "Orvane/Floating/FloatingLanterns.h"
#include "Orvane/Hub/SettingsHub.h"
#include "Orvane/Privacy/PrivacyLock.h"
#include "Orvane/Privacy/WipeHUD.h"
#include "Orvane/Settings/Panes/VeilSection.h"
#include "Orvane/Settings/Panes/WipeSection.h"
#include "Orvane/Settings/Rows/SwitchToggle.h"

#include <QLabel>
#include <QPushButton>

#include <QScreen>
#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::testing;

namespace {

using NameList = std::vector<std::string>;

// Inherits the constructors so that a test can pass settings text, as the in-memory history test
// does. The tests set shownNames(), what the strip displays, against storedNames(), what the store
// still holds: a pending wipe changes the first at once and leaves the second alone until the
// commit.
struct WipeHub : PrivacyFixture {
    using PrivacyFixture::PrivacyFixture;

    // Pinned "kept.png", "out.png" in the basket, "later.png" snoozed and "plain.png" on the strip,
    // and two copied texts, one of them pinned.
    AppController& prepare() {
        auto& hub = startWith({"kept.png", "out.png", "later.png", "plain.png"});
        store->pin(lantern("kept.png").id, 20);
        store->takeDown({lantern("out.png").id}, RemovalDisposition::basket, false);
        store->snooze(lantern("later.png").id, WakeCondition::app("x"));
        clips->add("first", std::nullopt, std::nullopt, true);
        clips->add("second", std::nullopt, std::nullopt, false);
        // The changes above go to the store and the clips, and the hub catches up while events are
        // served. Of the four captures, kept.png and plain.png stay visible and out.png is in the
        // basket; a wipe started sooner could meet a strip that still shows more.
        serveUntil([&] { return shownNames().size() == 2 && hub.basket().size() == 1; });
        return hub;
    }
    // Basket and snoozed captures count too, so after prepare() this gives four names where the
    // strip shows two. Sorted because the expected lists are alphabetical and the store's order is
    // of no interest here.
    NameList storedNames() const {
        NameList out;
        for (const auto& l : store->allLanterns()) out.push_back(l.fileURL.filename().string());
        std::ranges::sort(out);
        return out;
    }
};

// Commits as the timer would and waits until the files are gone, which a worker does.
bool commit(AppController& hub) {
    // The result is false if the callback has not run when serveUntil stops waiting, so callers
    // assert it before they look at the store.
    bool done = false;
    hub.commitWipe([&] { done = true; });
    return serveUntil([&] { return done; });
}

} // namespace

TEST(Wipe, EverythingUnpinnedLeavesTheScreenAtOnceAndGoesForGoodOnlyAtTheCommit) {
    WipeHub h;
    auto& hub = h.prepare();
    const NameList everything{"kept.png", "later.png", "out.png", "plain.png"};
    hub.wipe();
    EXPECT_EQ(h.shownNames(), NameList{"kept.png"});
    EXPECT_EQ(h.storedNames(), everything) << "nothing is removed before the undo time is over";
    ASSERT_TRUE(hub.privacy().wipeTimer && hub.privacy().wipeTimer->isActive());
    EXPECT_EQ(hub.privacy().wipeTimer->interval(), 5000);
    ASSERT_TRUE(hub.privacy().wipeHUD && hub.privacy().wipeHUD->panel());
    EXPECT_EQ(h.clips->items().size(), 2u);

    // Taken before the commit so that the wait further down recognises an update applied after
    // this point. The strip is checked twice: when the commit reports that it is done, and again
    // after the store's own update.
    const std::size_t applied = hub.appliedUpdates();
    ASSERT_TRUE(commit(hub));
    EXPECT_EQ(h.shownNames(), NameList{"kept.png"}) << "what the wipe took does not come back on the strip";
    EXPECT_EQ(h.storedNames(), NameList{"kept.png"});
    EXPECT_TRUE(h.clips->items().empty()) << "the pinned text included";
    // Which thumbnails are discarded matters, not in what order. Four stored captures less the
    // pinned one leave three.
    std::ranges::sort(h.discardedThumbnails);
    EXPECT_EQ(h.discardedThumbnails, (NameList{"later.png", "out.png", "plain.png"}));
    EXPECT_FALSE(hub.hasPendingWipe());
    // Timer and HUD are still dereferenced here, so ending a wipe must stop the one and take down
    // the other's panel while both objects live on.
    EXPECT_FALSE(hub.privacy().wipeTimer->isActive());
    EXPECT_FALSE(hub.privacy().wipeHUD->panel());
    EXPECT_EQ(h.storedClipTextsDeleted, 0) << "encrypted storage: the store's own removal cleared the table";
    ASSERT_TRUE(serveUntil([&] { return hub.appliedUpdates() > applied; })) << "the store's update of the removal";
    EXPECT_TRUE(hub.basket().empty());
    EXPECT_EQ(h.shownNames(), NameList{"kept.png"});
}

TEST(Wipe, AStoreUpdateMadeBeforeTheCommitAndAppliedAfterItBringsNothingWipedBack) {
    WipeHub h;
    auto& hub = h.prepare();
    // No events are served between the wipe, the capture and the commit call, so the update for
    // new.png can still be under way when the commit begins.
    hub.wipe();
    // A capture arrives just before the undo time is over; its update still lists what goes.
    hub.hangCapture(h.capture("new.png"));
    std::vector<NameList> shown;
    std::vector<std::size_t> basket;
    bool committed = false;
    // Connected before the commit so that no later update is missed; the flag drops those applied
    // earlier. Index 0 of both lists is therefore the commit's own callback, and the updates
    // follow from index 1.
    QObject::connect(&hub, &AppController::updateApplied, &hub, [&] {
        if (!committed) return;
        shown.push_back(h.shownNames());
        basket.push_back(hub.basket().size());
    });
    hub.commitWipe([&] {
        committed = true;
        shown.push_back(h.shownNames());
        basket.push_back(hub.basket().size());
    });
    // More updates may follow (what is learnt about the capture); none shows what went.
    ASSERT_TRUE(serveUntil([&] { return committed && h.storedNames() == NameList{"kept.png", "new.png"} && !hub.isApplyingUpdates(); }));
    orvane::test::serveFor(200);
    // Checks membership rather than equality, because new.png may not have reached the strip yet
    // in the first entries. The exact list is compared once at the end.
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (const auto& name : shown[i]) EXPECT_TRUE(name == "kept.png" || name == "new.png") << name << " at update " << i;
    // all_of would also hold for an empty list, but the wait above needs the callback to have run,
    // so there is at least one size to check.
    EXPECT_TRUE(std::ranges::all_of(basket, [](std::size_t size) { return size == 0; }));
    EXPECT_EQ(h.shownNames(), (NameList{"kept.png", "new.png"}));
}

TEST(Wipe, UndoBringsBackExactlyWhatTheStripShowedAndTouchesNothing) {
    WipeHub h;
    auto& hub = h.prepare();
    const NameList shown = h.shownNames();
    hub.wipe();
    // Goes through the HUD instead of calling undoWipe(), so the link from the capsule to the hub
    // is tested as well.
    hub.privacy().wipeHUD->undoClicked(); // the capsule's Undo
    EXPECT_EQ(h.shownNames(), shown);
    EXPECT_FALSE(hub.hasPendingWipe());
    EXPECT_FALSE(hub.privacy().wipeTimer->isActive());
    EXPECT_FALSE(hub.privacy().wipeHUD->panel());
    hub.commitWipe(); // a timer that fired late finds nothing pending
    EXPECT_EQ(h.storedNames(), (NameList{"kept.png", "later.png", "out.png", "plain.png"}));
    EXPECT_EQ(h.clips->items().size(), 2u);
}

TEST(Wipe, ASecondWipeWhileOneIsPendingIsIgnoredAndACaptureOfTheUndoTimeStays) {
    WipeHub h;
    auto& hub = h.prepare();
    hub.wipe();
    // A copy, since the comparison after the second wipe() needs the value as the first one left
    // it.
    const auto pending = *hub.privacy().pendingWipe;
    hub.hangCapture(h.capture("new.png"));
    // new.png has to be on the strip before the second wipe, beside kept.png. Otherwise there
    // would be nothing unpinned for that wipe to add, and an unchanged pending set would prove
    // little.
    ASSERT_TRUE(serveUntil([&] { return h.shownNames().size() == 2; }));
    hub.wipe();
    EXPECT_EQ(*hub.privacy().pendingWipe, pending);
    ASSERT_TRUE(commit(hub));
    EXPECT_EQ(h.storedNames(), (NameList{"kept.png", "new.png"}));
}

TEST(Wipe, WithTheHistoryInMemoryTheRowsAnEarlierRunStoredGoTooAndAnEmptyStripStillWipesTheTexts) {
    WipeHub h("clipboardStorage=memory\n");
    auto& hub = h.startWith({});
    h.clips->add("copied", std::nullopt, std::nullopt, false);
    hub.wipe();
    // A wipe of no captures is still a pending wipe: the value is present but empty. The commit
    // depends on that difference, because the copied text has to go although no capture does.
    EXPECT_TRUE(hub.privacy().pendingWipe->empty());
    EXPECT_TRUE(hub.privacy().wipeHUD->panel()) << "the capsule shows with nothing to wipe";
    ASSERT_TRUE(commit(hub));
    EXPECT_TRUE(h.clips->items().empty());
    // One deletion here against none with encrypted storage: with the history in memory, clearing
    // it does not reach the stored rows, so they need a removal of their own.
    EXPECT_EQ(h.storedClipTextsDeleted, 1);
}

TEST(Wipe, TheWipeShortcutWipesAndQuittingCommitsThePendingWipe) {
    WipeHub h;
    auto& hub = h.prepare();
    // Runs the handler registered for the shortcut, with no real key press. The wait that follows
    // lets the handler take effect later, through the event loop.
    h.hotKeys[AppController::wipeKey].second();
    ASSERT_TRUE(serveUntil([&] { return hub.hasPendingWipe(); }));
    bool quit = false;
    hub.commitWipe([&] { quit = true; }); // what the application's end does
    ASSERT_TRUE(serveUntil([&] { return quit; }));
    EXPECT_EQ(h.storedNames(), NameList{"kept.png"});
}

TEST(Wipe, ThePrivacyPaneWipesAndItsVeilSwitchesFollowTheSettingsAndSayWhatThisDesktopCanTell) {
    WipeHub h;
    auto& hub = h.prepare();
    VeilSection section(settingsFaces(hub).privacy);
    EXPECT_FALSE(section.veilToggle()->isChecked());
    EXPECT_TRUE(section.watchedToggle()->isChecked());
    // First the setting changes outside the pane and the switch must follow; then a click on the
    // other switch must reach the settings. Together they cover both directions.
    hub.privacyLock().toggleVeil();
    EXPECT_TRUE(section.veilToggle()->isChecked()) << "a change made elsewhere shows";
    section.watchedToggle()->click();
    EXPECT_FALSE(h.settings->veilWhenWatched());
    const auto labels = section.findChildren<QLabel*>();
    EXPECT_TRUE(std::ranges::any_of(labels, [](const QLabel* l) { return l->text().contains("only a display mirroring"); }));
    EXPECT_TRUE(std::ranges::any_of(labels, [](const QLabel* l) { return l->text() == "Shortcut Ctrl+Alt+H, or Veil Captures in the Orvane icon’s menu."; }));
    WipeSection wipe(settingsFaces(hub).privacy);
    wipe.wipeButton()->click();
    EXPECT_EQ(h.shownNames(), NameList{"kept.png"});
    EXPECT_TRUE(hub.hasPendingWipe());
}

TEST(Wipe, AWipedCapturesFloatingLanternClosesAtTheCommitAndAPinnedOnesStays) {
    WipeHub h;
    h.pictureSizes = {{"plain.png", {400, 300}}, {"kept.png", {400, 300}}};
    auto& hub = h.prepare();
    hub.floatLantern(h.lantern("plain.png"));
    hub.floatLantern(h.lantern("kept.png"));
    ASSERT_TRUE(serveUntil([&] { return hub.floating().count() == 2; }));
    const LanternID wiped = h.lantern("plain.png").id, pinned = h.lantern("kept.png").id;

    // Undone, the floating lanterns were never touched.
    hub.wipe();
    // Unlike the strip, which empties at once, a floating lantern stays open through the undo
    // time, so an undo has nothing to reopen.
    EXPECT_TRUE(hub.floating().panel(wiped));
    hub.undoWipe();
    EXPECT_TRUE(hub.floating().panel(wiped));

    hub.wipe();
    hub.commitWipe();
    // Checked with no events served since commitWipe(), so the panel has to close within that call
    // and not when the worker has finished with the files.
    EXPECT_FALSE(hub.floating().panel(wiped)) << "no picture of a wiped capture stays on the screen";
    EXPECT_TRUE(hub.floating().panel(pinned));
}
