// The wipe: everything unpinned leaves the screen at once, an Undo is offered for five seconds,
// and only then are the lanterns, their thumbnails and the copied texts removed for good.
#include "Orvane/Hub/AppController.h"
#include "Orvane/App/WindowRegistry.h"
#include "Orvane/Basket/BasketPanelController.h"

#include "Orvane/Floating/FloatingLanterns.h"
#include "Orvane/Hub/PrivacyState.h"
#include "Orvane/Privacy/WipeHUD.h"
#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Veil/VeilPictures.h"
#include "OrvaneCore/Clipboard/ClipTextStore.h"
#include "OrvaneSystem/Desktop/MotionPreferences.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>

#include <exception>
#include <optional>
#include <utility>

namespace orvane {

bool AppController::hasPendingWipe() const { return privacy_->pendingWipe.has_value(); }

void AppController::wipe() {
    PrivacyState& p = *privacy_;
    // Set before anything else runs: a second request while one is pending is ignored, so no
    // earlier timer can commit while a later wipe waits for its undo.
    if (p.pendingWipe) return;
    std::vector<LanternID> candidates;
    try {
        candidates = services_.store->privateIDs();
    } catch (const std::exception& error) {
        logError(std::string("Wipe not started: ") + error.what());
        return;
    }
    p.pendingWipe.emplace(candidates.begin(), candidates.end());
    if (reveal_.isVisible()) {
        reveal_.handle(RevealInput::toggle(), uptime());
        updateStripPresence(false);
    }
    reloadLanterns();
    if (BasketPanelController* basket = windows_->basket()) basket->hide();
    showWipeHUD();
    if (!p.wipeTimer) {
        p.wipeTimer = new QTimer(this);
        p.wipeTimer->setSingleShot(true);
        connect(p.wipeTimer, &QTimer::timeout, this, [this] { commitWipe(); });
    }
    p.wipeTimer->start(static_cast<int>(undoSeconds * 1000));
}

void AppController::undoWipe() {
    PrivacyState& p = *privacy_;
    // Once committed, the files are already on their way: nothing is left to undo.
    if (p.wipeCommitting) return;
    if (p.wipeTimer) p.wipeTimer->stop();
    p.pendingWipe.reset();
    dismissWipeHUD();
    reloadLanterns();
}

void AppController::commitWipe(std::function<void()> done) {
    PrivacyState& p = *privacy_;
    if (!p.pendingWipe) {
        if (done) done();
        return;
    }
    if (done) p.wipeWaiters.push_back(std::move(done));
    if (p.wipeCommitting) return;
    p.wipeCommitting = true;
    if (p.wipeTimer) p.wipeTimer->stop();
    dismissWipeHUD();
    const std::unordered_set<LanternID>& ids = *p.pendingWipe;
    // A wiped capture must not stay floating over the screen.
    for (const LanternID& id : ids) floating_->close(id, false);
    forgetPictures(ids);
    removeAllCopiedTexts();
    // Thousands of files take seconds to reach the trash: they go on a worker while the lanterns
    // stay pending, out of sight; the capsule says so when it takes a while, and when it is done.
    QPointer<AppController> self(this);
    QTimer::singleShot(wipeProgressDelayMilliseconds, this, [self] {
        if (self && self->privacy_->wipeCommitting) self->showWipeProgress();
    });
    pools_->start(WorkPools::Kind::removals, [self, store = services_.store, discard = services_.discardThumbnails, ids] {
        std::optional<std::string> failure;
        try {
            std::vector<std::filesystem::path> files;
            for (const auto& lantern : store->privateLanterns())
                if (ids.contains(lantern.id)) files.push_back(lantern.fileURL);
            if (discard && !files.empty()) discard(files);
            store->discardPrivate(ids);
        } catch (const std::exception& error) {
            failure = error.what();
        }
        QMetaObject::invokeMethod(
            self.data(), [self, ids, failure] { if (self) self->finishWipe(ids, failure); }, Qt::QueuedConnection);
    });
}

void AppController::finishWipe(std::unordered_set<LanternID> ids, const std::optional<std::string>& failure) {
    PrivacyState& p = *privacy_;
    if (failure) logError("Wipe incomplete: " + *failure);
    keepWipedOut(std::move(ids));
    p.pendingWipe.reset();
    p.wipeCommitting = false;
    reloadLanterns();
    if (p.wipeProgressShown) showWipeDone();
    p.wipeProgressShown = false;
    QPointer<AppController> self(this);
    QMetaObject::invokeMethod(this, [self] { if (self) self->forgetLanternData(); }, Qt::QueuedConnection);
    for (auto& waiter : std::exchange(p.wipeWaiters, {})) waiter();
}

// The hub's lists are the last store update it applied, made before the removal: without this, the
// wiped lanterns would come back on the strip until the store's update of the removal arrives.
void AppController::keepWipedOut(std::unordered_set<LanternID> ids) {
    collectUpdates();
    PrivacyState& p = *privacy_;
    p.wiped = std::move(ids);
    p.wipedUntil = appliedUpdates_ + (applying_ ? 1 : 0) + pendingUpdates_.size();
    const LanternList basketBefore = basket_;
    dropWiped();
    followBasket(basketBefore);
    updateBasketCount();
}

void AppController::leaveOutWiped() {
    PrivacyState& p = *privacy_;
    if (p.wiped.empty()) return;
    if (appliedUpdates_ < p.wipedUntil) dropWiped();
    else p.wiped.clear();
}

void AppController::dropWiped() {
    const auto& gone = privacy_->wiped;
    std::erase_if(lanterns_, [&](const Lantern& lantern) { return gone.contains(lantern.id); });
    std::vector<Lantern> basket;
    for (const auto& lantern : basket_)
        if (!gone.contains(lantern.id)) basket.push_back(lantern);
    if (basket.size() != basket_.size()) basket_ = LanternList(std::move(basket));
}

void AppController::discardThumbnails(const std::vector<Lantern>& lanterns) {
    std::vector<std::filesystem::path> files;
    std::unordered_set<LanternID> ids;
    for (const auto& lantern : lanterns) {
        files.push_back(lantern.fileURL);
        ids.insert(lantern.id);
    }
    forgetPictures(ids);
    if (services_.discardThumbnails && !files.empty()) services_.discardThumbnails(files);
}

void AppController::forgetPictures(const std::unordered_set<LanternID>& ids) {
    for (const LanternID& id : ids) {
        thumbnails_.erase(id);
        veilPictures_->forget(id);
    }
}

void AppController::showWipeHUD() {
    // Only where there are screens: a hub without a display wipes all the same.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    if (!privacy_->wipeHUD) privacy_->wipeHUD = std::make_shared<WipeHUD>();
    QPointer<AppController> self(this);
    privacy_->wipeHUD->show(tr("Wiped"), tr("Undo"), settings_.hideFromScreenSharing(), MotionPreferences::shared().reduceMotion(), [self] {
        if (self) self->undoWipe();
    });
}

void AppController::dismissWipeHUD() {
    if (privacy_->wipeHUD) privacy_->wipeHUD->dismiss(MotionPreferences::shared().reduceMotion());
}

void AppController::showWipeProgress() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    if (!privacy_->wipeHUD) privacy_->wipeHUD = std::make_shared<WipeHUD>();
    privacy_->wipeHUD->show(tr("Wiping…"), {}, settings_.hideFromScreenSharing(), MotionPreferences::shared().reduceMotion(), {});
    privacy_->wipeProgressShown = true;
}

// The capsule that said the wipe was under way says it is done, for a moment.
void AppController::showWipeDone() {
    if (!privacy_->wipeHUD) return;
    const bool instantly = MotionPreferences::shared().reduceMotion();
    privacy_->wipeHUD->show(tr("Wiped"), {}, settings_.hideFromScreenSharing(), instantly, {});
    QPointer<AppController> self(this);
    QTimer::singleShot(wipeDoneMilliseconds, this, [self, instantly] {
        if (self && !self->privacy_->pendingWipe && self->privacy_->wipeHUD) self->privacy_->wipeHUD->dismiss(instantly);
    });
}

// Texts an earlier run kept on disk go too while the history is kept in memory, whichever step fails.
void AppController::removeAllCopiedTexts() {
    if (services_.clips) {
        try {
            services_.clips->removeAll();
        } catch (const std::exception&) {
        }
    }
    if (settings_.clipboardStorage() == ClipboardStorage::memory && services_.deleteStoredClipTexts) {
        try {
            services_.deleteStoredClipTexts();
        } catch (const std::exception&) {
        }
    }
}

} // namespace orvane
