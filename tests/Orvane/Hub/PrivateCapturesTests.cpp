// Private captures and the veil in the hub: the private mark from the front application, by hand
// and by key, the burn at the end of the lifetime, the veil pictures and the screen watch.
#include "PrivacyFixture.h"

#include "Orvane/Privacy/PrivacyLock.h"
#include "Orvane/Privacy/PrivateCaptures.h"
#include "Orvane/Veil/VeilPictures.h"
#include "Support/ServeUntil.h"

#include "Orvane/Veil/VeilWatch.h"

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::testing;

namespace {

// Taking the event by value lets a test pass a fresh capture straight in and get it back with only
// its source application replaced; std::nullopt stands for a capture whose application is not
// known.
CaptureEvent from(CaptureEvent event, std::optional<std::string> app) {
    event.sourceApp = std::move(app);
    return event;
}

} // namespace

// The mark is decided when a capture is hung. It takes the setting, a known source application and
// a match in the list together, so each of the three later checks removes one of these.
TEST(PrivateCaptures, ACaptureFromAPrivateAppIsPrivateOnlyWhileTheSettingIsOnAndTheAppIsKnown) {
    PrivacyFixture h("privateFromApps=true\nprivateApps=org.keepassxc.KeePassXC\n");
    auto& hub = h.startWith({});
    EXPECT_TRUE(hub.hangCapture(from(h.capture("vault.png"), "org.keepassxc.KeePassXC"))->isPrivate());
    EXPECT_FALSE(hub.hangCapture(from(h.capture("unknown.png"), std::nullopt))->isPrivate());
    EXPECT_FALSE(hub.hangCapture(from(h.capture("editor.png"), "org.gnome.TextEditor"))->isPrivate());
    // The application is the same as in the first check and still listed, so only the switch can
    // make the difference.
    h.settings->setPrivateFromApps(false);
    EXPECT_FALSE(hub.hangCapture(from(h.capture("later.png"), "org.keepassxc.KeePassXC"))->isPrivate());
}

// Fifteen minutes are 900 seconds, hence a timer of 900'000 ms. The test moves the fixture's clock
// and calls rescheduleBurn itself, so no real waiting is needed.
TEST(PrivateCaptures, APrivateCaptureBurnsAtItsDeadlineNotASecondEarlierWithItsThumbnails) {
    PrivacyFixture h("privateFromApps=true\nprivateApps=org.keepassxc.KeePassXC\nprivateLifetimeMinutes=15\n");
    // This one is never marked private and has to outlive the burn.
    auto& hub = h.startWith({"plain.png"});
    hub.hangCapture(from(h.capture("vault.png"), "org.keepassxc.KeePassXC"));
    ASSERT_TRUE(serveUntil([&] { return hub.lanterns().size() == 2; }));
    // The pointer is tested first, so a missing timer fails the assertion instead of being
    // dereferenced.
    ASSERT_TRUE(hub.privateCaptures().burnTimer() && hub.privateCaptures().burnTimer()->isActive());
    EXPECT_EQ(hub.privateCaptures().burnTimer()->interval(), 900'000);

    // 14 * 60 + 59.5 is 899.5 seconds, which leaves half a second of the 900. The timer is still
    // set to a full second, so it fires after the deadline and not before it.
    h.clock->advance(14 * 60 + 59.5);
    hub.privateCaptures().rescheduleBurn(); // as the timer would
    EXPECT_EQ(hub.privateCaptures().burnTimer()->interval(), 1000) << "one second from now, not earlier";
    EXPECT_EQ(hub.lanterns().size(), 2u);

    // The clock now stands at 900.5 seconds, past the deadline, so the same call burns the capture
    // instead of only setting the timer.
    h.clock->advance(1);
    hub.privateCaptures().rescheduleBurn();
    ASSERT_TRUE(serveUntil([&] { return hub.lanterns().size() == 1; }));
    EXPECT_EQ(hub.lanterns().front().fileURL.filename(), "plain.png");
    // Comparing the whole list also proves that the thumbnail of plain.png was left alone.
    EXPECT_EQ(h.discardedThumbnails, std::vector<std::string>{"vault.png"});
    EXPECT_FALSE(hub.privateCaptures().burnTimer()->isActive()) << "nothing left to burn";
}

TEST(PrivateCaptures, ABurnTheStoreRefusesIsLoggedOnceAndTriedAgainAfterAMinute) {
    PrivacyFixture h("privateLifetimeMinutes=1\n");
    auto& hub = h.startWith({"secret.png"});
    hub.privateCaptures().setPrivate({h.lantern("secret.png").id}, true);
    // With a lifetime of one minute, 120 seconds put the capture a minute past its deadline, so
    // the very first rescheduleBurn has something to burn.
    h.clock->advance(120);
    // Set after the mark, the two failures are used up by the two rounds of the loop, and the
    // third burn below goes through.
    h.repository->failSaves = 2;
    for (int attempt = 0; attempt < 2; ++attempt) {
        hub.privateCaptures().rescheduleBurn();
        // The burn's files go on a worker; the timer is set again once it is back.
        ASSERT_TRUE(serveUntil([&] { return hub.privateCaptures().burnTimer() && hub.privateCaptures().burnTimer()->isActive(); }));
        // An overdue capture has no time left to count down, so the wait after a failure has to
        // come from a rule of its own: 60'000 ms.
        EXPECT_EQ(hub.privateCaptures().burnTimer()->interval(), 60'000) << "no retry every second";
    }
    // Two burns failed but only one line is logged, so a store that keeps refusing does not fill
    // the log.
    EXPECT_EQ(std::ranges::count_if(h.errors, [](const std::string& e) { return e.starts_with("Private captures not burnt"); }), 1);
    hub.privateCaptures().rescheduleBurn();
    ASSERT_TRUE(serveUntil([&] { return hub.lanterns().empty(); }));
}

TEST(PrivateCaptures, MarkingForgetsWhatWasMadeFromTheCaptureOnlyWhenTheMarkHeld) {
    PrivacyFixture h;
    auto& hub = h.startWith({"invoice.png"});
    const LanternID id = h.lantern("invoice.png").id;
    h.summaryIndex->save({id, "Invoice", "An invoice", LanternSummary::Origin::text});
    // One failure is enough for the first setPrivate; the second call, with the same arguments, is
    // saved.
    h.repository->failSaves = 1;
    hub.privateCaptures().setPrivate({id}, true);
    EXPECT_FALSE(h.lantern("invoice.png").isPrivate());
    // The summaries are forgotten on the summaries' worker: time for one that should not run.
    orvane::test::serveFor(200);
    EXPECT_EQ(h.summaryIndex->all().size(), 1u) << "a failed mark keeps the title";
    hub.privateCaptures().setPrivate({id}, true);
    ASSERT_TRUE(serveUntil([&] { return h.lantern("invoice.png").isPrivate(); }));
    // The summary goes on its own worker, so it may still be there when the mark already shows,
    // and it gets its own wait.
    EXPECT_TRUE(serveUntil([&] { return h.summaryIndex->all().empty(); }));
}

// togglePrivate reads the state of the first lantern in the list and gives all of them the
// opposite one. The order of the arguments therefore matters: a public one first makes both
// private, a private one first makes both public.
TEST(PrivateCaptures, TheFirstLanternDecidesAndOnlyMakingThemPublicAsksTheOwnerOnce) {
    PrivacyFixture h;
    auto& hub = h.startWith({"a.png", "b.png"});
    hub.privateCaptures().setPrivate({h.lantern("b.png").id}, true);
    ASSERT_TRUE(serveUntil([&] { return h.lantern("b.png").isPrivate(); }));
    // a.png is public and comes first, so both end up private; b.png, private already, is not
    // flipped back.
    hub.privateCaptures().togglePrivate({h.lantern("a.png"), h.lantern("b.png")});
    ASSERT_TRUE(serveUntil([&] { return h.lantern("a.png").isPrivate(); }));
    EXPECT_TRUE(h.ownerAsked.empty());

    // Both are private now, so this would make them public. That has to wait for the owner's
    // answer, which the test gives through answerOwner.
    hub.privateCaptures().togglePrivate({h.lantern("b.png"), h.lantern("a.png")});
    ASSERT_EQ(h.ownerAsked.size(), 1u);
    h.answerOwner(false);
    EXPECT_TRUE(h.lantern("a.png").isPrivate()) << "refused: they stay private";
    // A refusal settles only its own question, so the next try asks again and brings the count to
    // two.
    hub.privateCaptures().togglePrivate({h.lantern("b.png"), h.lantern("a.png")});
    h.answerOwner(true);
    ASSERT_TRUE(serveUntil([&] { return !h.lantern("a.png").isPrivate() && !h.lantern("b.png").isPrivate(); }));
    EXPECT_EQ(h.ownerAsked.size(), 2u);
}

// handlePrivacyKey returns whether it consumed the key; a key it does not consume is left to the
// caller. The table covers a sealed lantern, the checks before it a clear one or none at all.
TEST(PrivateCaptures, TheKeyGateTogglesWithLAloneAndAsksTheOwnerForMostKeysOnASealedLantern) {
    constexpr std::uint32_t command = KeyCombo::command, shift = KeyCombo::shift;
    struct Case {
        std::uint32_t key, modifiers;
        bool consumed, asks;
    };
    // On a sealed lantern: Command-F and Escape, the arrows, P and Delete pass; Command-C and Space ask.
    const std::vector<Case> cases{{3, command, false, false}, {53, 0, false, false}, {123, 0, false, false},
                                  {124, 0, false, false},     {35, 0, false, false}, {51, 0, false, false},
                                  {8, command, true, true},   {49, 0, true, true},   {37, shift, true, true}};
    PrivacyFixture h;
    auto& hub = h.startWith({"secret.png"});
    const LanternID id = h.lantern("secret.png").id;
    EXPECT_FALSE(hub.handlePrivacyKey(37, 0, std::nullopt));
    // An id that belongs to no lantern is treated like no id: the key is not consumed.
    EXPECT_FALSE(hub.handlePrivacyKey(37, 0, LanternID::make()));
    EXPECT_FALSE(hub.handlePrivacyKey(37, shift, id)) << "Shift-L on a clear lantern is nothing of privacy's";
    EXPECT_FALSE(hub.handlePrivacyKey(8, command, id));
    EXPECT_TRUE(hub.handlePrivacyKey(37, 0, id));
    ASSERT_TRUE(serveUntil([&] { return h.lantern("secret.png").isPrivate(); }));
    // The table holds for a sealed lantern only, so the test stops here if marking alone did not
    // seal it.
    ASSERT_EQ(hub.privacyLock().veilLevel(h.lantern("secret.png")), sealed);
    for (const auto& c : cases) {
        // ownerAsked keeps growing over the cases, so each one is measured by the difference.
        const auto before = h.ownerAsked.size();
        EXPECT_EQ(hub.handlePrivacyKey(c.key, c.modifiers, id), c.consumed) << c.key << " " << c.modifiers;
        EXPECT_EQ(h.ownerAsked.size() - before, c.asks ? 1u : 0u) << c.key;
        // Refusing closes the question and keeps the lantern sealed for the next case. Keys that
        // pass ask nothing, so there may be no answer to give.
        if (!h.ownerAnswers.empty()) h.answerOwner(false);
    }
}

TEST(PrivateCaptures, TheSearchLeavesOutPrivateLanternsWhileTheyAreSealed) {
    PrivacyFixture h;
    auto& hub = h.startWith({"secret.png", "plain.png"});
    const LanternID secret = h.lantern("secret.png").id;
    hub.privateCaptures().setPrivate({secret}, true);
    ASSERT_TRUE(serveUntil([&] { return h.lantern("secret.png").isPrivate(); }));
    EXPECT_EQ(hub.sealedPrivateIDs(), std::unordered_set<LanternID>{secret});
    // authenticate only puts the question; the set becomes empty once the owner has said yes.
    hub.authenticate();
    h.answerOwner(true);
    EXPECT_TRUE(hub.sealedPrivateIDs().empty());
    // Thirty seconds after the owner's yes the lantern is sealed again, by the clock alone:
    // nothing locks it in between, and its private mark never changed.
    h.clock->advance(30);
    EXPECT_EQ(hub.sealedPrivateIDs(), std::unordered_set<LanternID>{secret});
}

TEST(Veil, EveryLanternGetsItsVeilAheadAndSealedOrVeiledCardsShowIt) {
    PrivacyFixture h;
    // "bare.png" has no thumbnail, so it gets no veil.
    h.pictureSizes = {{"one.png", {40, 30}}, {"two.png", {40, 30}}};
    auto& hub = h.startWith({"one.png", "two.png", "bare.png"});
    // Two of the three lanterns have a thumbnail to render from, so two pictures are all there is
    // to wait for.
    ASSERT_TRUE(serveUntil([&] { return hub.veilPictures().pictures().size() == 2; })) << "rendered while clear";
    EXPECT_FALSE(hub.veilPictures().pictures().contains(h.lantern("bare.png").id));
    EXPECT_EQ(hub.privacyLock().veilLevel(h.lantern("one.png")), clear);
    // The surface gets its new visuals within this call, which is why they are read below without
    // serving the event loop.
    h.settings->setVeilOn(true);
    for (const auto& visual : h.surface->lastVisuals) {
        // The level holds for bare.png too: a card without a veil picture is veiled all the same.
        EXPECT_EQ(visual.veil, veiled);
        if (visual.lantern.fileURL.filename() == "bare.png") {
            EXPECT_FALSE(visual.veilImage);
            continue;
        }
        ASSERT_TRUE(visual.veilImage);
        EXPECT_EQ(*visual.veilImage, hub.veilPictures().pictures().at(visual.lantern.id));
        // While veiled, the hub hands out the veil picture as the one to display.
        EXPECT_EQ(hub.displayPicture(visual.lantern), visual.veilImage);
    }
    // prune takes the ids to keep, not those to drop, so only the picture of one.png stays.
    hub.veilPictures().prune({h.lantern("one.png").id});
    EXPECT_EQ(hub.veilPictures().pictures().size(), 1u);
}

TEST(Veil, TheVeilShortcutFlipsTheSwitchAndWatchingVeilsOnlyWhileTheSettingFollowsIt) {
    PrivacyFixture h("veilWhenWatched=false\n");
    auto& hub = h.startWith({"one.png"});
    ASSERT_TRUE(h.hotKeys.contains(AppController::veilKey));
    EXPECT_EQ(h.hotKeys[AppController::veilKey].first, KeyCombo::defaultVeil);
    EXPECT_EQ(h.hotKeys[AppController::wipeKey].first, KeyCombo::defaultWipe);
    // Calls the handler registered for the shortcut, as a key press would. The setting follows
    // later through the event loop, hence the wait.
    h.hotKeys[AppController::veilKey].second();
    ASSERT_TRUE(serveUntil([&] { return h.settings->veilOn(); }));
    EXPECT_EQ(hub.privacyLock().veilLevel(h.lantern("one.png")), veiled);
    hub.privacyLock().toggleVeil();
    EXPECT_EQ(hub.privacyLock().veilLevel(h.lantern("one.png")), clear);
    h.settings->setVeilOn(true);
    // Locked, lifting the veil waits for the owner.
    h.settings->setAppLockEnabled(true);
    hub.privacyLock().lock(LockTrigger::of(LockTrigger::Kind::manual));
    hub.privacyLock().toggleVeil();
    ASSERT_EQ(h.ownerAsked.size(), 1u);
    EXPECT_TRUE(h.settings->veilOn());
    // The yes completes the toggle that was waiting; toggleVeil is not called a second time.
    h.answerOwner(true);
    EXPECT_FALSE(h.settings->veilOn());

    EXPECT_FALSE(hub.veilWatch().timer()) << "no watch while the veil does not follow it";
    // Sharing starts before the setting is turned on, so the question asked at once already finds
    // a watcher without a tick.
    h.watch->shared = true;
    h.settings->setVeilWhenWatched(true);
    ASSERT_TRUE(hub.veilWatch().timer() && hub.veilWatch().timer()->isActive());
    EXPECT_EQ(hub.veilWatch().timer()->interval(), 1000);
    EXPECT_TRUE(hub.privacyLock().screen().watched) << "asked at once";
    EXPECT_EQ(hub.privacyLock().veilLevel(h.lantern("one.png")), veiled);

    // Hidden strip (the new lanterns' peek is over): asked on every fifth tick only.
    h.surface->shown = false;
    h.watch->shared = false;
    const int asked = h.watch->asked;
    // Ten ticks with every fifth one asking make two questions, and these also bring the news that
    // sharing has ended.
    for (int tick = 0; tick < 10; ++tick) hub.veilWatch().tick(false);
    EXPECT_EQ(h.watch->asked - asked, 2);
    EXPECT_FALSE(hub.privacyLock().screen().watched);

    // A mirrored screen counts as watched just as a shared one does.
    h.watch->mirrored = true;
    hub.veilWatch().tick(true);
    EXPECT_TRUE(hub.privacyLock().screen().watched);
    // The screen is still mirrored here, so it is the setting alone that removes the timer, clears
    // the watched state and lifts the veil.
    h.settings->setVeilWhenWatched(false);
    EXPECT_FALSE(hub.veilWatch().timer());
    EXPECT_FALSE(hub.privacyLock().screen().watched) << "turned off: unveiled at once";
    EXPECT_EQ(hub.privacyLock().veilLevel(h.lantern("one.png")), clear);
}
