/*
 * Checks what a hub does with copied images and texts: when its clipboard watcher runs, what hangs
 * or is recorded, how refused writes are retried and how a pause ends. Copied content is published
 * into the fake clipboard's streams, and its effects are read from the hub's lanterns, the overlay
 * or the fixture's records. They arrive while the event loop runs, so the tests wait with
 * `serveUntil` before checking them. Settings written straight to `h.settings` are followed by
 * `updateWatcher()` where the watcher or the paused look has to take them up. One case needs no
 * hub and calls `HubServices::recordCopy` on a store directly.
 */
#include "Orvane/Clipboard/ClipboardFeature.h"
#include "Orvane/Hub/HubFixture.h"
#include "Orvane/Rules/RulesFeature.h"

#include "OrvaneCore/Database/DatabaseError.h"
#include "OrvaneSystem/Log/OnceLog.h"

#include <sqlite3.h>

#include <atomic>

using namespace orvane;
using namespace orvane::testing;

TEST(CopiedContent, OneWatcherStartsAndStopsWithTheSettings) {
    Hub h;
    auto& hub = h.started();
    EXPECT_EQ(h.clipboard->made, 1);
    EXPECT_TRUE(h.clipboard->running);
    EXPECT_EQ(h.clipboard->configuration.imageDirectory, h.directories.clipboard());
    h.settings->setClipboardHistoryEnabled(false);
    h.settings->setHangCopiedLinks(false);
    // Hanging images is off by default here, so turning off the history and links leaves the
    // watcher nothing to watch for, and it stops.
    hub.clipboardFeature().updateWatcher();
    EXPECT_FALSE(h.clipboard->running);
    // The toggle applies itself: the watcher runs again without a call to `updateWatcher()`.
    hub.clipboardFeature().toggleHangCopiedImages();
    EXPECT_TRUE(h.clipboard->running);
    EXPECT_TRUE(h.clipboard->configuration.captureImages);
    // `made` goes up in the fake's constructor, so 1 after a stop and a restart means the same
    // watcher was reused.
    EXPECT_EQ(h.clipboard->made, 1);
}

TEST(CopiedContent, ImagesHangAndTextsAreRecordedByTheirSettings) {
    Hub h;
    h.settings->setHangCopiedImages(true);
    h.settings->setHangCopiedLinks(false);
    auto& hub = h.started();
    const auto image = h.writeImage(h.directories.clipboard(), "copied.png");
    h.clipboard->images.publish({image, LanternSource::clipboard, {}, std::nullopt, std::nullopt});
    ASSERT_TRUE(serveUntil([&] { return hub.lanterns().size() == 1; }));
    EXPECT_EQ(hub.lanterns()[0].source, LanternSource::clipboard);

    h.clipboard->texts.publish({"https://example.org", std::nullopt, std::nullopt});
    // The link is published first, so finding the colour at index 0 shows that the link was not
    // recorded ahead of it.
    h.clipboard->texts.publish({"#ff8800", std::nullopt, std::nullopt});
    ASSERT_TRUE(serveUntil([&] { return h.recorded.size() == 1; }));
    EXPECT_EQ(h.recorded[0].text, "#ff8800");

    // The handler carries no content, just the fact that something was skipped; two calls make the
    // overlay's count 2.
    h.clipboard->onIgnored();
    h.clipboard->onIgnored();
    EXPECT_EQ(hub.overlay().skippedSecrets, 2);
}

TEST(CopiedContent, ACopyTheHistoryCannotSaveIsKeptForTheRunAndToldOncePerCause) {
    // The history's storage refuses every write, as a full disk would.
    struct Refusing final : ClipTextRepository {
        // Left changeable so that the test can switch to a second cause between copies.
        std::string reason = "database or disk is full";
        std::vector<ClipText> all() override { return {}; }
        void save(const std::vector<ClipText>&, const std::vector<Uuid>&) override { throw std::runtime_error(reason); }
        void removeAll() override {}
    };
    auto refusing = std::make_shared<Refusing>();
    ClipTextStore clips(refusing, 10, std::make_shared<ManualClock>());
    std::vector<std::string> lines;
    // One log has to serve all three calls, because it is what remembers the lines already told.
    OnceLog unsaved([&](const std::string& line) { lines.push_back(line); });
    HubServices::recordCopy(clips, {"first", std::nullopt, std::nullopt, std::nullopt}, unsaved);
    HubServices::recordCopy(clips, {"second", "org.gnome.Terminal", std::nullopt, std::nullopt}, unsaved);
    refusing->reason = "attempt to write a readonly database";
    HubServices::recordCopy(clips, {"third", std::nullopt, std::nullopt, std::nullopt}, unsaved);

    // The refused save does not undo the copy in memory. Items stand newest first: "third" at 0,
    // "second" at 1, "first" at 2.
    ASSERT_EQ(clips.items().size(), 3u);
    EXPECT_EQ(clips.items()[0].text, "third");
    EXPECT_EQ(clips.items()[1].sourceApp, "org.gnome.Terminal");
    // Three refusals give two lines: "first" and "second" failed for the same reason, "third" for
    // a new one.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "A copied text could not be saved; it is tried again while Orvane runs: database or disk is full",
                         "A copied text could not be saved; it is tried again while Orvane runs: attempt to write a "
                         "readonly database"}));
}

// A full disk refuses the captures' store and the history's table alike. Both wait and are tried
// again; the person hears once that they wait for space, and once when they are kept.
TEST(CopiedContent, TextsAndCapturesAFullDiskRefusedAreKeptOnceThereIsSpaceAndThePersonIsToldBoth) {
    struct FullDisk final : ClipTextRepository {
        // Atomic, so the test can flip it even while a save runs on another thread.
        std::atomic<bool> full = false;
        InMemoryClipTextRepository rows;
        std::vector<ClipText> all() override { return rows.all(); }
        void save(const std::vector<ClipText>& texts, const std::vector<Uuid>& removing) override {
            // Thrown before `rows` is touched, so a refused save leaves the earlier rows as they
            // were. The SQLite code marks the cause as a full disk, which a plain runtime error
            // would not.
            if (full) throw DatabaseError(DatabaseErrorKind::sqlite, "database or disk is full", {}, SQLITE_FULL);
            rows.save(texts, removing);
        }
        void removeAll() override { rows.removeAll(); }
    };
    Hub h("clipboardStorage=encrypted\n");
    auto disk = std::make_shared<FullDisk>();
    auto services = h.services();
    // Returns the same repository whatever storage is asked for, so `disk` shows the test exactly
    // what the hub saved.
    services.makeClipRepository = [disk](ClipboardStorage) -> std::shared_ptr<ClipTextRepository> { return disk; };
    services.clipTextsStored = nullptr;
    auto unsaved = std::make_shared<OnceLog>([&](const std::string& line) { h.errors.push_back(line); });
    services.recordCopiedText = [&h, unsaved](const CopiedText& text) { return HubServices::recordCopy(*h.clips, text, *unsaved); };
    std::vector<std::pair<std::string, std::string>> told;
    services.notify = [&](const std::string& summary, const std::string& body) { told.emplace_back(summary, body); };
    // Built by hand instead of with `started()`, because the replaced services must be in place
    // before they are moved into the controller.
    h.hub = std::make_unique<AppController>(*h.settings, std::move(services));
    h.hub->start();
    auto& hub = *h.hub;
    // The history is kept in the table once it is opened.
    h.clipboard->texts.publish({"copied before", std::nullopt, std::nullopt, std::nullopt});
    // This row must land before the disk fills up; otherwise it would be refused too, and the
    // later count of 1 would not hold.
    ASSERT_TRUE(serveUntil([&] { return disk->rows.all().size() == 1; }));

    disk->full = true;
    // Captures and texts go to separate repositories, so each needs its own flag.
    h.repository->full = true;
    for (const std::string text : {"copied while full", "copied again while full"})
        h.clipboard->texts.publish({text, "org.gnome.Terminal", std::nullopt, std::nullopt});
    // In memory there are 1 + 2 = 3 texts, while the table still holds the 1 saved before the disk
    // was full.
    ASSERT_TRUE(serveUntil([&] { return h.clips->items().size() == 3; }));
    hub.hangCapture(h.capture("refused.png"));
    EXPECT_EQ(hub.refusedCaptures().entries().size(), 1u);
    // Two texts and one capture were refused, yet they share a single notification.
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].first, "The disk is full");
    EXPECT_EQ(told[0].second, "New captures and copied texts wait for space on the disk. They are kept as soon as "
                              "there is room again.");
    EXPECT_EQ(disk->rows.all().size(), 1u);

    // Space again: the retries keep both, with nothing copied or captured to set them off.
    disk->full = false;
    h.repository->full = false;
    // Waits for both kinds, since either may be kept first. The limit is generous because the
    // hub's own retries have to set the writes going.
    ASSERT_TRUE(serveUntil([&] { return disk->rows.all().size() == 3 && hub.refusedCaptures().empty(); }, 15000))
        << disk->rows.all().size() << " of 3 texts kept";
    EXPECT_EQ(hub.lanterns().size(), 1u);
    // "copied before" has no source app, so this also shows that a text refused at first kept its
    // app through the retry.
    EXPECT_EQ(disk->rows.all()[0].sourceApp, "org.gnome.Terminal");
    ASSERT_TRUE(serveUntil([&] { return told.size() == 2; }));
    EXPECT_EQ(told[1].first, "Captures and copied texts are kept");
    // The condition is never true, so this serves events for the full 200 and gives a surplus
    // third notification the chance to show up. Its result is meant to be ignored.
    serveUntil([] { return false; }, 200);
    EXPECT_EQ(told.size(), 2u);
}

TEST(CopiedContent, ACopiedImageThatDoesNotHangLeavesNoFileBehind) {
    Hub h;
    auto& hub = h.started();
    // Turned off after the watcher had yielded it.
    const auto late = h.writeImage(h.directories.clipboard(), "late.png");
    // Hanging copied images is still off here, so the hub drops the image and must remove the file
    // the watcher wrote for it.
    h.clipboard->images.publish({late, LanternSource::clipboard, {}, std::nullopt, std::nullopt});
    ASSERT_TRUE(serveUntil([&] { return !fs::exists(late); }));

    h.settings->setHangCopiedImages(true);
    // A rule keeps copied images off: with nothing of the rule needing the file, it goes to the Trash.
    hub.rulesFeature()->upsert({Uuid::random(), "", true, {RuleCondition::source({RuleSource::clipboard})},
                                {RuleAction::dontHang()}});
    const auto kept = h.writeImage(h.directories.clipboard(), "kept.png");
    h.clipboard->images.publish({kept, LanternSource::clipboard, {}, std::nullopt, std::nullopt});
    ASSERT_TRUE(serveUntil([&] { return !fs::exists(kept); }));
    EXPECT_TRUE(fs::exists(h.folder / "Trash" / "kept.png"));
    EXPECT_TRUE(hub.lanterns().empty());
    // A file of the user's own is never removed.
    const auto own = h.writeImage(h.folder / "mine", "mine.png");
    // Has the same clipboard source as "kept.png" but lies outside the clipboard directory: the
    // source alone must not decide that a file may be removed.
    hub.hangCapture({own, LanternSource::clipboard, {}, std::nullopt, std::nullopt});
    EXPECT_TRUE(fs::exists(own));
}

TEST(CopiedContent, APauseEndsByItselfAndThePauseButtonThenStartsANewOne) {
    Hub h;
    auto& hub = h.started();
    hub.clipboardFeature().togglePause();
    EXPECT_TRUE(hub.overlay().clipboardPaused);
    // A pause from the button lasts 900 seconds, or 15 minutes. The comparison can be exact
    // because the manual clock stands still between the two readings.
    EXPECT_EQ(h.settings->clipboardPausedUntil(), h.clock->now().adding(900));
    hub.clipboardFeature().togglePause();
    EXPECT_FALSE(hub.overlay().clipboardPaused);
    EXPECT_FALSE(h.settings->clipboardPausedUntil().has_value());

    // A pause about to end: its timer clears the paused look without any other call.
    h.settings->setClipboardPausedUntil(h.clock->now().adding(0.05));
    hub.clipboardFeature().updateWatcher();
    EXPECT_TRUE(hub.overlay().clipboardPaused);
    // The clock moves only when told to, so without this step the time would stay before the
    // pause's end; 1 is well past 0.05.
    h.clock->advance(1);
    ASSERT_TRUE(serveUntil([&] { return !hub.overlay().clipboardPaused; }));
    // The expired pause must not count as one to cancel, so this press starts a new pause instead
    // of ending the old one.
    hub.clipboardFeature().togglePause();
    EXPECT_TRUE(hub.overlay().clipboardPaused);

    // Clears the timed pause just started, so that the paused look below can come only from the
    // focus setting.
    h.settings->setClipboardPausedUntil(std::nullopt);
    h.settings->setFocusPausesClipboard(true);
    hub.clipboardFeature().updateWatcher();
    EXPECT_TRUE(hub.overlay().clipboardPaused);
}

TEST(CopiedContent, TheTextTabIsOfferedWhileAnyTextSettingIsOnOrATextIsPinned) {
    Hub h;
    auto& hub = h.started();
    EXPECT_TRUE(hub.clipboardFeature().offersTextTab());
    hub.clipboardFeature().applyChoices(false, false);
    EXPECT_FALSE(hub.clipboardFeature().offersTextTab());
    // With both choices off, a pinned text alone brings the tab back, and the overlay follows
    // without a further call.
    hub.clipboardFeature().setHasPinnedTexts(true);
    EXPECT_TRUE(hub.clipboardFeature().offersTextTab());
    EXPECT_TRUE(hub.overlay().offersTextTab);
}
