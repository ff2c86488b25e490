#include "Orvane/Hub/AppController.h"

#include "Orvane/Clipboard/CopiedTextActions.h"
#include "Orvane/App/WindowRegistry.h"
#include "Orvane/Floating/FloatingLanternPanel.h"
#include "Orvane/Floating/FloatingLanternView.h"
#include "Orvane/Floating/FloatingLanterns.h"
#include "Orvane/Loupe/FloatingLoupe.h"
#include "Orvane/Privacy/PrivacyLock.h"
#include "Orvane/Privacy/PrivateCaptures.h"
#include "Orvane/Watch/WatchFeature.h"
#include "Orvane/Watch/WatchPanel.h"
#include "Orvane/Watch/WatchSession.h"
#include "Orvane/Hub/PrivacyState.h"
#include "Orvane/CaptureTools/SearchPreviewController.h"
#include "Orvane/Preview/PreviewPanel.h"
#include "Orvane/QuickPaste/QuickPasteFeature.h"
#include "Orvane/Strip/HoverZoom.h"
#include "Orvane/VideoTools/VideoHoverPreview.h"
#include "Orvane/River/RiverFeature.h"
#include "Orvane/Summaries/SummariesFeature.h"
#include "Orvane/Veil/VeilPictures.h"
#include "Orvane/Veil/VeilWatch.h"
#include "Orvane/River/RiverModel.h"
#include "Orvane/River/RiverWindowController.h"
#include "Orvane/Shared/SharedStripsFeature.h"
#include "Orvane/Shared/StripShareWindow.h"
#include "Orvane/Settings/AppSettings.h"
#include "OrvaneCore/Database/SQLiteEmbeddingIndex.h"
#include "OrvaneCore/Database/SQLiteSummaryIndex.h"
#include "OrvaneSystem/Search/SpotlightIndexer.h"
#include "OrvaneSystem/Support/BackupExclusion.h"

#include <QTimer>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <system_error>

namespace orvane {

// --- Levels and pictures ---

std::optional<QImage> AppController::displayPicture(const Lantern& lantern) const {
    if (privacyLock_->veilLevel(lantern) == VeilLevel::clear) {
        const auto cached = thumbnails_.find(lantern.id);
        if (cached == thumbnails_.end()) return std::nullopt;
        return cached->second.image;
    }
    const QImage* veil = veilPictures_->veil(lantern.id);
    if (!veil) return std::nullopt;
    return *veil;
}

std::optional<QImage> AppController::revealPicture(const Lantern& lantern) const {
    if (privacyLock_->veilLevel(lantern) != VeilLevel::veiled) return std::nullopt;
    const auto cached = thumbnails_.find(lantern.id);
    if (cached == thumbnails_.end()) return std::nullopt;
    return cached->second.image;
}

void AppController::applyVeilLevels(LanternVisual& visual) const {
    const QImage* veil = veilPictures_->veil(visual.lantern.id);
    visual.applyVeil(privacyLock_->veilLevel(visual.lantern), veil ? std::optional<QImage>(*veil) : std::nullopt);
}

std::unordered_map<LanternID, Thumbnail> AppController::basketPictures() const {
    auto pictures = thumbnails_;
    // From the pictures, a few, not the basket, which may hold thousands.
    for (const auto& [id, thumbnail] : thumbnails_) {
        const Lantern* lantern = basketLantern(id);
        if (!lantern || privacyLock_->veilLevel(*lantern) == VeilLevel::clear) continue;
        const auto entry = pictures.find(lantern->id);
        // Never the clear picture in its place while the veil is not rendered yet.
        const QImage* veil = veilPictures_->veil(lantern->id);
        if (!veil)
            pictures.erase(entry);
        else
            entry->second.image = *veil;
    }
    return pictures;
}

std::unordered_map<LanternID, QImage> AppController::basketReveals() const {
    std::unordered_map<LanternID, QImage> reveals;
    // Only a lantern with a picture has one to reveal.
    for (const auto& [id, thumbnail] : thumbnails_)
        if (const Lantern* lantern = basketLantern(id))
            if (auto picture = revealPicture(*lantern)) reveals.emplace(id, std::move(*picture));
    return reveals;
}

void AppController::refreshPrivacy() {
    reloadLanterns();
    copiedTexts_->setVeil(privacyLock_->clipVeilLevel());
    endUnclearPreviews();
    updateBasketPanel();
    // The river's cards decide their veils afresh.
    if (RiverWindowController* window = river() ? river()->window() : nullptr)
        window->model().setPrivacyEpoch(window->model().privacyEpoch() + 1);
    refreshAskSources();
    emit privacyChanged();
}

void AppController::endUnclearPreviews() {
    // The pointer's previews show clear captures only, and the screen may just have changed under them.
    if (hoverZoom_ && hoverZoom_->subject()) {
        const auto& subject = hoverZoom_->subject()->value;
        const auto* shown = std::get_if<Lantern>(&subject);
        const auto now = shown ? lantern(shown->id) : std::nullopt;
        const VeilLevel level = shown ? (now ? privacyLock_->veilLevel(*now) : VeilLevel::sealed) : privacyLock_->clipVeilLevel();
        if (level != VeilLevel::clear) hoverZoom_->hide();
    }
    VideoHoverPreview& video = windows_->videoPreview();
    if (const auto& playing = video.current(); playing && isSealed(*playing)) video.stop();
}

// --- Lock and unlock ---

void AppController::installPrivacyLock() {
    PrivacyLock::Context context;
    context.settings = &settings_;
    context.now = [this] { return services_.clock->now(); };
    context.idleSeconds = services_.idleSeconds;
    if (services_.checkOwner)
        context.checkOwner = [this](bool locked, std::function<void(bool)> done) {
            const std::string reason = locked ? tr("unlock Orvane").toStdString() : tr("show private captures").toStdString();
            services_.checkOwner(reason, std::move(done));
        };
    context.systemEvents = services_.systemEvents;
    context.ownerAvailability = [this] { return ownerAvailability(); };
    context.locked = [this] { takeCapturesOffScreen(); };
    context.unlocked = [this] { bringBackAfterUnlock(); };
    context.lifted = [this] { windows_->bringBackAfterUnlock(); };
    context.refresh = [this] { refreshPrivacy(); };
    context.settingsApplied = [this] {
        privateCaptures_->rescheduleBurn();
        veilWatch_->update();
        refreshPrivacy();
    };
    context.ownerFirst = [this](GuardedAction action, std::function<void()> run) { ownerFirst(action, {}, std::move(run)); };
    context.logError = [this](const std::string& message) { logError(message); };
    privacyLock_ = std::make_unique<PrivacyLock>(std::move(context));
}

void AppController::takeCapturesOffScreen() {
    // Every window that shows a capture clear goes with the lock, and so does every watch panel,
    // which shows its region of the screen live.
    if (WatchFeature* watch = watchFeature())
        for (const auto& session : watch->sessions()) windows_->addCaptureWindow(&session->panel(), WindowRegistry::AfterUnlock::comesBack);
    windows_->hideForLock();
    quickPaste_->close();
    if (preview_ && preview_->isVisible()) preview_->close();
    if (SearchPreviewController* open = searchPreview()) open->window().close();
    if (stripOverlay_->isSearching()) endSearch();
    // The share window shows the invitation's link, key and all.
    if (SharedStripsFeature* shared = sharedStrips(); shared && shared->picker) shared->picker->close();
    hideFloatingForLock();
    refreshPrivacy();
}

void AppController::hideFloatingForLock() {
    auto& hidden = privacy_->hiddenFloating;
    for (const LanternID& id : floating_->visible()) {
        // The loupe's magnifier is a window of its own, showing the capture's pixels.
        floating_->panel(id)->content().loupe().setMode(LoupeMode::off);
        floating_->panel(id)->hide();
        if (std::ranges::find(hidden, id) == hidden.end()) hidden.push_back(id);
    }
}

void AppController::bringBackAfterUnlock() {
    for (const LanternID& id : std::exchange(privacy_->hiddenFloating, {}))
        if (FloatingLanternPanel* panel = floating_->panel(id)) panel->orderFront();
    windows_->bringBackAfterUnlock();
}

void AppController::authenticate(std::function<void()> then) { privacyLock_->authenticate(std::move(then)); }

OwnerGate AppController::ownerGate(std::vector<Lantern> shown) {
    QPointer<AppController> self(this);
    return [self, shown = std::move(shown)](std::function<void()> action) {
        if (!self) return;
        // A capture marked private since the window opened is sealed as it is now.
        std::vector<Lantern> now;
        for (const Lantern& lantern : shown) now.push_back(self->lantern(lantern.id).value_or(lantern));
        self->withOwnerFor(now, std::move(action));
    };
}

// --- Settings and start-up ---

void AppController::startPrivacy() {
    privacyLock_->start();
    connect(&settings_, &AppSettings::excludeFromBackupsChanged, this, &AppController::applyBackupExclusion);
    applyBackupExclusion();
    // Scrubbed copies live for one run only. The sweep may start after this run has handed out its
    // first copies, so the last run's folder is moved aside at once (one rename) and emptied on a
    // worker, with any a run that ended early left aside.
    if (services_.directories.caches.empty()) return;
    const auto caches = services_.directories.caches;
    const std::string aside = ".Scrubbed-";
    std::error_code notThere;
    std::filesystem::rename(caches / "Scrubbed", caches / (aside + Uuid::random().text()), notThere);
    pools_->start(WorkPools::Kind::housekeeping, [caches, aside] {
        std::error_code error;
        for (std::filesystem::directory_iterator it(caches, error), end; !error && it != end; it.increment(error)) {
            std::error_code ignored;
            if (it->path().filename().string().starts_with(aside)) std::filesystem::remove_all(it->path(), ignored);
        }
    });
}

OwnerAuthenticator::Availability AppController::ownerAvailability() const {
    if (!ownerAvailability_) return OwnerAuthenticator::Availability::unavailable;
    // Until the first answer the password is assumed: a lock set at launch holds until the owner
    // check says nobody could open it.
    return ownerAvailability_->current().value_or(OwnerAuthenticator::Availability::passwordOnly);
}

std::vector<std::filesystem::path> AppController::backupLocations() const {
    const OrvaneDirectories& d = services_.directories;
    if (d.support.empty()) return {};
    auto locations = d.lanternFolders();
    // The database's write-ahead log and its index hold recent pages, recognised text included.
    const std::string database = d.database().string();
    locations.insert(locations.end(),
                     {d.archive(), d.notes(), d.caches, d.database(), database + "-wal", database + "-shm"});
    return locations;
}

void AppController::applyBackupExclusion() {
    pools_->start(WorkPools::Kind::housekeeping, [locations = backupLocations(), excluded = settings_.excludeFromBackups()] {
        BackupExclusion::apply(locations, excluded);
    });
}

std::function<LanternStore::Counts()> AppController::lanternCounter() const {
    return [store = services_.store] {
        try {
            return store->counts();
        } catch (const std::exception&) {
            return LanternStore::Counts{};
        }
    };
}

NetworkLog AppController::networkLog() const { return services_.networkLog ? services_.networkLog() : NetworkLog{}; }

// --- Private captures ---

void AppController::forgetDerivedData(const std::vector<LanternID>& ids) {
    // A private capture keeps its recognised text, but nothing made from it may be shown or found.
    summarizer_->forget(ids);
    // On the worker that saves summaries, after any save of these lanterns already asked.
    if (services_.summaries)
        pools_->start(WorkPools::Kind::desktopSearch, [index = services_.summaries, ids] {
            try {
                index->remove(ids);
            } catch (const std::exception&) {
            }
        });
    // On the worker that saves vectors, after any save of these lanterns already under way.
    if (const auto index = embeddingIndex())
        pools_->start(WorkPools::Kind::embedding, [index, ids] {
            try {
                index->remove(ids);
            } catch (const std::exception&) {
            }
        });
    if (services_.spotlight)
        pools_->start(WorkPools::Kind::desktopSearch, [spotlight = services_.spotlight, ids] {
            try {
                spotlight->remove(ids);
            } catch (const std::exception&) {
            }
        });
}

} // namespace orvane
