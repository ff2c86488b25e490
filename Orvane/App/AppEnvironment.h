#pragma once
#include "Orvane/Hub/ChosenFolder.h"
#include "OrvaneCore/Capture/OrvaneDirectories.h"
#include "OrvaneCore/Database/OrvaneDatabase.h"
#include "OrvaneCore/Inbox/InboxController.h"
#include "OrvaneCore/Model/ClipboardStorage.h"
#include "OrvaneCore/Model/PinnedPlacement.h"
#include "OrvaneSystem/Search/SpotlightIndexer.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace orvane {

class ClipTextRepository;
class ClipTextStore;
class InboxBackupStorage;
class LanternStore;
class ScreenshotPreferencesStore;
class SQLiteAnalysisIndex;
class SQLiteStripRepository;
class SQLiteSummaryIndex;
class TextCipher;
class Thumbnailer;

// An InboxController together with the preference store and backup storage it works on.
struct InboxControllerHandle {
    // First, so it is let go last: the settings are the handle's until it is gone.
    std::unique_lock<std::recursive_mutex> settingsHeld;
    std::unique_ptr<ScreenshotPreferencesStore> preferences;
    std::unique_ptr<InboxBackupStorage> backupStorage;
    std::unique_ptr<InboxController> controller;

    InboxControllerHandle();
    InboxControllerHandle(InboxControllerHandle&&) noexcept;
    ~InboxControllerHandle();
    InboxController* operator->() const { return controller.get(); }
};

// The composition root: the long-lived services, made once, off the main thread, at start. Every
// field is set by the constructor and never replaced.
class AppEnvironment {
public:
    // Creates the folders and opens (and migrates) the database, waiting a few seconds for a file
    // another process holds; throws what those throw, and then no partial environment escapes.
    // `inboxFolder` is the chosen folder the delegate resolved before the environment existed (a
    // fresh one when none is given).
    AppEnvironment(OrvaneDirectories directories, PinnedPlacement pinnedPlacement, std::int64_t clipboardLimit,
                   std::shared_ptr<ChosenFolder> inboxFolder = std::make_shared<ChosenFolder>());
    ~AppEnvironment();
    AppEnvironment(const AppEnvironment&) = delete;
    AppEnvironment& operator=(const AppEnvironment&) = delete;

    const OrvaneDirectories& directories() const { return directories_; }
    const OrvaneDatabase& database() const { return database_; }
    // Tightens everything inside the application's folders, as an earlier installation may have
    // left it readable by others; the folders themselves already are the owner's alone. A walk over
    // every capture and thumbnail: the application runs it on a worker after the start.
    void keepToOwner() const;
    LanternStore& store() const { return *store_; }
    const std::shared_ptr<LanternStore>& sharedStore() const { return store_; }
    // Starts in memory; the hub hands it the repository of the chosen storage.
    ClipTextStore& clips() const { return *clips_; }
    const std::shared_ptr<ClipTextStore>& sharedClips() const { return clips_; }
    SQLiteStripRepository& strips() const { return *strips_; }
    Thumbnailer& thumbnailer() const { return *thumbnailer_; }
    SQLiteAnalysisIndex& analysis() const { return *analysis_; }
    SQLiteSummaryIndex& summaries() const { return *summaries_; }
    const SpotlightIndexer& spotlight() const { return spotlight_; }
    ChosenFolder& inboxFolder() const { return *inboxFolder_; }
    const std::shared_ptr<ChosenFolder>& sharedInboxFolder() const { return inboxFolder_; }
    // The setting the copied-text store is to start with.
    std::int64_t clipboardLimit() const { return clipboardLimit_; }

    // Where kept screenshots go: the chosen Inbox folder, else "Captures".
    std::filesystem::path capturesFolder() const;
    // A new controller for the current Inbox folder, holding the screenshot settings until it goes.
    InboxControllerHandle makeInboxController() const;
    // The same, for code that runs before the environment exists (the signal thread at start).
    static InboxControllerHandle makeInboxController(const OrvaneDirectories& directories, const ChosenFolder& chosen);
    // Where the copied texts live for a storage choice: the sealed table, or memory alone when the
    // cipher cannot be made (the history is then kept for this run only, and `onMemoryFallback`
    // hears why). Never throws.
    static std::shared_ptr<ClipTextRepository> makeClipRepository(
        ClipboardStorage storage, const OrvaneDatabase& database, const OrvaneDirectories& directories,
        const std::function<void(const std::string& reason)>& onMemoryFallback = {});
    // The cipher of the encrypted copied-text history; throws what the key store throws.
    // `sealedTextsStored`: the table holds texts, so their key must be found, never made anew.
    static std::unique_ptr<TextCipher> makeClipboardCipher(const OrvaneDirectories& directories, bool sealedTextsStored);

    // The lantern items of the desktop's search live here, in the data folder.
    static std::filesystem::path spotlightFolder(const OrvaneDirectories& directories);

private:
    SpotlightIndexer spotlight_;
    std::shared_ptr<ChosenFolder> inboxFolder_;
    OrvaneDirectories directories_;
    OrvaneDatabase database_;
    std::shared_ptr<LanternStore> store_;
    std::shared_ptr<ClipTextStore> clips_;
    std::unique_ptr<SQLiteStripRepository> strips_;
    std::unique_ptr<Thumbnailer> thumbnailer_;
    std::unique_ptr<SQLiteAnalysisIndex> analysis_;
    std::unique_ptr<SQLiteSummaryIndex> summaries_;
    std::int64_t clipboardLimit_;
};

} // namespace orvane
