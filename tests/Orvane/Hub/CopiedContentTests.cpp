#include "Orvane/Hub/HubFixture.h"
#include "Orvane/Rules/RulesFeature.h"

#include "OrvaneSystem/Log/OnceLog.h"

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
    hub.updateClipboardWatcher();
    EXPECT_FALSE(h.clipboard->running);
    hub.toggleHangCopiedImages();
    EXPECT_TRUE(h.clipboard->running);
    EXPECT_TRUE(h.clipboard->configuration.captureImages);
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
    h.clipboard->texts.publish({"#ff8800", std::nullopt, std::nullopt});
    ASSERT_TRUE(serveUntil([&] { return h.recorded.size() == 1; }));
    EXPECT_EQ(h.recorded[0].text, "#ff8800");

    h.clipboard->onIgnored();
    h.clipboard->onIgnored();
    EXPECT_EQ(hub.overlay().skippedSecrets, 2);
}

TEST(CopiedContent, ACopyTheHistoryCannotSaveIsKeptForTheRunAndToldOncePerCause) {
    // The history's storage refuses every write, as a full disk would.
    struct Refusing final : ClipTextRepository {
        std::string reason = "database or disk is full";
        std::vector<ClipText> all() override { return {}; }
        void save(const std::vector<ClipText>&, const std::vector<Uuid>&) override { throw std::runtime_error(reason); }
        void removeAll() override {}
    };
    auto refusing = std::make_shared<Refusing>();
    ClipTextStore clips(refusing, 10, std::make_shared<ManualClock>());
    std::vector<std::string> lines;
    OnceLog unsaved([&](const std::string& line) { lines.push_back(line); });
    HubServices::recordCopy(clips, {"first", std::nullopt, std::nullopt, std::nullopt}, unsaved);
    HubServices::recordCopy(clips, {"second", "org.gnome.Terminal", std::nullopt, std::nullopt}, unsaved);
    refusing->reason = "attempt to write a readonly database";
    HubServices::recordCopy(clips, {"third", std::nullopt, std::nullopt, std::nullopt}, unsaved);

    ASSERT_EQ(clips.items().size(), 3u);
    EXPECT_EQ(clips.items()[0].text, "third");
    EXPECT_EQ(clips.items()[1].sourceApp, "org.gnome.Terminal");
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "A copied text could not be saved; it is kept until Orvane quits: database or disk is full",
                         "A copied text could not be saved; it is kept until Orvane quits: attempt to write a readonly "
                         "database"}));
}

TEST(CopiedContent, ACopiedImageThatDoesNotHangLeavesNoFileBehind) {
    Hub h;
    auto& hub = h.started();
    // Turned off after the watcher had yielded it.
    const auto late = h.writeImage(h.directories.clipboard(), "late.png");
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
    hub.hangCapture({own, LanternSource::clipboard, {}, std::nullopt, std::nullopt});
    EXPECT_TRUE(fs::exists(own));
}

TEST(CopiedContent, APauseEndsByItselfAndThePauseButtonThenStartsANewOne) {
    Hub h;
    auto& hub = h.started();
    hub.toggleClipboardPause();
    EXPECT_TRUE(hub.overlay().clipboardPaused);
    EXPECT_EQ(h.settings->clipboardPausedUntil(), h.clock->now().adding(900));
    hub.toggleClipboardPause();
    EXPECT_FALSE(hub.overlay().clipboardPaused);
    EXPECT_FALSE(h.settings->clipboardPausedUntil().has_value());

    // A pause about to end: its timer clears the paused look without any other call.
    h.settings->setClipboardPausedUntil(h.clock->now().adding(0.05));
    hub.updateClipboardWatcher();
    EXPECT_TRUE(hub.overlay().clipboardPaused);
    h.clock->advance(1);
    ASSERT_TRUE(serveUntil([&] { return !hub.overlay().clipboardPaused; }));
    hub.toggleClipboardPause();
    EXPECT_TRUE(hub.overlay().clipboardPaused);

    h.settings->setClipboardPausedUntil(std::nullopt);
    h.settings->setFocusPausesClipboard(true);
    hub.updateClipboardWatcher();
    EXPECT_TRUE(hub.overlay().clipboardPaused);
}

TEST(CopiedContent, TheTextTabIsOfferedWhileAnyTextSettingIsOnOrATextIsPinned) {
    Hub h;
    auto& hub = h.started();
    EXPECT_TRUE(hub.offersClipboardMode());
    hub.applyClipboardChoices(false, false);
    EXPECT_FALSE(hub.offersClipboardMode());
    hub.applyClipSnapshot(true);
    EXPECT_TRUE(hub.offersClipboardMode());
    EXPECT_TRUE(hub.overlay().offersTextTab);
}
