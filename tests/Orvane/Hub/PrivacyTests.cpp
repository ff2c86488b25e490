// The hub's privacy: levels on every visual it hands the strip, the lock and its triggers, the one
// owner check at a time, the idle timer, changes made while locked, and the backup marks.
#include "PrivacyFixture.h"

#include "Orvane/Clipboard/CopiedTextActions.h"
#include "Orvane/Hub/PrivacyState.h"
#include "Orvane/Hub/SettingsHub.h"
#include "Orvane/Layers/LanternLayer.h"
#include "Orvane/Privacy/PrivacyLock.h"
#include "Orvane/Veil/VeilPictures.h"
#include "Orvane/Settings/Panes/LockSection.h"
#include "Orvane/Settings/Rows/SwitchToggle.h"
#include "OrvaneSystem/Support/BackupExclusion.h"

#include <QComboBox>
#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <QPushButton>
#include <gtest/gtest.h>
#include <sys/xattr.h>

using namespace orvane;
using namespace orvane::testing;
using TriggerKind = LockTrigger::Kind;

namespace {

// The hub fixture for these tests. `startWith` brings the hub up with captures already on the
// strip, and `levels` reads back what the hub last handed the recording surface, so a test checks
// what would be drawn and not only what the lock says.
struct PrivacyHub : Hub {
    using Hub::Hub;

    // Captures are hung in the order of `names`. The result of the wait is not checked here, so a
    // strip that never fills shows up as a failure in the caller's first expectation. The returned
    // hub belongs to the fixture.
    AppController& startWith(const std::vector<std::string>& names) {
        auto& controller = started();
        for (const auto& name : names) controller.hangCapture(capture(name));
        // Both sides are waited for: the hub's list can be full before the surface has been handed
        // the matching visuals, and `levels()` reads the surface.
        serveUntil([&] { return controller.lanterns().size() == names.size() && surface->lastVisuals.size() == names.size(); });
        return controller;
    }
    // One level for each visual, in the order the surface got them, so comparisons with `Levels`
    // check order and count as well.
    std::vector<VeilLevel> levels() const {
        std::vector<VeilLevel> out;
        for (const auto& visual : surface->lastVisuals) out.push_back(visual.veil);
        return out;
    }
    bool lastCallIs(const std::string& call) const { return !surface->calls.empty() && surface->calls.back() == call; }
};

using Levels = std::vector<VeilLevel>;

// Spells the call as the surface records it, with the level as its number. Building it from the
// enum keeps it right if the levels are renumbered.
std::string sealedCall() { return "clip-veil " + std::to_string(int(VeilLevel::sealed)); }

} // namespace

TEST(Privacy, ALockThatIsOnSealsTheStripFromTheFirstReloadAndTheCardLayersDrawItVeiled) {
    PrivacyHub h("appLockEnabled=true\n");
    h.pictureSizes = {{"one.png", {40, 30}}, {"two.png", {40, 30}}};
    // No trigger is fired in this test: the lock comes from the setting alone, and must already
    // hold for the first visuals.
    auto& hub = h.startWith({"one.png", "two.png"});
    EXPECT_TRUE(hub.privacyLock().isLocked());
    EXPECT_EQ(h.levels(), (Levels{sealed, sealed}));
    EXPECT_EQ(hub.copiedTexts().veil(), sealed);
    // Looked for anywhere in the record, since other surface calls may follow it.
    EXPECT_NE(std::find(h.surface->calls.begin(), h.surface->calls.end(), sealedCall()), h.surface->calls.end());

    // What the hub hands the strip is drawn behind the veil, with the lock, and offers no extra action.
    LanternVisual visual = h.surface->lastVisuals.front();
    // Set by hand so that `applyVeilLevels` has something to take away; on a visual without an
    // action the next expectation would prove nothing.
    visual.extraAction = "Copy Text";
    hub.applyVeilLevels(visual);
    EXPECT_FALSE(visual.extraAction);

    // Built from the visual as `applyVeilLevels` left it, so the layer shows what the veil level
    // alone makes of it.
    const auto layer = LanternLayer::make(visual, StripMetrics{}, true, std::nullopt, 2);
    EXPECT_EQ(layer->veilLayer()->opacity(), 1);
    EXPECT_FALSE(layer->lockBadge()->isHidden());
    // Never the clear thumbnail while sealed: the veil once it is rendered, nothing before.
    ASSERT_TRUE(serveUntil([&] { return hub.veilPictures().pictures().contains(visual.lantern.id); }));
    // The same picture from both places: while sealed, the display picture is the rendered veil
    // itself.
    EXPECT_EQ(hub.displayPicture(visual.lantern), hub.veilPictures().pictures().at(visual.lantern.id));
    // Sealed means no picture under the pointer either, even though the veil is ready by now.
    EXPECT_FALSE(hub.revealPicture(visual.lantern));
}

TEST(Privacy, WhereNobodyCanConfirmTheOwnerTheLockCountsAsOff) {
    PrivacyHub h("appLockEnabled=true\n");
    h.ownerAvailability = OwnerAuthenticator::Availability::unavailable;
    auto& hub = h.startWith({"one.png"});
    // The answer comes from a worker; until it does, the lock set at launch holds.
    ASSERT_TRUE(serveUntil([&] { return hub.ownerAvailability() == OwnerAuthenticator::Availability::unavailable; }));
    // The answer lifts the lock without any owner check, and the strip's visuals go back to clear
    // with it.
    EXPECT_FALSE(hub.privacyLock().isLocked());
    EXPECT_EQ(h.levels(), Levels{clear});
    EXPECT_TRUE(h.settings->appLockEnabled()) << "the setting stays as the user left it";
    // An explicit request to lock is ignored too: with nobody able to unlock, it would shut the
    // user out for good.
    hub.privacyLock().lock(LockTrigger::of(TriggerKind::manual));
    EXPECT_FALSE(hub.privacyLock().isLocked());
}

// The owner check's availability runs PAM and the fingerprint service, each with its own wait:
// it is asked off the main thread. A lock set at launch holds meanwhile, and comes off only once
// the answer says nobody could open it.
TEST(Privacy, TheOwnerChecksAvailabilityIsAskedWithoutWaitingForIt) {
    PrivacyHub h("appLockEnabled=true\n");
    // Shared by the test and the worker that runs the availability check. Both flags are touched
    // only under `mutex`.
    struct Latch {
        std::mutex mutex;
        std::condition_variable opened;
        bool open = false, answered = false;
    };
    // Held by shared pointer and copied into the callback, so the latch lives as long as whoever
    // still uses it.
    auto latch = std::make_shared<Latch>();
    HubServices services = h.services();
    services.ownerAvailability = [latch] {
        std::unique_lock lock(latch->mutex);
        // The limit keeps a hub that asks on the main thread from hanging the test: the wait would
        // end after ten seconds, `answered` would be true when `start()` returns, and the check
        // below would fail.
        latch->opened.wait_for(lock, std::chrono::seconds(10), [&] { return latch->open; });
        latch->answered = true;
        return OwnerAuthenticator::Availability::unavailable;
    };
    // The hub is made by hand because the callback has to be in the services before the
    // constructor takes them.
    h.hub = std::make_unique<AppController>(*h.settings, std::move(services));
    h.hub->start();
    AppController& hub = *h.hub;
    {
        std::lock_guard lock(latch->mutex);
        EXPECT_FALSE(latch->answered) << "the start waited for the owner check";
    }
    EXPECT_TRUE(hub.privacyLock().isLocked());
    // Until the worker answers, the hub reports that a password can confirm the owner, which is
    // why the lock may stay on.
    EXPECT_EQ(hub.ownerAvailability(), OwnerAuthenticator::Availability::passwordOnly);
    {
        std::lock_guard lock(latch->mutex);
        // Set under the mutex before the notify, so a worker that has not begun to wait yet finds
        // `open` true in its predicate and does not miss the wake-up.
        latch->open = true;
    }
    latch->opened.notify_all();
    ASSERT_TRUE(serveUntil([&] { return !hub.privacyLock().isLocked(); }));
    EXPECT_EQ(hub.ownerAvailability(), OwnerAuthenticator::Availability::unavailable);
    EXPECT_TRUE(h.settings->appLockEnabled()) << "the setting stays as the user left it";
}

TEST(Privacy, TheScreenLockTheScreenSaverAndSleepLockAndCloseOpenPrivateCaptures) {
    // One system event, given as a pointer to the signal so that the same steps can be run for
    // each.
    struct Case {
        const char* what;
        void (SystemEvents::*event)();
    };
    // Each event gets its own hub, so a lock left by one cannot pass for the work of the next.
    for (const auto& c : {Case{"screen locked", &SystemEvents::screenLocked},
                          Case{"screen saver", &SystemEvents::screensaverStarted}, Case{"sleep", &SystemEvents::willSleep}}) {
        PrivacyHub h("appLockEnabled=true\n");
        auto& hub = h.startWith({"one.png"});
        // The lock is on from launch, so it is opened first. That also opens the private captures
        // and leaves the event something to close.
        hub.authenticate();
        h.answerOwner(true);
        ASSERT_FALSE(hub.privacyLock().isLocked()) << c.what;
        ASSERT_TRUE(hub.privacyLock().screen().privateOpenUntil);
        // An open search is a second thing the lock must put away.
        hub.beginSearch(std::nullopt);
        emit(h.systemEvents.get()->*c.event)();
        EXPECT_TRUE(hub.privacyLock().isLocked()) << c.what;
        EXPECT_FALSE(hub.privacyLock().screen().privateOpenUntil) << c.what;
        EXPECT_FALSE(hub.privacyLock().resealTimer()->isActive()) << c.what;
        EXPECT_FALSE(hub.stripOverlay().isSearching()) << c.what;
        EXPECT_EQ(h.levels(), Levels{sealed}) << c.what;
    }
    // With the lock off the same events change nothing.
    PrivacyHub off;
    // The default settings leave the lock off.
    auto& hub = off.startWith({"one.png"});
    emit off.systemEvents->screenLocked();
    EXPECT_FALSE(hub.privacyLock().isLocked());
}

TEST(Privacy, TwoRequestsWhileTheOwnerIsAskedGiveOnePromptAndOnlyTheFirstActionRuns) {
    PrivacyHub h("appLockEnabled=true\n");
    auto& hub = h.startWith({"one.png"});
    int first = 0, second = 0;
    // The second request comes while the first prompt is unanswered. It adds no prompt, and its
    // action is dropped, not queued.
    hub.authenticate([&] { ++first; });
    hub.authenticate([&] { ++second; });
    EXPECT_EQ(h.ownerAsked, std::vector<std::string>{"unlock Orvane"});
    h.answerOwner(false);
    EXPECT_TRUE(hub.privacyLock().isLocked()) << "a refusal leaves everything as it was";
    EXPECT_EQ(first + second, 0);

    // A refusal ends the pending check, so asking again prompts again: `ownerAsked` now holds two
    // entries for four requests.
    hub.authenticate([&] { ++first; });
    hub.authenticate([&] { ++second; });
    ASSERT_EQ(h.ownerAsked.size(), 2u);
    h.answerOwner(true);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(hub.privacyLock().isLocked());
    EXPECT_EQ(h.levels(), Levels{clear});
    EXPECT_EQ(hub.copiedTexts().veil(), clear);
    // Unlocked, the owner is asked only to show private captures.
    hub.authenticate();
    // The reason given to the owner follows the state at the time of asking: locked, it was
    // "unlock Orvane".
    EXPECT_EQ(h.ownerAsked.back(), "show private captures");
}

TEST(Privacy, AnUnlockOpensPrivateCapturesForThirtySecondsUnderTheVeil) {
    PrivacyHub h("appLockEnabled=true\nveilOn=true\n");
    h.pictureSizes = {{"secret.png", {40, 30}}, {"plain.png", {40, 30}}};
    auto& hub = h.startWith({"secret.png", "plain.png"});
    // The mark is made in the store and reaches the hub's list with a later update, hence the wait
    // before the unlock.
    h.store->markPrivate({named(hub.lanterns(), "secret.png").id}, true);
    ASSERT_TRUE(serveUntil([&] { return named(hub.lanterns(), "secret.png").isPrivate(); }));
    hub.authenticate();
    h.answerOwner(true);
    const Lantern secret = named(hub.lanterns(), "secret.png"), plain = named(hub.lanterns(), "plain.png");
    EXPECT_EQ(hub.privacyLock().veilLevel(secret), veiled) << "open, but the veil is on";
    EXPECT_EQ(hub.privacyLock().resealTimer()->interval(), 30'000);
    // Exactly the length of the opening, to test its edge: opened at 0 and open until 30, the
    // capture is closed at 30. The level is worked out from the clock, so the reseal timer need
    // not have fired.
    h.clock->advance(30);
    EXPECT_EQ(hub.privacyLock().veilLevel(secret), sealed) << "open only while strictly earlier";
    EXPECT_EQ(hub.privacyLock().veilLevel(plain), veiled);
    EXPECT_TRUE(hub.revealPicture(plain)) << "a veiled capture shows under the pointer";
    EXPECT_FALSE(hub.revealPicture(secret)) << "a sealed one never does";
}

TEST(Privacy, TheIdleTimerWaitsForTheRestOfTheTimeoutNeverLessThanFiveSecondsAndNotAtAllForNever) {
    // Zero and a negative number both mean never, and then the timer is not even created.
    for (const char* minutes : {"0", "-3"}) {
        PrivacyHub h(std::string("appLockEnabled=true\nappLockIdleMinutes=") + minutes + "\n");
        auto& hub = h.startWith({});
        hub.authenticate();
        h.answerOwner(true);
        EXPECT_FALSE(hub.privacyLock().idleTimer()) << "no idle timer for " << minutes;
    }
    PrivacyHub h("appLockEnabled=true\nappLockIdleMinutes=15\n");
    auto& hub = h.startWith({});
    // That is 898 seconds idle out of 900. Only 2 seconds are left, which the floor raises to the
    // 5000 ms expected below.
    h.idleSeconds = 14 * 60 + 58;
    hub.authenticate();
    h.answerOwner(true);
    ASSERT_TRUE(hub.privacyLock().idleTimer() && hub.privacyLock().idleTimer()->isActive());
    EXPECT_EQ(hub.privacyLock().idleTimer()->interval(), 5000);
    // With 600 of the 900 seconds gone, the check does not lock but sets the timer for the
    // remaining 300.
    h.idleSeconds = 600; // the person came back
    hub.privacyLock().idleCheck();
    EXPECT_FALSE(hub.privacyLock().isLocked());
    EXPECT_EQ(hub.privacyLock().idleTimer()->interval(), 300'000);
    // Idle time equal to the timeout is enough to lock.
    h.idleSeconds = 900;
    hub.privacyLock().idleCheck();
    EXPECT_TRUE(hub.privacyLock().isLocked());
    EXPECT_FALSE(hub.privacyLock().idleTimer()->isActive()) << "locked, nothing is left to check";
    // Where idle time cannot be read, no timer runs.
    h.idleSeconds.reset();
    hub.authenticate();
    h.answerOwner(true);
    // The timer made earlier still exists here, so it is checked for being stopped and not for
    // being absent.
    EXPECT_FALSE(hub.privacyLock().idleTimer()->isActive());
}

TEST(Privacy, WhileLockedAChangeThatProtectsLessWaitsForTheOwner) {
    PrivacyHub h("appLockEnabled=true\nappLockIdleMinutes=15\n");
    auto& hub = h.startWith({"one.png"});
    ASSERT_TRUE(hub.privacyLock().isLocked());
    // A copy of the current choices with one field altered. Going from 15 minutes to 5 locks
    // sooner, so it protects more and is applied without asking.
    PrivacyChoices stricter = hub.privacyLock().choices();
    stricter.appLockIdleMinutes = 5;
    hub.privacyLock().change(stricter);
    EXPECT_TRUE(h.ownerAsked.empty());
    EXPECT_EQ(h.settings->appLockIdleMinutes(), 5);

    // Read afresh, so that it carries the 5 minutes just set and differs only in the switch.
    PrivacyChoices off = hub.privacyLock().choices();
    off.appLockEnabled = false;
    hub.privacyLock().change(off);
    ASSERT_EQ(h.ownerAsked, std::vector<std::string>{"unlock Orvane"});
    h.answerOwner(false);
    EXPECT_TRUE(h.settings->appLockEnabled());
    EXPECT_TRUE(hub.privacyLock().isLocked());
    // The refused change was dropped, so it has to be made again; this time the owner's yes both
    // turns the setting off and opens the lock.
    hub.privacyLock().change(off);
    h.answerOwner(true);
    EXPECT_FALSE(h.settings->appLockEnabled());
    EXPECT_FALSE(hub.privacyLock().isLocked());

    // Unlocked, the same kind of change applies at once.
    PrivacyChoices on = hub.privacyLock().choices();
    on.appLockEnabled = true;
    hub.privacyLock().change(on);
    EXPECT_FALSE(hub.privacyLock().isLocked()) << "turning the lock on locks nothing until a trigger comes";
    hub.privacyLock().change(off);
    // Still the two prompts from the locked part: neither turning the lock on nor off again asked
    // while unlocked.
    EXPECT_EQ(h.ownerAsked.size(), 2u);
    EXPECT_FALSE(h.settings->appLockEnabled());
}

TEST(Privacy, TheSettingsLockSwitchWhileLockedAsksForTheOwnerAndRefusedStaysOn) {
    PrivacyHub h("appLockEnabled=true\n");
    auto& hub = h.startWith({});
    LockSection section(settingsFaces(hub).privacy);
    ASSERT_TRUE(section.lockToggle()->isChecked());
    ASSERT_TRUE(section.lockNowButton());
    EXPECT_EQ(section.lockNowButton()->text(), "Unlock Orvane…");
    // A click flips the switch by itself at once, so after a refusal the section has to set it
    // back to the stored value.
    section.lockToggle()->click();
    ASSERT_EQ(h.ownerAsked.size(), 1u);
    h.answerOwner(false);
    // Lets queued updates run before the switch is read.
    QCoreApplication::processEvents();
    EXPECT_TRUE(section.lockToggle()->isChecked());
    EXPECT_TRUE(h.settings->appLockEnabled());
    EXPECT_TRUE(hub.privacyLock().isLocked());

    // Unlocked, the section offers to lock now, and that button locks.
    hub.authenticate();
    h.answerOwner(true);
    // The button is fetched from the section again on each pass and checked for null, not kept
    // from before the unlock.
    ASSERT_TRUE(serveUntil([&] { return section.lockNowButton() && section.lockNowButton()->text() == "Lock"; }));
    section.lockNowButton()->click();
    EXPECT_TRUE(hub.privacyLock().isLocked());
}

TEST(Privacy, TheIdlePickerShowsAStoredTimeItDoesNotOfferAmongItsChoices) {
    PrivacyHub h("appLockEnabled=true\nappLockIdleMinutes=30\n");
    auto& hub = h.startWith({});
    LockSection section(settingsFaces(hub).privacy);
    QComboBox& picker = *section.idlePicker();
    std::vector<qint64> offered;
    for (int i = 0; i < picker.count(); ++i) offered.push_back(picker.itemData(i).toLongLong());
    // The stored 30 is slotted in by size between the standing choices 15 and 60, not added at the
    // end.
    EXPECT_EQ(offered, (std::vector<qint64>{0, 5, 15, 30, 60}));
    EXPECT_EQ(picker.currentData().toLongLong(), 30);
    EXPECT_TRUE(picker.currentText().contains("30")) << picker.currentText().toStdString();
    // Past every choice it comes last; a chosen offer shows as itself.
    h.settings->setAppLockIdleMinutes(240);
    // The picker follows a change of the setting while the section is open. It is fetched anew
    // from the section, not through the reference taken above.
    ASSERT_TRUE(serveUntil([&] { return section.idlePicker()->currentData().toLongLong() == 240; }));
    EXPECT_EQ(section.idlePicker()->currentIndex(), section.idlePicker()->count() - 1);
    EXPECT_TRUE(section.idlePicker()->currentText().contains("4")) << section.idlePicker()->currentText().toStdString();
}

TEST(Privacy, TheBasketGetsVeilsOrNoPictureNeverTheClearOneUnderAVeil) {
    // With room for one capture, hanging the second sends the first to the basket.
    PrivacyHub h("capacity=1\nveilOn=true\n");
    h.pictureSizes = {{"old.png", {40, 30}}, {"new.png", {40, 30}}};
    auto& hub = h.startWith({"old.png"});
    hub.hangCapture(h.capture("new.png"));
    ASSERT_TRUE(serveUntil([&] { return hub.basket().size() == 1; }));
    const LanternID old = hub.basket().toVector().front().id;
    // The clear thumbnail is there, so if the basket has no picture below, the veil is the reason
    // and not a missing thumbnail.
    ASSERT_TRUE(hub.thumbnails().contains(old));
    // Veiled: its veil once rendered, never the clear thumbnail.
    if (!hub.veilPictures().pictures().contains(old))
        EXPECT_FALSE(hub.basketPictures().contains(old)) << "veiled, with no veil rendered yet";
    ASSERT_TRUE(serveUntil([&] { return hub.veilPictures().pictures().contains(old); }));
    EXPECT_EQ(hub.basketPictures().at(old).image, hub.veilPictures().pictures().at(old));
    EXPECT_TRUE(hub.basketReveals().contains(old)) << "a veiled one shows under the pointer";
    // With the veil off the basket still has a picture, and there is nothing left to reveal under
    // the pointer.
    h.settings->setVeilOn(false);
    EXPECT_TRUE(hub.basketPictures().contains(old));
    EXPECT_TRUE(hub.basketReveals().empty());
}

TEST(Privacy, AtStartTheScrubbedCopiesGoAndTheDataWithTheDatabasesLogFilesIsKeptOutOfBackupsWhileTheSettingSaysSo) {
    PrivacyHub h("excludeFromBackups=true\n");
    // The SQLite database and its write-ahead log and shared-memory files, put in place before the
    // start so that there is something to mark.
    for (const char* suffix : {"", "-wal", "-shm"})
        std::ofstream((h.directories.database().string() + suffix)) << "pages";
    const auto scrubbed = h.directories.caches / "Scrubbed";
    std::filesystem::create_directories(scrubbed / "inner");
    std::ofstream(scrubbed / "inner" / "copy.png") << "last run's copy";
    auto& hub = h.startWith({});
    // A copy this run hands out before the sweep comes round is not the last run's.
    std::filesystem::create_directories(scrubbed / "this-run");
    std::ofstream(scrubbed / "this-run" / "copy.png") << "this run's copy";
    EXPECT_FALSE(std::filesystem::exists(scrubbed / "inner")) << "scrubbed copies live for one run";
    // Counts the folders the old copies were moved to: they leave `Scrubbed` first under another
    // name and are emptied afterwards, so new copies can go in meanwhile.
    const auto setAside = [&] {
        return std::ranges::count_if(std::filesystem::directory_iterator(h.directories.caches), [](const auto& entry) {
            return entry.path().filename().string().starts_with(".Scrubbed-");
        });
    };
    EXPECT_TRUE(serveUntil([&] { return setAside() == 0; })) << "the last run's copies are emptied away";
    EXPECT_TRUE(std::filesystem::exists(scrubbed / "this-run" / "copy.png"));
    EXPECT_TRUE(std::filesystem::exists(h.directories.caches));
    const auto marked = [](const std::filesystem::path& location) {
        char value[8];
        const ssize_t size = ::getxattr(location.c_str(), BackupExclusion::attribute, value, sizeof value);
        // The attribute's value is the five letters without a closing zero, hence the explicit
        // length. A file without the attribute gives -1 and counts as unmarked.
        return size == 5 && std::string(value, 5) == "false";
    };
    const auto locations = hub.backupLocations();
    EXPECT_EQ(locations.size(), 12u);
    // Marking goes on after the start returns. Only this file is waited for, so the loop below
    // relies on the other locations being marked by then.
    ASSERT_TRUE(serveUntil([&] { return marked(h.directories.database().string() + "-shm"); }));
    for (const auto& location : locations)
        if (std::filesystem::exists(location)) EXPECT_TRUE(marked(location)) << location;
    // Turning the setting off has to take existing marks away, not just stop adding new ones.
    h.settings->setExcludeFromBackups(false);
    ASSERT_TRUE(serveUntil([&] { return !marked(h.directories.database()); }));
    EXPECT_FALSE(marked(h.directories.captures()));
}
