// Before any Qt header: its parameter is named like the Qt keyword macro.
#include "OrvaneSystem/Inbox/SignalRestorer.h"

#include "Orvane/Hub/AppController.h"
#include "Orvane/Hub/SettingsHub.h"
#include "Orvane/Notes/NotesFeature.h"
#include "Orvane/Privacy/PrivacyLock.h"
#include "Orvane/Privacy/PrivateCaptures.h"
#include "Orvane/Veil/VeilPictures.h"

#include "Orvane/CaptureTools/ScrollingCaptureSession.h"

#include "Orvane/App/WindowRegistry.h"
#include "Orvane/Floating/FloatingLanterns.h"
#include "Orvane/Preview/PreviewPanel.h"
#include "Orvane/Hub/ChosenFolder.h"
#include "Orvane/Hub/PremiumState.h"
#include "Orvane/River/RiverFeature.h"
#include "Orvane/Clipboard/AutomaticCopies.h"
#include "Orvane/Clipboard/ClipboardFeature.h"
#include "Orvane/Clipboard/CopiedTextActions.h"
#include "Orvane/Clipboard/CopiedTextHistory.h"
#include "Orvane/Cloud/CloudSyncFeature.h"
#include "Orvane/OpenWith/OpenWithFeature.h"
#include "Orvane/QuickPaste/QuickPasteFeature.h"
#include "Orvane/Roadmap/RoadmapConnection.h"
#include "Orvane/Snooze/SnoozeFeature.h"
#include "Orvane/Summaries/SummariesFeature.h"
#include "Orvane/Veil/VeilWatch.h"
#include "Orvane/Hub/PrivacyState.h"
#include "Orvane/Notes/FloatingNotes.h"
#include "Orvane/Shared/LanternSharing.h"
#include "Orvane/Shared/ShareFeature.h"
#include "Orvane/Strip/HoverZoom.h"
#include "Orvane/Strip/NotchAnnouncer.h"
#include "Orvane/Settings/AppSettings.h"
#include "OrvaneCore/Clipboard/ClipTextStore.h"

#include <utility>
#include <QMetaObject>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <exception>

namespace orvane {

namespace {

// What brings the strip out by itself; a quiet strip (a Focus setting) neither drops nor peeks.
RevealSettings revealSettings(const AppSettings& settings) {
    const bool quiet = settings.focusQuietStrip();
    return {settings.revealOnHover() && !quiet, settings.peekOnNewCapture() && !quiet, settings.revealOverFullScreen()};
}

// Where the captures still to hang wait for the next start; none without an own folder.
std::filesystem::path refusedCapturesFile(const OrvaneDirectories& directories) {
    return directories.support.empty() ? std::filesystem::path() : directories.support / "refused-captures.json";
}

// Since when the next start looks back for captures a quit left unreported.
std::filesystem::path lookBackFile(const OrvaneDirectories& directories) {
    return directories.support.empty() ? std::filesystem::path() : directories.support / "intake-look-back.json";
}

} // namespace

AppController::AppController(AppSettings& settings, HubServices services, QObject* parent)
    : QObject(parent), settings_(settings), services_(std::move(services)),
      refused_(refusedCapturesFile(services_.directories), services_.logNotice,
               // Each write is flushed to the disk, which a busy one can take a second to do: on the
               // intake worker, after the batches asked before it.
               [this](std::function<std::string()> write, std::function<void(const std::string&)> written) {
                   QPointer<AppController> self(this);
                   pools_->start(WorkPools::Kind::intake, [self, write = std::move(write), written = std::move(written)] {
                       const std::string problem = write();
                       QMetaObject::invokeMethod(
                           self.data(), [self, written, problem] { if (self) written(problem); }, Qt::QueuedConnection);
                   });
               }),
      lookBack_(lookBackFile(services_.directories)), reveal_(revealSettings(settings)),
      premium_(std::make_unique<PremiumState>()), windows_(std::make_unique<WindowRegistry>(WindowRegistry::HubLinks{settingsPaneMaker(*this), [this] { return privacyLock_->isLocked(); }})),
      floating_(std::make_unique<FloatingLanterns>()) {
    if (!services_.clock) services_.clock = std::make_shared<SystemClock>();
    if (!services_.surface) services_.surface = std::make_unique<NullStripSurface>();
    services_.surface->attach(*stripOverlay_, *this);
    metrics_ = StripMetrics::forSize(settings_.lanternSize());
    launchedAt_ = services_.launchedAt.value_or(services_.clock->now());
    privacy_ = std::make_unique<PrivacyState>();
    installPrivacyLock();
    installPrivateCaptures();
    if (services_.ownerAvailability)
        // A changed answer may turn a lock nobody could open off, or one that can be opened on.
        ownerAvailability_ = std::make_unique<KeptOwnerAvailability>(services_.ownerAvailability,
                                                                     [this] { privacyLock_->applySettings(false); });
    retryTimer_ = new QTimer(this);
    retryTimer_->setSingleShot(true);
    connect(retryTimer_, &QTimer::timeout, this, &AppController::retryRefusedCaptures);
    installRiver();
    installSnooze();
    installSummaries();
    installVeilWatch();
    installVeilPictures();
    installNotes();
    installShield();
    installPasteQueue();
    installQuickPaste();
    installClipboard();
    installAutomaticCopies();
    installCopiedTextActions();
    installCopiedTextHistory();
    installWatch();
    installRules();
    installAsk();
    installSharedStrips();
    installBrandKit();
    installBugReport();
    installRoadmap();
    installOpenWith();
    installShare();
    installCloudSync();
    installSmartActions();
    installDataExtraction();
    installContext();
    installVoiceNotes();
    installTranslate();
}

AppController::~AppController() {
    // Cancelling waits for a notice in flight, so no stream calls back into a half-destroyed hub.
    if (updates_) updates_->cancel();
    clipboard_->stop();
    clipHistory_->stop();
    for (auto& intake : captureSources_) intake.events->cancel();
    for (auto& intake : captureSources_) intake.source->stop();
    // A question to the owner check still out answers nothing more.
    ownerAvailability_.reset();
    // The store may outlive the hub; its files are let go of at once from now on.
    services_.store->setFileWork({});
    // The workers' jobs use what the application's environment owns, which goes after the hub.
    *ending_ = true;
    pools_->waitForDone();
    basketPictureQueue_.reset();
    if (RiverFeature* feature = river()) feature->stopPictures();
    // The window goes before the overlay model it shows.
    services_.surface.reset();
}

void AppController::logError(const std::string& message) const {
    if (services_.logError) services_.logError(message);
}

void AppController::start() {
    applyAppearance();
    configureStripOverlay();
    configureStripTabs();
    summarizer_->start();
    if (services_.inboxFolder)
        services_.inboxFolder->setValue(ChosenFolder::resolve(settings_.inboxFolderBookmark(), services_.logNotice));
    reconcileInbox();
    if (services_.loadStrips) {
        try {
            setStrips(services_.loadStrips());
        } catch (const std::exception&) {
        }
    }
    loadAnalyzedIDs();
    // Subscribed before the load: the stream opens with the store's present state, so nothing the
    // load publishes is missed.
    followStore();
    clipHistory_->follow();
    // The start's sweep of the basket and purge of the river can let go of thousands of files.
    services_.store->setFileWork([pools = pools_.get()](std::function<void()> work) {
        pools->start(WorkPools::Kind::housekeeping, std::move(work));
    });
    try {
        services_.store->load();
        storeLoaded_ = true;
        loadRiver();
        // The history's storage follows only a good load: a store that failed is no place to start writing.
        QPointer<AppController> self(this);
        QMetaObject::invokeMethod(this, [self] { if (self) self->clipboard_->prepareHistory(); }, Qt::QueuedConnection);
    } catch (const std::exception& error) {
        logError(std::string("Loading failed: ") + error.what());
        // A store that failed holds no river to wait for.
        riverIn_ = true;
    }
    // Once the store is loaded, before its first update reaches the strip: a lock that is on seals it.
    startPrivacy();
    clearCopiedFiles();
    // Links a share of the last run handed out are no longer anyone's.
    share_->sharing().removeOldFiles(0);
    applyPinnedPlacement();
    lookBackFrom_ = lookBack_.load();
    refreshCaptureSources();
    // What an earlier run could not hang is tried again once the start is through.
    refused_.load();
    scheduleRetry(true);
    clipboard_->updateWatcher();
    startFeatures();
    connect(&settings_, &AppSettings::riverDaysChanged, this, &AppController::trimRiver);
    privateCaptures_->rescheduleBurn();
    connect(&settings_, &AppSettings::privateLifetimeMinutesChanged, this, [this] { privateCaptures_->rescheduleBurn(); });
    followAnalysisSettings();

    locationTimer_ = new QTimer(this);
    locationTimer_->setInterval(3000);
    connect(locationTimer_, &QTimer::timeout, this, &AppController::checkCaptureFolders);
    locationTimer_->start();

    rebuildDamagedSpotlightIndex();
    startPresence();
    snoozing_->start();
    cloudSync_->update();
    connect(&settings_, &AppSettings::iCloudSyncEnabledChanged, cloudSync_.get(), &CloudSyncFeature::update);
    connect(&settings_, &AppSettings::cloudFolderChanged, cloudSync_.get(), &CloudSyncFeature::update);
    // Once the strip is up: however much an earlier run left, the start does not wait for it.
    QPointer<AppController> self(this);
    QMetaObject::invokeMethod(this, [self] { if (self) self->sweepLanternData(); }, Qt::QueuedConnection);
}

void AppController::loadRiver() {
    // A year of river is read and its files checked on a worker: the strip does not wait for it,
    // and the river's own list, read on the same worker, comes after it.
    QPointer<AppController> self(this);
    pools_->start(WorkPools::Kind::riverList, [self, store = services_.store, log = services_.logError] {
        try {
            store->loadRiver();
        } catch (const std::exception& error) {
            // Whatever needs the river next reads it again.
            if (log) log(std::string("Loading the river failed: ") + error.what());
        }
        QMetaObject::invokeMethod(self.data(), [self] { if (self) self->riverLoaded(); }, Qt::QueuedConnection);
    });
}

void AppController::riverLoaded() {
    riverIn_ = true;
    // What waited for the whole river, so the main thread never read it: the trim to the days it
    // keeps, and the burn of private captures, some of which may lie on it.
    trimRiver();
    privateCaptures_->rescheduleBurn();
}

void AppController::reconcileInbox() {
    if (!services_.makeInboxController) return;
    try {
        if (auto inbox = services_.makeInboxController()) inbox->apply(settings_.inboxEnabled());
    } catch (const std::exception& error) {
        logError(std::string("Inbox reconcile failed: ") + error.what());
    }
    // A termination by signal gives the system its screenshot settings back before the process ends.
    if (!services_.restoreOnSignals) return;
    auto make = services_.makeInboxController;
    signalRestorer_ = std::make_unique<SignalRestorer>(std::vector<int>{SIGTERM, SIGINT, SIGHUP}, [make] {
        try {
            if (auto inbox = make()) inbox->restore();
        } catch (const std::exception&) {
        }
    });
}

void AppController::setStrips(std::vector<Strip> strips) {
    const bool changed = strips != strips_;
    strips_ = std::move(strips);
    if (changed) emit stripsDidChange();
}

void AppController::followStore() {
    updates_ = services_.store->updates();
    QPointer<AppController> self(this);
    updates_->setOnAvailable([self] {
        QMetaObject::invokeMethod(self, [self] { if (self) self->drainUpdates(); }, Qt::QueuedConnection);
    });
}

void AppController::collectUpdates() {
    if (!updates_) return;
    while (auto update = updates_->tryNext()) pendingUpdates_.push_back(std::move(*update));
}

void AppController::drainUpdates() {
    collectUpdates();
    applyNext();
}

void AppController::enqueue(StripUpdate update) {
    pendingUpdates_.push_back(std::move(update));
    applyNext();
}

void AppController::applyNext() {
    if (applying_ || pendingUpdates_.empty()) return;
    applying_ = true;
    StripUpdate update = std::move(pendingUpdates_.front());
    pendingUpdates_.pop_front();

    std::unordered_set<LanternID> before;
    for (const auto& lantern : lanterns_) before.insert(lantern.id);
    lanterns_ = update.lanterns.toVector();
    const LanternList basketBefore = std::exchange(basket_, update.basket);
    leaveOutWiped();
    followBasket(basketBefore);
    currentStrip_ = update.stripID;
    reveal_.handle(RevealInput::stripEmpty(lanterns_.empty()), uptime());

    // Thumbnails are made off the main thread, one lantern after another, only for those without
    // one; the next update waits until this one is applied whole.
    std::vector<Lantern> missing;
    for (const auto& lantern : lanterns_)
        if (!thumbnails_.contains(lantern.id)) missing.push_back(lantern);
    if (missing.empty() || !services_.thumbnail) {
        finishApply(update, before);
        return;
    }
    auto make = services_.thumbnail;
    const int size = metrics_.thumbnailPixelSize();
    QPointer<AppController> self(this);
    pools_->start(WorkPools::Kind::thumbnails, [self, make, size, missing, update, before] {
        std::vector<std::pair<LanternID, Thumbnail>> made;
        for (const auto& lantern : missing) {
            std::optional<Thumbnail> thumbnail;
            try {
                thumbnail = make(lantern.fileURL, lantern.kind, size);
            } catch (const std::exception&) {
            }
            if (thumbnail) made.emplace_back(lantern.id, std::move(*thumbnail));
        }
        QMetaObject::invokeMethod(
            self.data(),
            [self, made = std::move(made), update, before] {
                if (!self) return;
                for (const auto& [id, thumbnail] : made) self->thumbnails_.insert_or_assign(id, thumbnail);
                self->finishApply(update, before);
            },
            Qt::QueuedConnection);
    });
}

void AppController::finishApply(const StripUpdate& update, const std::unordered_set<LanternID>& before) {
    actOnChange(update, before);
    // Every veil is rendered ahead, so a lock or the veil switch shows veils at once. Only a lantern
    // with a thumbnail has one to render: those are few, the basket may hold thousands.
    std::vector<LanternID> veiling;
    veiling.reserve(thumbnails_.size());
    for (const auto& [id, thumbnail] : thumbnails_)
        if (basketPlaces_.contains(id)) veiling.push_back(id);
    for (const auto& lantern : lanterns_) veiling.push_back(lantern.id);
    veilPictures_->render(veiling);
    checkMetadata(lanterns_);
    closeFloatingFor(update);
    updateFeatures(update);
    searchJoinedLanterns();
    updateBasketCount();
    letGoOfBasketPictures();
    updateBasketPanel();
    try {
        canPutBack_ = services_.store->canPutBack();
    } catch (const std::exception&) {
    }
    refreshStripChoices();
    restartTrackingTimer();
    giveBackFreedMemoryOnceSettled();
    ++appliedUpdates_;
    applying_ = false;
    emit updateApplied();
    applyNext();
}

void AppController::actOnChange(const StripUpdate& update, const std::unordered_set<LanternID>& before) {
    auto& surface = *services_.surface;
    const StripChange& change = update.change;
    if (const auto* lit = change.as<StripChange::Lit>()) {
        reloadLanterns();
        arrive(lit->id, lit->origin);
    } else if (const auto* out = change.as<StripChange::Extinguished>()) {
        for (const auto& id : out->ids)
            if (before.contains(id)) surface.extinguishLantern(id);
        reloadLanterns();
    } else if (const auto* replaced = change.as<StripChange::Replaced>()) {
        reloadLanterns();
        surface.igniteLantern(replaced->newID, false);
    } else if (const auto* restored = change.as<StripChange::Restored>()) {
        peek();
        reloadLanterns();
        surface.igniteLantern(restored->id, true);
        if (surface.mode() == StripMode::images) surface.layoutImages(true);
    } else if (const auto* back = change.as<StripChange::PutBack>()) {
        ignite(back->ids);
    } else if (change.is<StripChange::StripSwitched>()) {
        reloadLanterns();
        if (surface.mode() == StripMode::images) surface.layoutImages(false);
    } else if (!change.is<StripChange::RiverChanged>()) {
        reloadLanterns();
    }
    // Whatever came onto the strip or into the basket, by any change: a batch puts out what the
    // batch before it hung, some of it not read yet, and of the basket only what an update put
    // there is looked at, so a change passed over here was a capture never read.
    if (!change.is<StripChange::RiverChanged>()) analyzeNewLanterns(basketArrivals_);
    // What is kept about a lantern (its text, title, item) goes once the lantern itself is gone,
    // whichever change took it.
    forgetLanternData();
    if (const auto* lit = change.as<StripChange::Lit>()) {
        // A new capture may be the moment someone started watching: asked at once.
        veilWatch_->tick(true);
        followNewLantern(lit->id);
    }
}

void AppController::updateBasketCount() {
    const int count = static_cast<int>(basket_.size());
    if (count == basketCount_) return;
    const bool tagComesOrGoes = (basketCount_ == 0) != (count == 0);
    basketCount_ = count;
    const bool widthChanged = services_.surface->setBasketCount(count);
    if (tagComesOrGoes || (count != 0 && widthChanged)) services_.surface->layoutSlots(true);
}

void AppController::showSettings(SettingsPane pane) { windows_->showSettings(pane); }

void AppController::reloadLanterns() {
    services_.surface->setClusters(stripClusters());
    auto visuals = currentVisuals();
    // A pending wipe's lanterns leave the strip at once, though the store keeps them until the commit.
    if (const auto& wiping = privacy_->pendingWipe)
        std::erase_if(visuals, [&](const LanternVisual& v) { return wiping->contains(v.lantern.id); });
    // Landing lanterns keep their place unseen until they land.
    services_.surface->reloadLanterns(visuals, landing_);
    stripOverlay_->setEmpty(visuals.empty());
    services_.surface->layoutOverlay();
}

void AppController::applyPinnedPlacement() {
    try {
        services_.store->setPinnedPlacement(settings_.pinnedPlacement());
    } catch (const std::exception& error) {
        logError(std::string("Could not apply the pinned placement: ") + error.what());
    }
}

} // namespace orvane
