/*
 * Drives a hub built by the fixture and checks which folders it takes captures from, how the Inbox
 * folder is switched, chosen and restored, and how the clipboard history moves into the storage
 * the settings name. A test prepares the fixture first, with settings, folders, failure switches
 * and the next folder choice, because stored state is read when started() runs. It then acts
 * through the hub and reads the outcome back from the settings, the watched locations and the
 * recorded prompts, alerts, errors and notices. Work that finishes later is awaited with
 * serveUntil before its result is checked.
 */
#include "Orvane/Clipboard/ClipboardFeature.h"
#include "Orvane/Hub/HubFixture.h"

using namespace orvane;
using namespace orvane::testing;

namespace {

// Compares paths as they are spelled, element by element, without asking the file system.
// "Shots/." would therefore not match "Shots", so a folder has to reach the watched list already
// normalized to be found here.
bool watches(const AppController& hub, const fs::path& folder) {
    const auto& urls = hub.watchedLocations();
    return std::find(urls.begin(), urls.end(), folder) != urls.end();
}

// The form in which these tests store and expect an Inbox folder bookmark: the characters of the
// path, with no terminating zero.
std::vector<std::uint8_t> bytesOf(const fs::path& path) {
    const std::string text = path.string();
    return {text.begin(), text.end()};
}

} // namespace

TEST(CaptureFolders, TurningTheInboxOnAndOffMovesTheScreenshotSettingsAndTheWatchedFolders) {
    Hub h;
    auto& hub = h.started();
    EXPECT_FALSE(watches(hub, h.directories.captures()));

    hub.setInboxEnabled(true);
    EXPECT_TRUE(h.settings->inboxEnabled());
    // Turning the Inbox on also records the prompt as answered; the next test shows that this
    // holds even when the change itself fails.
    EXPECT_TRUE(h.settings->inboxPrompted());
    EXPECT_TRUE(h.makeInbox()->pointsAtCaptureFolder());
    EXPECT_TRUE(watches(hub, h.directories.captures()));

    hub.setInboxEnabled(false);
    EXPECT_FALSE(h.settings->inboxEnabled());
    EXPECT_FALSE(h.makeInbox()->pointsAtCaptureFolder());
    EXPECT_FALSE(watches(hub, h.directories.captures()));
    // Neither direction of a change that succeeds shows the user anything.
    EXPECT_TRUE(h.alerts.empty());
}

TEST(CaptureFolders, AFailedInboxChangeIsToldButTurningItOffAfterConfirmingNeverIs) {
    Hub h;
    auto& hub = h.started();
    h.inboxBroken = true;
    hub.setInboxEnabled(true);
    // The setting follows the outcome, not the request: the screenshot settings could not be
    // changed, so the Inbox stays off.
    EXPECT_FALSE(h.settings->inboxEnabled());
    EXPECT_TRUE(h.settings->inboxPrompted());
    ASSERT_EQ(h.errors.size(), 1u);
    // The log gets the cause, while the alert for the user leaves it out.
    EXPECT_EQ(h.errors[0], "Inbox change failed: the screenshot settings are locked");
    EXPECT_EQ(h.alerts, std::vector<std::string>{"Orvane could not change the screenshot settings."});

    // Written straight to the settings, past the hub, to get an enabled Inbox while the screenshot
    // settings are still locked. Going through the hub would fail again and add a second error.
    h.settings->setInboxEnabled(true);
    h.settings->setInboxPrompted(false);
    hub.turnOffInbox();
    EXPECT_FALSE(h.settings->inboxEnabled());
    EXPECT_FALSE(h.settings->inboxPrompted());
    // Both counts are still the 1 left by the failed attempt above, so turnOffInbox() added
    // nothing although inboxBroken is still set.
    EXPECT_EQ(h.alerts.size(), 1u);
    EXPECT_EQ(h.errors.size(), 1u);
}

TEST(CaptureFolders, AChosenInboxFolderIsJudgedBeforeItIsUsed) {
    Hub h;
    fs::create_directories(h.folder / "Documents");
    fs::create_directories(h.folder / "Watched");
    fs::create_directories(h.folder / "Shots");
    std::ofstream(h.folder / "plain.txt") << "x";
    // This has to be a folder the hub already watches, so that picking it below meets the rule on
    // watched folders and not the one on crowded folders.
    h.settings->setWatchedFolders({(h.folder / "Watched").string()});
    auto& hub = h.started();

    const std::string busy = "Choose a folder of its own: every image that lands in this one would hang on the strip.";
    const struct {
        fs::path picked;
        // Each case below holds a text, and the loop relies on that when it dereferences the
        // alert.
        std::optional<std::string> alert;
    } cases[] = {
        {h.folder.path(), busy},
        {h.folder / "Documents", busy},
        {h.folder / "Watched", "Orvane already watches this folder. Stop watching it first."},
        {h.folder / "plain.txt", "Orvane cannot save to this folder."},
    };
    // The cases share one hub, so the alerts are emptied before each pick; otherwise the
    // comparison would also see the texts of earlier cases.
    for (const auto& c : cases) {
        h.alerts.clear();
        h.nextChoice = c.picked;
        hub.chooseInboxFolder();
        EXPECT_EQ(h.alerts, std::vector<std::string>{*c.alert}) << c.picked;
        // A refused folder must reach neither the value in use nor the stored bookmark, or the
        // next start would bring it back.
        EXPECT_FALSE(h.inboxFolder->value()) << c.picked;
        EXPECT_FALSE(h.settings->inboxFolderBookmark()) << c.picked;
    }
    EXPECT_EQ(h.prompts.back(), "Use This Folder");

    // A folder of its own is used, and the takeover follows it while the Inbox is on.
    hub.setInboxEnabled(true);
    h.alerts.clear();
    // The trailing "." checks that the pick is normalized before it is kept: "Shots/." has to come
    // out as "Shots" in the value, in the bookmark and in the watched list.
    h.nextChoice = h.folder / "Shots" / ".";
    hub.chooseInboxFolder();
    EXPECT_TRUE(h.alerts.empty());
    EXPECT_EQ(h.inboxFolder->value(), h.folder / "Shots");
    EXPECT_EQ(h.settings->inboxFolderBookmark(), bytesOf(h.folder / "Shots"));
    EXPECT_TRUE(h.makeInbox()->pointsAtCaptureFolder());
    EXPECT_TRUE(watches(hub, h.folder / "Shots"));

    // One of the application's own folders means its own Inbox again.
    h.nextChoice = h.directories.support / "Captures";
    hub.chooseInboxFolder();
    // The pick is not stored as a custom folder. Value and bookmark are both cleared, and an empty
    // value stands for the application's own Inbox.
    EXPECT_FALSE(h.inboxFolder->value());
    EXPECT_FALSE(h.settings->inboxFolderBookmark());
    EXPECT_TRUE(watches(hub, h.directories.captures()));
    EXPECT_FALSE(watches(hub, h.folder / "Shots"));

    // Cancelling changes nothing.
    h.nextChoice.reset();
    hub.chooseInboxFolder();
    EXPECT_FALSE(h.inboxFolder->value());
}

TEST(CaptureFolders, AFailedRestoreKeepsTheOldInboxFolder) {
    Hub h;
    fs::create_directories(h.folder / "Shots");
    auto& hub = h.started();
    hub.setInboxEnabled(true);
    // Set after the Inbox was turned on, since turning it on would fail too. This way the old
    // folder is in use and the failure hits the move to "Shots".
    h.inboxBroken = true;
    h.nextChoice = h.folder / "Shots";
    hub.chooseInboxFolder();
    EXPECT_FALSE(h.inboxFolder->value());
    EXPECT_FALSE(h.settings->inboxFolderBookmark());
    EXPECT_EQ(h.errors.back(), "Inbox folder change failed: the screenshot settings are locked");
    EXPECT_EQ(h.alerts, std::vector<std::string>{"Orvane could not change the screenshot settings."});
}

// Each block has a fixture of its own, because the bookmark is read at the start and must be in
// the settings before started().
TEST(CaptureFolders, TheStoredInboxFolderIsFoundAtStartOrTheOwnFolderIsUsed) {
    {
        Hub h;
        fs::create_directories(h.folder / "Shots");
        h.settings->setInboxFolderBookmark(bytesOf(h.folder / "Shots"));
        h.started();
        EXPECT_EQ(h.inboxFolder->value(), h.folder / "Shots");
        EXPECT_TRUE(h.otherNotices().empty());
    }
    {
        Hub h;
        // "Gone" is never created, so the bookmark names a folder that cannot be found.
        h.settings->setInboxFolderBookmark(bytesOf(h.folder / "Gone"));
        h.started();
        EXPECT_FALSE(h.inboxFolder->value());
        EXPECT_EQ(h.otherNotices(), std::vector<std::string>{"The chosen Inbox folder is not available; using Orvane's own"});
        // Looked for again next time.
        EXPECT_TRUE(h.settings->inboxFolderBookmark());
    }
}

TEST(CaptureFolders, AskingForAFolderToWatchAddsItWhenTheUserChoseOne) {
    Hub h;
    fs::create_directories(h.folder / "Exports");
    auto& hub = h.started();
    // No choice is set yet, which acts as a cancelled dialog: the prompt is recorded but no folder
    // is added.
    hub.chooseFolderToWatch();
    EXPECT_TRUE(h.settings->watchedFolders().empty());
    h.nextChoice = h.folder / "Exports";
    hub.chooseCaptureFolder("Flameshot");
    // Both ways of asking show the same prompt and feed the same list of watched folders.
    EXPECT_EQ(h.prompts, (std::vector<std::string>{"Watch", "Watch"}));
    EXPECT_EQ(h.settings->watchedFolders(), std::vector<std::string>{(h.folder / "Exports").string()});
    EXPECT_TRUE(watches(hub, h.folder / "Exports"));
}

TEST(CopiedContent, TheHistoryMovesIntoItsChosenStorageAfterTheLoadAndKeepsWhatWasCopied) {
    Hub h("clipboardStorage=encrypted\nclipboardLimit=30");
    // Added before the start, so the text is in the history before the stored one is loaded. The
    // move into the sealed table must carry it along.
    h.clips->add("copied while starting", std::nullopt, std::nullopt, false);
    auto& hub = h.started();
    ASSERT_TRUE(serveUntil([&] { return !h.sealed->all().empty(); }));
    EXPECT_EQ(h.madeRepositories, std::vector<ClipboardStorage>{ClipboardStorage::encrypted});
    EXPECT_EQ(h.sealed->all().front().text, "copied while starting");
    EXPECT_EQ(h.clips->limit(), 30);

    // Switching to memory empties the sealed table and keeps the texts.
    h.settings->setClipboardStorage(ClipboardStorage::memory);
    // The changed setting is put into effect by this call; the sealed table then empties some time
    // later, hence the wait.
    hub.clipboardFeature().applyStorage();
    EXPECT_TRUE(serveUntil([&] { return h.sealed->all().empty(); }));
    ASSERT_EQ(h.clips->items().size(), 1u);

    // A pinned text offers the text side of the strip even with every text setting off.
    h.settings->setClipboardHistoryEnabled(false);
    h.settings->setHangCopiedLinks(false);
    h.clips->setPinned({h.clips->items().front().id}, true);
    EXPECT_TRUE(serveUntil([&] { return hub.clipboardFeature().offersTextTab(); }));
}

TEST(CopiedContent, AFailedLoadLeavesTheHistoryWhereItWas) {
    Hub h("clipboardStorage=encrypted");
    h.repository->failLoads = true;
    h.started();
    QCoreApplication::processEvents();
    // The hub is destroyed before the check, so a repository made late or during the shutdown
    // would be counted as well.
    h.hub.reset();
    EXPECT_TRUE(h.madeRepositories.empty());
}
