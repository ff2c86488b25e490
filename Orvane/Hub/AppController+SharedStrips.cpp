// Shared strips kept in step: the passes and when they run, the ends of shares, and the tooltips
// of captures other people hung. A pass runs whole on the cloud worker (SharedStripPass); what the
// user sees changes here, on the main thread.
#include "Orvane/Hub/AppController.h"

#include "Orvane/Cloud/CloudIdentity.h"
#include "Orvane/Hub/HubText.h"
#include "Orvane/Hub/PremiumState.h"
#include "Orvane/Layers/NonModalAlert.h"
#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Shared/SharedStripPass.h"
#include "Orvane/Shared/SharedStripsFeature.h"
#include "OrvaneCore/Shared/SharedStripKey.h"
#include "OrvaneSystem/Imaging/MetadataScrubber.h"
#include "cloud/Shared/SharedStripsCloud.h"

#include <QMetaObject>
#include <QPointer>

namespace orvane {

namespace fs = std::filesystem;

namespace {

fs::path ledgerFile(const OrvaneDirectories& directories) { return directories.support / "shared-strips.json"; }

} // namespace

// The account is asked for its database once, and both the flag and the service are built from
// that one answer. A cloud folder chosen later therefore does not reach the feature installed
// here.
void AppController::installSharedStrips() {
    // The cloud as it is now, for the life of the run: the service is made of it once.
    auto database = cloudAccount().database();
    const CloudAccount fixed([database] { return database; });
    QPointer<AppController> self(this);
    SharedStripsFeature::Context context;
    context.start = [self] {
        if (self) self->startSharedStrips();
    };
    context.stripUpdated = [self](const StripUpdate& update) {
        if (self) self->noteSharedStripUpdate(update);
    };
    premium_->install(PremiumState::Slot::shared,
                      std::make_unique<SharedStripsFeature>(std::move(context), database != nullptr,
                                                            SharedStripsFeature::loadDeviceID(settings_.defaults()),
                                                            [fixed] { return SharedStripsCloud::service(fixed); }));
}

SharedStripsFeature* AppController::sharedStrips() const {
    return dynamic_cast<SharedStripsFeature*>(premium_->feature(PremiumState::Slot::shared));
}

// Clears leftovers first, then loads the ledgers on the cloud worker and only afterwards refreshes
// on the main thread. The order matters: the refresh counts ledgers to decide whether any share is
// in play, and before loading there would be none to count.
void AppController::startSharedStrips() {
    // Shared captures opened in clear by an earlier run that could not clean up go at every start,
    // whether or not this run reaches a share at all.
    pools_->start(WorkPools::Kind::cloud, [opened = CloudKeyring(CloudIdentity::keysFolder(services_.directories.support)).openedFolder()] {
        FolderCloudDatabase::clearEarlierRuns(opened);
    });
    SharedStripsFeature* feature = sharedStrips();
    if (!feature || !feature->isAvailable) return;
    QPointer<AppController> self(this);
    pools_->start(WorkPools::Kind::cloud, [self, feature, file = ledgerFile(services_.directories)] {
        SharedStripPass::loadLedgers(*feature, file);
        QMetaObject::invokeMethod(
            self.data(), [self] { if (self) self->refreshSharedStrips(); }, Qt::QueuedConnection);
    });
}

bool AppController::isSharedStrip(const StripID& id) const {
    const auto found = std::find_if(strips_.begin(), strips_.end(), [&](const Strip& s) { return s.id == id; });
    return found != strips_.end() && found->shareID;
}

// A ledger counts even when no strip carries a share any more, so passes go on until the ledger is
// gone too.
bool AppController::sharedStripsInPlay() const {
    const SharedStripsFeature* feature = sharedStrips();
    return (feature && feature->hasLedgers()) ||
           std::any_of(strips_.begin(), strips_.end(), [](const Strip& s) { return s.shareID.has_value(); });
}

// Turns a change on a strip into a pass soon after, or into nothing. A capture hung on a shared
// strip asks for one after 0.5, one taken down or replaced there after 3. The latest request
// decides: a replacement right after a hanging swaps the waiting 0.5 for a 3.
void AppController::noteSharedStripUpdate(const StripUpdate& update) {
    SharedStripsFeature* feature = sharedStrips();
    if (!feature || !feature->isAvailable || !sharedStripsInPlay()) return;
    const bool shared = isSharedStrip(update.stripID);
    const StripChange& change = update.change;
    if (const auto* lit = change.as<StripChange::Lit>()) {
        const auto lantern = std::find_if(update.lanterns.begin(), update.lanterns.end(),
                                          [&](const Lantern& l) { return l.id == lit->id; });
        if (lantern == update.lanterns.end()) return;
        // A capture the pass itself is hanging would otherwise be posted straight back.
        if (feature->takeIncoming(lantern->fileURL)) return;
        if (shared) scheduleSharedSync(0.5);
    } else if (const auto* out = change.as<StripChange::Extinguished>()) {
        // A capture moved away counts even when it left a plain strip; one that left a plain strip
        // for another reason does not.
        if (shared || out->reason == ExtinguishReason::moved) scheduleSharedSync(3);
    } else if (change.is<StripChange::Replaced>()) {
        if (shared) scheduleSharedSync(3);
    } else if (change.is<StripChange::Reloaded>()) {
        // A reload asks for a pass without checking whether its strip is shared.
        scheduleSharedSync(3);
    }
}

// Matches the timer and the tooltips to whether any share is in play, and can be called at any
// time. The first call with a share in play starts the timer and a pass at once; later ones change
// nothing until the last share is gone and the timer is dropped.
void AppController::refreshSharedStrips() {
    SharedStripsFeature* feature = sharedStrips();
    if (!feature) return;
    if (!feature->isAvailable || !sharedStripsInPlay()) {
        setSharedTooltips(false);
        feature->timer.reset();
        return;
    }
    setSharedTooltips(true);
    // Every finished pass comes back through here. Without this return each would start the next,
    // and passes would run without pause.
    if (feature->timer) return;
    QPointer<AppController> self(this);
    feature->timer = timers().every(60, 10, [self] {
        if (self) self->syncSharedStrips();
    });
    syncSharedStrips();
}

void AppController::scheduleSharedSync(double after) {
    SharedStripsFeature* feature = sharedStrips();
    if (!feature) return;
    QPointer<AppController> self(this);
    // A new request replaces the one waiting: a burst gives one pass, `after` past its last request.
    feature->pendingSync = timers().after(after, [self] {
        if (self) self->syncSharedStrips();
    });
}

// Collects on the main thread all that a pass needs, then runs it on the cloud worker with its own
// copy of the strips. One pass runs at a time: the flag set here stays up until finishSharedSync
// takes it down, so each way out of a started pass must lead there.
void AppController::syncSharedStrips() {
    SharedStripsFeature* feature = sharedStrips();
    if (!feature || !feature->isAvailable) return;
    if (feature->isSyncing) {
        // However many requests arrive during a pass, they leave one flag and so lead to one
        // further pass.
        feature->needsAnotherSync = true;
        return;
    }
    feature->isSyncing = true;
    QPointer<AppController> self(this);
    SharedStripPass::Context context;
    context.feature = feature;
    context.service = feature->service();
    context.store = services_.store;
    context.loadStrips = services_.loadStrips;
    context.downloadFolder = services_.directories.shared();
    context.ledgerFile = ledgerFile(services_.directories);
    context.capacity = stripCapacity();
    context.logError = services_.logError;
    // Whatever leaves for the people of a strip leaves as every other way out lets it.
    context.outgoingFile = [scrubs = settings_.scrubMetadata(), caches = services_.directories.caches](const Lantern& lantern) {
        const bool needs = scrubs && lantern.kind == LanternKind::image && MetadataScrubber::needsScrubbing(lantern.fileURL);
        return outgoingFile(lantern.fileURL, needs, caches);
    };
    // The pass calls this from its worker, while ending a share changes strips, cards and alerts;
    // the call is therefore queued to the main thread, with the strip copied.
    context.endShareLocally = [self](const Strip& strip, bool wasOwner, bool announce) {
        QMetaObject::invokeMethod(
            self.data(), [self, strip, wasOwner, announce] { if (self) self->endShareLocally(strip, wasOwner, announce); },
            Qt::QueuedConnection);
    };
    context.reportNoAccount = [self] {
        QMetaObject::invokeMethod(self.data(), [self] { if (self) self->reportNoICloudAccount(); }, Qt::QueuedConnection);
    };
    pools_->start(WorkPools::Kind::cloud, [self, context = std::move(context), strips = strips_] {
        const bool changed = SharedStripPass(context).run(strips);
        QMetaObject::invokeMethod(
            self.data(), [self, changed] { if (self) self->finishSharedSync(changed); }, Qt::QueuedConnection);
    });
}

// The closing half of syncSharedStrips, on the main thread. Strip choices and the analysis of new
// captures are renewed only when the pass changed something.
void AppController::finishSharedSync(bool changed) {
    SharedStripsFeature* feature = sharedStrips();
    if (changed) {
        refreshStripChoices();
        analyzeNewLanterns();
    }
    // Lowered before the refresh, which may start a pass of its own when no timer is running; with
    // the flag still up that pass would only be noted as wanted.
    feature->isSyncing = false;
    refreshSharedStrips();
    // The exchange reads and clears the request together, so it is answered once.
    if (std::exchange(feature->needsAnotherSync, false)) scheduleSharedSync(1);
}

// Writing goes to the same kind of worker as loading and the passes, which keeps the file work off
// the main thread.
void AppController::saveSharedLedgers() {
    SharedStripsFeature* feature = sharedStrips();
    if (!feature) return;
    pools_->start(WorkPools::Kind::cloud,
                  [feature, file = ledgerFile(services_.directories)] { SharedStripPass::saveLedgers(*feature, file); });
}

// Ends a share on this device. An owner keeps the strip and its captures, and only the share mark
// goes; for anyone else the captures move to the basket and the strip is deleted. Both ways end by
// saving the ledgers without this one and refreshing, which stops the timer and the tooltips if
// this was the last share.
void AppController::endShareLocally(const Strip& strip, bool wasOwner, bool announce) {
    SharedStripsFeature* feature = sharedStrips();
    if (!feature) return;
    feature->removeLedger(strip.id.rawValue);
    feature->removeParticipants(strip.id);
    if (wasOwner) {
        // The strip came in as a constant, so a copy loses the share mark and is saved; reloading
        // then brings the hub's own list in line, which the refresh below reads.
        Strip plain = strip;
        plain.shareID.reset();
        saveStrip(plain);
        reloadStrips();
        refreshStripChoices();
    } else {
        try {
            std::vector<LanternID> ids;
            // Captures are looked up by the strip's id, so they go to the basket before the strip
            // itself is deleted.
            for (const Lantern& lantern : services_.store->lanterns(strip.id)) ids.push_back(lantern.id);
            services_.store->takeDown(ids, RemovalDisposition::basket, false);
        } catch (const std::exception&) {
        }
        deleteStrip(strip);
        configureStripTabs();
        if (announce)
            NonModalAlert::show(hubText("“%1” is no longer shared with you").arg(QString::fromStdString(strip.name)).toStdString(),
                                hubText("Its captures are in the basket. No file was deleted.").toStdString(),
                                NonModalAlert::Style::informational, nullptr, {{hubText("OK").toStdString(), {}}});
    }
    saveSharedLedgers();
    refreshSharedStrips();
}

void AppController::reportNoICloudAccount() {
    SharedStripsFeature* feature = sharedStrips();
    // The exchange returns the former value: the first call finds false and shows the alert, later
    // ones find true and stay quiet. Each pass may report the missing account, so without this the
    // alert would return with the timer.
    if (!feature || std::exchange(feature->reportedNoAccount, true)) return;
    showAlert(hubText("Shared strips need a cloud folder. Choose one under Settings › General › Cloud folder and let a sync service share it to keep them in step.").toStdString());
}

void AppController::setSharedTooltips(bool on) {
    SharedStripsFeature* feature = sharedStrips();
    // Refreshes come after every pass, so an unchanged state leaves the surface alone.
    if (!feature || feature->tooltips == on) return;
    feature->tooltips = on;
    if (!on) return services_.surface->setToolTips({});
    QPointer<AppController> self(this);
    services_.surface->setToolTips([self](const LanternID& id) {
        return self ? self->sharedTooltip(id) : std::nullopt;
    });
}

std::optional<std::string> AppController::sharedTooltip(const LanternID& id) const {
    const auto found = lantern(id);
    // No tooltip for a capture that is gone or that carries no sharer. A sharer with an empty name
    // still gets the general wording, so the two cases must stay apart.
    if (!found || !found->sharedBy) return std::nullopt;
    if (found->sharedBy->empty()) return hubText("From someone on this strip").toStdString();
    return hubText("From %1").arg(QString::fromStdString(*found->sharedBy)).toStdString();
}

} // namespace orvane
