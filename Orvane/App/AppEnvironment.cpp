#include "Orvane/App/AppEnvironment.h"

#include "OrvaneSystem/Desktop/OrvanePrograms.h"

#include "OrvaneCore/Clipboard/ClipTextStore.h"
#include "OrvaneCore/Clipboard/InMemoryClipTextRepository.h"
#include "OrvaneCore/Database/SQLiteAnalysisIndex.h"
#include "OrvaneCore/Database/SQLiteClipTextRepository.h"
#include "OrvaneCore/Database/SQLiteLanternRepository.h"
#include "OrvaneCore/Database/SQLiteStripRepository.h"
#include "OrvaneCore/Database/SQLiteSummaryIndex.h"
#include "OrvaneCore/LanternStore.h"
#include "OrvaneCore/Support/OwnerOnly.h"
#include "OrvaneSystem/FileManagerLanternFileSystem.h"
#include "OrvaneSystem/Inbox/FileScreenshotPreferences.h"
#include "OrvaneSystem/Inbox/JSONInboxBackupStorage.h"
#include "OrvaneSystem/Log/AppLog.h"
#include "OrvaneSystem/Security/KeychainCipher.h"
#include "OrvaneSystem/Thumbnails/Thumbnailer.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

namespace orvane {
namespace fs = std::filesystem;

InboxControllerHandle::InboxControllerHandle() = default;
InboxControllerHandle::InboxControllerHandle(InboxControllerHandle&&) noexcept = default;
InboxControllerHandle::~InboxControllerHandle() = default;

namespace {

// How long a start waits for a database another process holds (a backup, a copy of the application
// recovering the write-ahead log) before it gives up.
constexpr auto openPatience = std::chrono::seconds(5);
constexpr auto openRetryPause = std::chrono::milliseconds(100);

std::vector<fs::path> ownFolders(const OrvaneDirectories& directories) {
    return {directories.support, directories.caches, AppLog::defaultFileURL().parent_path()};
}

// Every capture, its recognised text and the log are the owner's alone, in installations made
// before this held too: other accounts on the computer reach nothing in the three folders once
// they are the owner's alone, and the database file is so before it is opened (its journals take
// its mode). What lies inside is tightened by keepToOwner, after the start.
void keepFoldersToOwner(const OrvaneDirectories& directories) {
    std::vector<fs::path> folders = ownFolders(directories);
    // And the folders the application makes itself, so a fresh installation is whole at once.
    for (const fs::path& made : {directories.captures(), directories.thumbnails(), directories.pinned(), directories.made(),
                                 directories.shelf(), directories.archive(), directories.notes(), directories.shared(),
                                 AppEnvironment::spotlightFolder(directories)})
        folders.push_back(made);
    for (const fs::path& folder : folders)
        if (OwnerOnly::restrictFolder(folder)) logNotice(folder.string() + " stays readable by other accounts");
    if (!OwnerOnly::restrictFile(directories.database()))
        logNotice(directories.database().string() + " stays readable by other accounts");
}

// Folders first, so the database file has somewhere to go; the database before anything is made
// over it, so a failure leaves nothing half made.
OrvaneDatabase openDatabase(const OrvaneDirectories& directories) {
    directories.create();
    keepFoldersToOwner(directories);
    OwnerOnly::makeFile(directories.database());
    const auto giveUpAt = std::chrono::steady_clock::now() + openPatience;
    return OrvaneDatabase::open(directories.database(), [&] {
        if (std::chrono::steady_clock::now() + openRetryPause > giveUpAt) return false;
        std::this_thread::sleep_for(openRetryPause);
        return true;
    });
}

} // namespace

AppEnvironment::AppEnvironment(OrvaneDirectories directories, PinnedPlacement pinnedPlacement, std::int64_t clipboardLimit,
                               std::shared_ptr<ChosenFolder> inboxFolder)
    : spotlight_(spotlightFolder(directories)),
      inboxFolder_(std::move(inboxFolder)),
      directories_(directories),
      database_(openDatabase(directories)),
      clipboardLimit_(clipboardLimit) {
    LanternStore::Configuration configuration(directories_.lanternFolders(), directories_.pinned(), pinnedPlacement,
                                              directories_.archive());
    store_ = std::make_shared<LanternStore>(std::make_shared<SQLiteLanternRepository>(database_),
                                            std::make_shared<FileManagerLanternFileSystem>(), std::move(configuration),
                                            std::make_shared<SystemClock>());
    // The setting reaches the store unchanged; only a value no int can hold is brought in range.
    int limit = static_cast<int>(std::clamp<std::int64_t>(clipboardLimit, std::numeric_limits<int>::min(),
                                                          std::numeric_limits<int>::max()));
    clips_ = std::make_shared<ClipTextStore>(std::make_shared<InMemoryClipTextRepository>(), limit,
                                             std::make_shared<SystemClock>());
    analysis_ = std::make_unique<SQLiteAnalysisIndex>(database_);
    summaries_ = std::make_unique<SQLiteSummaryIndex>(database_);
    strips_ = std::make_unique<SQLiteStripRepository>(database_);
    // Pictures of files other programs wrote are decoded beside the application, in the reader.
    std::error_code noProgram;
    thumbnailer_ = std::make_unique<Thumbnailer>(directories_.thumbnails(),
                                                 OrvanePrograms::reader(OrvanePrograms::running(noProgram)));
}

AppEnvironment::~AppEnvironment() = default;

void AppEnvironment::keepToOwner() const {
    for (const fs::path& folder : ownFolders(directories_))
        if (const std::size_t refused = OwnerOnly::restrict(folder))
            logNotice(std::to_string(refused) + " items in " + folder.string() + " stay readable by other accounts");
}

fs::path AppEnvironment::capturesFolder() const {
    auto chosen = inboxFolder_->value();
    return chosen ? *chosen : directories_.captures();
}

InboxControllerHandle AppEnvironment::makeInboxController() const {
    return makeInboxController(directories_, *inboxFolder_);
}

InboxControllerHandle AppEnvironment::makeInboxController(const OrvaneDirectories& directories, const ChosenFolder& chosen) {
    InboxControllerHandle handle;
    handle.settingsHeld = chosen.holdSettings();
    auto folder = chosen.value();
    // After the user chose another folder, a system location still naming "Captures" is ours too.
    std::vector<fs::path> others;
    if (folder) others.push_back(directories.captures());
    const fs::path inbox = folder ? *folder : directories.captures();
    std::vector<fs::path> own = others;
    own.push_back(inbox);
    handle.preferences = FileScreenshotPreferences::standard(own);
    handle.backupStorage = std::make_unique<JSONInboxBackupStorage>(directories.inboxBackup());
    handle.controller = std::make_unique<InboxController>(*handle.preferences, *handle.backupStorage, inbox, others);
    return handle;
}

std::shared_ptr<ClipTextRepository> AppEnvironment::makeClipRepository(
    ClipboardStorage storage, const OrvaneDatabase& database, const OrvaneDirectories& directories,
    const std::function<void(const std::string& reason)>& onMemoryFallback) {
    if (storage == ClipboardStorage::encrypted) {
        try {
            const bool sealedTextsStored = SQLiteClipTextRepository::holdsTexts(database);
            std::shared_ptr<const TextCipher> cipher = makeClipboardCipher(directories, sealedTextsStored);
            return std::make_shared<SQLiteClipTextRepository>(database, std::move(cipher));
        } catch (const std::exception& error) {
            // Without a key the history must not be written in the clear: it stays in memory.
            if (onMemoryFallback) onMemoryFallback(error.what());
        }
    }
    return std::make_shared<InMemoryClipTextRepository>();
}

std::unique_ptr<TextCipher> AppEnvironment::makeClipboardCipher(const OrvaneDirectories& directories,
                                                                bool sealedTextsStored) {
    return std::make_unique<KeychainCipher>(KeychainCipher::preferred(
        "mellix.clipboard-history", directories.support / "debug-clipboard.key", sealedTextsStored));
}

fs::path AppEnvironment::spotlightFolder(const OrvaneDirectories& directories) {
    return directories.support / "Spotlight";
}

} // namespace orvane
