#include "Orvane/Hub/AppController.h"

#include "Orvane/Privacy/PrivateCaptures.h"
#include "Orvane/Veil/VeilPictures.h"
#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Hub/ChosenFolder.h"
#include "Orvane/Hub/OutOfSpace.h"
#include "OrvaneCore/Privacy/PrivacyRules.h"
#include "OrvaneCore/Database/DatabaseError.h"
#include "OrvaneCore/Inbox/InboxFolderPolicy.h"
#include "OrvaneCore/OwnedDirectories.h"
#include "OrvaneCore/StripRouter.h"
#include "OrvaneSystem/Capture/ScreenCaptureAttributes.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <QTimer>

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <unistd.h>

namespace orvane {

namespace {

std::filesystem::path standardized(const std::filesystem::path& path) {
    return std::filesystem::path(OwnedDirectories::standardizedPath(path));
}

} // namespace

std::vector<AppController::CaptureFolder> AppController::captureFolders() const {
    std::vector<CaptureFolder> folders;
    auto append = [&](const std::filesystem::path& url, bool flag, LanternSource source) {
        if (url.empty()) return;
        const auto folder = standardized(url);
        if (std::none_of(folders.begin(), folders.end(), [&](const CaptureFolder& f) { return f.url == folder; }))
            folders.push_back({folder, flag, source});
    };
    const auto desktop = services_.desktopFolder ? standardized(services_.desktopFolder()) : std::filesystem::path();
    const bool inboxWatched = settings_.inboxEnabled() && [&] {
        const auto inbox = inboxController();
        return inbox && inbox->pointsAtCaptureFolder();
    }();
    if (inboxWatched) {
        if (services_.capturesFolder) append(services_.capturesFolder(), false, LanternSource::screenshotFolder);
        append(desktop, true, LanternSource::screenshotFolder);
    }
    if (services_.screenshotFolder) {
        const auto folder = standardized(services_.screenshotFolder());
        append(folder, folder == desktop, LanternSource::screenshotFolder);
    }
    if (services_.recordingFolder) {
        const auto folder = standardized(services_.recordingFolder());
        append(folder, folder == desktop, LanternSource::screenshotFolder);
    }
    const auto& watched = settings_.watchedFolders();
    for (std::size_t i = 0; i < watched.size() && i < 3; ++i)
        append(std::filesystem::path(watched[i]), false, LanternSource::watchedFolder);
    return folders;
}

FolderCaptureSource::OriginFor AppController::originFunction(LanternSource source) const {
    auto geometry = geometry_;
    return [geometry, source](const std::filesystem::path& file) -> CaptureOrigin {
        if (const auto rect = ScreenCaptureAttributes::captureRect(file))
            return CaptureOrigin{ScreenCaptureAttributes::appKitRect(*rect, geometry->height())};
        if (source == LanternSource::screenshotFolder &&
            lanternKindOfFile(file) == LanternKind::image &&
            ScreenCaptureAttributes::isScreenCapture(file))
            if (const auto size = ScreenCaptureAttributes::pixelSize(file))
                return geometry->captureOrigin(size->width, size->height);
        return CaptureOrigin::unknown();
    };
}

void AppController::refreshCaptureSources() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) geometry_->refresh();
    const auto folders = captureFolders();
    std::vector<std::filesystem::path> urls;
    for (const auto& folder : folders) urls.push_back(folder.url);
    if (urls == watchedLocations_) return;

    // Stopping waits for each source's queue, so it happens away from the main thread.
    std::vector<Intake> old;
    old.swap(captureSources_);
    for (auto& intake : old) intake.events->cancel();
    if (!old.empty())
        pools_->start(WorkPools::Kind::housekeeping, [old = std::move(old)] {
            for (const auto& intake : old) intake.source->stop();
        });

    watchedLocations_ = urls;
    // A folder still watched keeps its word until its new source, which tells at its start, says otherwise.
    const auto before = missingFolders_.size();
    std::erase_if(missingFolders_, [&](const std::filesystem::path& folder) {
        return std::find(urls.begin(), urls.end(), folder) == urls.end();
    });
    if (missingFolders_.size() != before) emit folderPresenceChanged();
    if (!services_.makeFolderSource) return;
    const Date since = capturesSince();
    for (const auto& folder : folders) {
        FolderCaptureSource::Options options{folder.requireScreenCaptureAttribute, settings_.recordingsOnStrip(),
                                             folder.source};
        startIntake(services_.makeFolderSource(folder.url, options, since, originFunction(folder.source),
                                               alreadyHungFunction()),
                    folder);
    }
}

Date AppController::capturesSince() {
    // A source made later in the run still takes what arrived while the sources were rebuilt; what
    // hung meanwhile is the store's already.
    const bool first = !sourcesBuilt_;
    sourcesBuilt_ = true;
    Date since = launchedAt_;
    if (!first) return since;
    // After an unclean end, the unclean runs; after any quit, what it left unreported.
    for (const auto& earlier : {services_.uncleanRunsSince, lookBackFrom_})
        if (earlier && *earlier < since) since = *earlier;
    return since;
}

FolderCaptureSource::AlreadyTaken AppController::alreadyHungFunction() const {
    // A lantern made after the file was created is that file's, wherever it is now (the strip, the
    // basket); a file made after its path's lantern is a new capture under an old name. Asked once
    // a file of a first scan: the store finds the path's lanterns by an index, not by a walk.
    std::weak_ptr<LanternStore> weakStore = services_.store;
    return [weakStore](const std::filesystem::path& file, Date created) {
        const auto store = weakStore.lock();
        if (!store) return false;
        const auto lanterns = store->lanternsAt(file);
        return std::any_of(lanterns.begin(), lanterns.end(),
                           [&](const Lantern& lantern) { return lantern.createdAt >= created; });
    };
}

void AppController::startIntake(const std::shared_ptr<CaptureSource>& source, const CaptureFolder& folder) {
    auto events = std::make_shared<AsyncStream<CaptureEvent>>(source->events());
    auto rewrites = std::make_shared<AsyncStream<std::filesystem::path>>(source->rewrites());
    auto presence = std::make_shared<AsyncStream<bool>>(source->presence());
    captureSources_.push_back({source, events, rewrites, presence, folder});
    QPointer<AppController> self(this);
    std::weak_ptr<CaptureSource> weakSource = source;
    events->setOnAvailable([self, weakSource] {
        QMetaObject::invokeMethod(
            self.data(),
            [self, weakSource] {
                if (auto source = weakSource.lock(); self && source) self->drainSource(source);
            },
            Qt::QueuedConnection);
    });
    rewrites->setOnAvailable([self, weakSource] {
        QMetaObject::invokeMethod(
            self.data(),
            [self, weakSource] {
                if (auto source = weakSource.lock(); self && source) self->drainRewrites(source);
            },
            Qt::QueuedConnection);
    });
    presence->setOnAvailable([self, weakSource] {
        QMetaObject::invokeMethod(
            self.data(),
            [self, weakSource] {
                if (auto source = weakSource.lock(); self && source) self->drainPresence(source);
            },
            Qt::QueuedConnection);
    });
    source->start();
}

void AppController::drainSource(const std::shared_ptr<CaptureSource>& source) {
    const auto intake = std::find_if(captureSources_.begin(), captureSources_.end(),
                                     [&](const Intake& i) { return i.source == source; });
    if (intake == captureSources_.end()) return;
    // Whatever came is taken at once; it hangs in batches, the store's work of each off this thread.
    std::vector<Incoming> captures;
    while (auto event = intake->events->tryNext()) captures.push_back({std::move(*event), nullptr, std::nullopt, false});
    if (!captures.empty()) takeIn(std::move(captures));
}

void AppController::drainRewrites(const std::shared_ptr<CaptureSource>& source) {
    const auto intake = std::find_if(captureSources_.begin(), captureSources_.end(),
                                     [&](const Intake& i) { return i.source == source; });
    if (intake == captureSources_.end()) return;
    auto rewrites = intake->rewrites;
    while (auto file = rewrites->tryNext()) captureRewritten(*file);
}

void AppController::drainPresence(const std::shared_ptr<CaptureSource>& source) {
    const auto intake = std::find_if(captureSources_.begin(), captureSources_.end(),
                                     [&](const Intake& i) { return i.source == source; });
    if (intake == captureSources_.end()) return;
    const std::filesystem::path& folder = intake->folder.url;
    const bool wasMissing = missingFolders_.contains(folder);
    bool missing = wasMissing;
    while (auto present = intake->presence->tryNext()) missing = !*present;
    if (missing == wasMissing) return;
    if (missing) missingFolders_.insert(folder);
    else missingFolders_.erase(folder);
    // Only a folder the person chose: the system's screenshot folder or a desktop may well not
    // exist until something saves there.
    if (services_.logNotice && intake->folder.source == LanternSource::watchedFolder)
        services_.logNotice((missing ? "Waiting for the missing watched folder " : "The watched folder is back: ") +
                            folder.string());
    emit folderPresenceChanged();
}

bool AppController::isFolderMissing(const std::filesystem::path& folder) const {
    return missingFolders_.contains(standardized(folder));
}

void AppController::captureRewritten(const std::filesystem::path& file) {
    std::optional<Lantern> lantern;
    const auto find = [&](const auto& list) {
        for (const Lantern& candidate : list)
            if (candidate.fileURL == file) lantern = candidate;
    };
    find(lanterns_);
    find(basket_);
    if (!lantern) return;
    // What was made of the earlier bytes goes: the picture, its veil, the reading and what
    // followed from it.
    discardThumbnails({*lantern});
    remakeThumbnail(*lantern);
    analyzed_.erase(lantern->id);
    if (analysisQueue_) analysisQueue_->acceptAgain(lantern->id);
    analyzeNewLanterns();
}

void AppController::remakeThumbnail(const Lantern& lantern) {
    if (!services_.thumbnail) return;
    QPointer<AppController> self(this);
    pools_->start(WorkPools::Kind::thumbnails, [self, make = services_.thumbnail, size = metrics_.thumbnailPixelSize(),
                                                 lantern] {
        std::optional<Thumbnail> thumbnail;
        try {
            thumbnail = make(lantern.fileURL, lantern.kind, size);
        } catch (const std::exception&) {
        }
        if (!thumbnail) return;
        QMetaObject::invokeMethod(
            self.data(),
            [self, lantern, thumbnail = std::move(*thumbnail)] {
                if (!self) return;
                self->thumbnails_.insert_or_assign(lantern.id, thumbnail);
                self->veilPictures_->render({lantern.id});
                self->refreshVisual(lantern.id);
            },
            Qt::QueuedConnection);
    });
}

bool AppController::isFromPrivateApp(const CaptureEvent& event) const {
    if (!settings_.privateFromApps()) return false;
    const auto& apps = settings_.privateApps();
    return PrivacyRules::isPrivateApp(event.sourceApp, std::set<std::string>(apps.begin(), apps.end()));
}

void AppController::dropCopiedImage(const CaptureEvent& event) {
    // A copied image's file exists only for its lantern: one that does not hang must not linger in
    // the application's own folder.
    if (event.source != LanternSource::clipboard) return;
    if (!OwnedDirectories({services_.directories.clipboard()}).contains(event.fileURL)) return;
    std::error_code ignored;
    std::filesystem::remove(event.fileURL, ignored);
}

std::optional<Lantern> AppController::hangCapture(const CaptureEvent& incoming) {
    const auto kind = lanternKindOfFile(incoming.fileURL);
    if (kind == LanternKind::video && !settings_.recordingsOnStrip() && incoming.source != LanternSource::shelf)
        return std::nullopt;

    CaptureEvent event = incoming;
    if (!event.sourceApp && event.source != LanternSource::shelf && event.source != LanternSource::sync &&
        services_.frontApplication) {
        const auto front = services_.frontApplication();
        if (front && (!services_.ownApplicationID || *front != *services_.ownApplicationID)) event.sourceApp = front;
    }

    auto& store = *services_.store;
    std::optional<StripID> chosen;
    if (!strips_.empty()) {
        const auto front = services_.frontApplication ? services_.frontApplication() : std::nullopt;
        chosen = StripRouter::route(front, strips_, currentStrip_);
    }
    if (databaseBusy_) return setAsideWhileBusy(event, chosen);
    if (chosen && *chosen != currentStrip_) {
        try {
            store.switchStrip(*chosen);
        } catch (const std::exception& error) {
            logError(std::string("Could not switch strips: ") + error.what());
        }
    }
    Refusal refusal = Refusal::none;
    return hang(event, chosen, refusal);
}

std::optional<Lantern> AppController::setAsideWhileBusy(const CaptureEvent& event, const std::optional<StripID>& chosen) {
    // Another process holds the database: a try would only wait out the busy time on this thread,
    // once for every capture of a burst. The capture waits with the refused ones instead; their
    // next try finds out when the database takes writes again, soon while captures keep coming.
    keepRefused(event, chosen, std::runtime_error(busyReason_), Refusal::busy);
    // The waits grow again from the first from here: grown by the tries of a long burst, they would
    // leave its captures waiting a minute after the database was let go.
    if (retryTimer_->remainingTime() > RefusedCaptures::firstDelayMilliseconds) {
        refused_.resetDelay();
        retryTimer_->start(RefusedCaptures::firstDelayMilliseconds);
    }
    return std::nullopt;
}

std::optional<Lantern> AppController::hang(const CaptureEvent& event, std::optional<StripID> chosen, Refusal& refusal) {
    refusal = Refusal::none;
    if (!rules_.runBeforeHanging(event, chosen, services_.logNotice)) {
        // The rules decide what becomes of a file they keep off: their copies and shortcuts may
        // still need it, and an own copy goes to the Trash after them.
        settleRefused(event.fileURL, false);
        return std::nullopt;
    }

    std::int64_t capacity;
    if (settings_.capacity() != 0 || event.kind == LanternKind::file) {
        capacity = stripCapacity();
    } else {
        const auto size = services_.pixelSize ? services_.pixelSize(event.fileURL) : std::nullopt;
        capacity = stripCapacity(size);
    }

    std::optional<Lantern> lantern;
    try {
        lantern = services_.store->ingest(event, capacity, chosen, isFromPrivateApp(event));
    } catch (const std::exception& error) {
        const auto* database = dynamic_cast<const DatabaseError*>(&error);
        refusal = database && database->isBusy() ? Refusal::busy : Refusal::other;
        if (refusal == Refusal::busy) {
            databaseBusy_ = true;
            busyReason_ = error.what();
        }
        keepRefused(event, chosen, error, refusal);
        return std::nullopt;
    }
    databaseBusy_ = false;
    settleRefused(event.fileURL, lantern.has_value());
    if (!lantern) {
        dropCopiedImage(event);
        return std::nullopt;
    }
    if (lantern->isPrivate()) privateCaptures_->rescheduleBurn();
    recordContext(*lantern);
    rules_.applyPending(*lantern);
    // No update brings a lantern hung on a strip not shown to the hub: it is read, and its tab
    // counts it, all the same.
    if (lantern->stripID != services_.store->currentStrip()) {
        analyzeNewLanterns();
        refreshStripChoices();
    }
    // The store writes again: what it refused before may go through now.
    if (!retrying_) scheduleRetry(true);
    return lantern;
}

void AppController::keepRefused(const CaptureEvent& event, const std::optional<StripID>& chosen,
                                const std::exception& error, Refusal refusal) {
    // Told once a capture, however often it is tried again; its file (a copied image's too) stays.
    // While another process holds the database, told once for all that come meanwhile: a burst
    // would otherwise fill the log with one line a capture.
    if (isOutOfSpace(error)) noteWaitingForSpace();
    if (refused_.add({event, chosen})) {
        const std::string told = "Could not hang " + event.fileURL.filename().string() + ": " + error.what();
        if (refusal != Refusal::busy)
            logError(told);
        else if (waitingForDatabase_.empty())
            logError(told + "; the captures that come while it is held wait for it");
        if (refusal == Refusal::busy) waitingForDatabase_.push_back(event.fileURL);
    }
    if (!retrying_) scheduleRetry(false);
}

void AppController::settleRefused(const std::filesystem::path& file, bool hung) {
    refused_.remove(file);
    if (refused_.empty()) noteKeptAfterSpace();
    if (std::erase(waitingForDatabase_, file) == 0) return;
    if (hung) ++hungAfterWaiting_;
    if (!waitingForDatabase_.empty()) return;
    const int count = std::exchange(hungAfterWaiting_, 0);
    if (services_.logNotice)
        services_.logNotice("The " + std::to_string(count) + " captures that waited for the database have hung");
}

void AppController::scheduleRetry(bool soon) {
    if (refused_.empty() && unsavedAnalyses_->empty()) {
        retryTimer_->stop();
        return;
    }
    if (soon)
        retryTimer_->start(0);
    else if (!retryTimer_->isActive())
        retryTimer_->start(refused_.nextDelayMilliseconds());
}

bool AppController::askedDatabaseFirst() {
    if (!databaseBusy_ || !services_.databaseTakesWrites) return false;
    if (askingDatabase_) return true;
    askingDatabase_ = true;
    retryTimer_->stop();
    QPointer<AppController> self(this);
    pools_->start(WorkPools::Kind::housekeeping, [self, ask = services_.databaseTakesWrites] {
        const bool takesWrites = ask();
        QMetaObject::invokeMethod(
            self.data(),
            [self, takesWrites] {
                if (!self) return;
                self->askingDatabase_ = false;
                if (!takesWrites) {
                    self->scheduleRetry(false);
                    return;
                }
                self->databaseBusy_ = false;
                self->retryRefusedCaptures();
            },
            Qt::QueuedConnection);
    });
    return true;
}

void AppController::retryRefusedCaptures() {
    if (retrying_) return;
    if (askedDatabaseFirst()) {
        // The analyses kept meanwhile are written on a worker: they can try at once.
        writeUnsavedAnalyses();
        return;
    }
    retryTimer_->stop();
    writeUnsavedAnalyses();
    // What is under way may be among them: the try comes once it has hung (its end asks again).
    if (batchRunning_ || !intake_.empty()) return;
    retrying_ = true;
    // This try is what finds out whether the database still refuses writes.
    databaseBusy_ = false;
    std::vector<Incoming> again;
    const RefusedCaptures::Deferred oneWrite(refused_);
    const auto entries = refused_.entries();
    for (const auto& entry : entries) {
        std::error_code error;
        if (!std::filesystem::exists(entry.event.fileURL, error) && !error) {
            // Gone: nothing is left to hang.
            settleRefused(entry.event.fileURL, false);
            continue;
        }
        again.push_back({entry.event, nullptr, entry.strip, true});
    }
    retrying_ = false;
    // All of them in batches, their saves on the intake worker, as a burst: a try a capture on the
    // main thread wrote there once for each of them, and the strip took one landing each.
    if (again.empty()) return scheduleRetry(false);
    takeIn(std::move(again));
}

void AppController::checkCaptureFolders() {
    std::vector<std::filesystem::path> urls;
    for (const auto& folder : captureFolders()) urls.push_back(folder.url);
    if (urls != watchedLocations_) refreshCaptureSources();
}

void AppController::watchFolder(const std::filesystem::path& folder) {
    const std::string path = OwnedDirectories::standardizedPath(folder);
    std::vector<std::string> list;
    for (const auto& entry : settings_.watchedFolders())
        if (entry != path) list.push_back(entry);
    list.push_back(path);
    if (list.size() > 3) list.erase(list.begin(), list.end() - 3);
    settings_.setWatchedFolders(list);
    watchedLocations_.clear();
    refreshCaptureSources();
}

void AppController::unwatchFolder(const std::string& path) {
    std::vector<std::string> list = settings_.watchedFolders();
    std::erase(list, path);
    settings_.setWatchedFolders(list);
    watchedLocations_.clear();
    refreshCaptureSources();
}

std::shared_ptr<InboxController> AppController::inboxController() const {
    return services_.makeInboxController ? services_.makeInboxController() : nullptr;
}

void AppController::chooseFolderToWatch() {
    if (!services_.chooseFolder) return;
    if (auto folder = services_.chooseFolder("Watch", "New images in this folder will light up on the strip.", false))
        watchFolder(*folder);
}

void AppController::chooseCaptureFolder(const std::string& appName) {
    if (!services_.chooseFolder) return;
    if (auto folder = services_.chooseFolder("Watch", "Choose the folder where " + appName + " saves its captures.", false))
        watchFolder(*folder);
}

void AppController::setInboxEnabled(bool on) {
    try {
        auto inbox = inboxController();
        if (!inbox) throw std::runtime_error("no Inbox here");
        if (on)
            inbox->takeOver();
        else
            inbox->restore();
        settings_.setInboxEnabled(on);
    } catch (const std::exception& error) {
        logError(std::string("Inbox change failed: ") + error.what());
        showAlert("Orvane could not change the screenshot settings.");
    }
    settings_.setInboxPrompted(true);
    watchedLocations_.clear();
    refreshCaptureSources();
}

void AppController::turnOffInbox() {
    try {
        if (auto inbox = inboxController()) inbox->restore();
    } catch (const std::exception&) {
        // The user already agreed to give the settings back; a failure changes nothing for them.
    }
    settings_.setInboxEnabled(false);
    watchedLocations_.clear();
    refreshCaptureSources();
}

void AppController::chooseInboxFolder() {
    if (!services_.chooseFolder) return;
    if (auto folder = services_.chooseFolder("Use This Folder",
                                             "Captures will be saved in this folder and stay there after they leave the strip.",
                                             true))
        useInboxFolder(*folder);
}

void AppController::useInboxFolder(const std::filesystem::path& picked) {
    const auto chosen = standardized(picked);
    const auto problem = InboxFolderPolicy::problem(chosen, services_.homeFolder, services_.directories.support,
                                                    settings_.watchedFolders());
    if (problem == InboxFolderPolicy::Problem::insideOrvane) {
        setInboxFolder(std::nullopt, std::nullopt);
        return;
    }
    if (problem == InboxFolderPolicy::Problem::alreadyWatched) {
        showAlert("Orvane already watches this folder. Stop watching it first.");
        return;
    }
    if (problem == InboxFolderPolicy::Problem::busyFolder) {
        showAlert("Choose a folder of its own: every image that lands in this one would hang on the strip.");
        return;
    }
    std::error_code error;
    if (!std::filesystem::is_directory(chosen, error) || ::access(chosen.c_str(), W_OK) != 0) {
        showAlert("Orvane cannot save to this folder.");
        return;
    }
    // The folder's path stands for it: a folder on Linux has no bookmark that follows it when moved.
    const std::string path = chosen.string();
    setInboxFolder(chosen, std::vector<std::uint8_t>(path.begin(), path.end()));
}

void AppController::setInboxFolder(std::optional<std::filesystem::path> folder,
                                   std::optional<std::vector<std::uint8_t>> bookmark) {
    const bool enabled = settings_.inboxEnabled();
    bool restored = false;
    try {
        if (enabled) {
            if (auto inbox = inboxController()) inbox->restore();
        }
        restored = true;
        if (services_.inboxFolder) services_.inboxFolder->setValue(folder);
        settings_.setInboxFolderBookmark(bookmark);
        if (enabled) {
            if (auto inbox = inboxController()) inbox->takeOver();
        }
    } catch (const std::exception& error) {
        logError(std::string("Inbox folder change failed: ") + error.what());
        showAlert("Orvane could not change the screenshot settings.");
        // A failed restore keeps the old folder: the system still saves there.
        if (!restored) return;
    }
    watchedLocations_.clear();
    refreshCaptureSources();
}

std::filesystem::path AppController::capturesFolder() const {
    if (services_.inboxFolder)
        if (auto chosen = services_.inboxFolder->value()) return *chosen;
    return services_.directories.captures();
}

void AppController::restartCaptureSources() {
    // An unchanged list of folders would otherwise keep the running sources.
    watchedLocations_.clear();
    refreshCaptureSources();
}

void AppController::showAlert(const std::string& message) const {
    if (services_.showAlert) services_.showAlert(message);
}

} // namespace orvane
