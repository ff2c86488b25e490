// The wipe: everything unpinned leaves the screen at once, an Undo is offered for five seconds,
// and only then are the lanterns, their thumbnails and the copied texts removed for good.
#include "Orvane/Hub/AppController.h"
#include "Orvane/App/WindowRegistry.h"
#include "Orvane/Basket/BasketPanelController.h"

#include "Orvane/Floating/FloatingLanterns.h"
#include "Orvane/Hub/PrivacyState.h"
#include "Orvane/Privacy/WipeHUD.h"
#include "Orvane/Settings/AppSettings.h"
#include "OrvaneCore/Clipboard/ClipTextStore.h"
#include "OrvaneSystem/Desktop/MotionPreferences.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>

#include <exception>

namespace orvane {

bool AppController::hasPendingWipe() const { return privacy_->pendingWipe.has_value(); }

void AppController::wipe() {
    PrivacyState& p = *privacy_;
    // Set before anything else runs: a second request while one is pending is ignored, so no
    // earlier timer can commit while a later wipe waits for its undo.
    if (p.pendingWipe) return;
    std::vector<Lantern> candidates;
    try {
        candidates = services_.store->privateLanterns();
    } catch (const std::exception& error) {
        logError(std::string("Wipe not started: ") + error.what());
        return;
    }
    p.pendingWipe.emplace();
    for (const auto& lantern : candidates) p.pendingWipe->insert(lantern.id);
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
    if (p.wipeTimer) p.wipeTimer->stop();
    dismissWipeHUD();
    std::unordered_set<LanternID> ids = std::move(*p.pendingWipe);
    // A wiped capture must not stay floating over the screen.
    for (const LanternID& id : ids) floating_->close(id, false);
    try {
        std::vector<Lantern> going;
        for (const auto& lantern : services_.store->privateLanterns())
            if (ids.contains(lantern.id)) going.push_back(lantern);
        discardThumbnails(going);
        services_.store->discardPrivate(ids);
        keepWipedOut(std::move(ids));
    } catch (const std::exception& error) {
        logError(std::string("Wipe incomplete: ") + error.what());
    }
    removeAllCopiedTexts();
    p.pendingWipe.reset();
    reloadLanterns();
    QPointer<AppController> self(this);
    QMetaObject::invokeMethod(this, [self] { if (self) self->forgetLanternData(); }, Qt::QueuedConnection);
    if (done) done();
}

// The hub's lists are the last store update it applied, made before the removal: without this, the
// wiped lanterns would come back on the strip until the store's update of the removal arrives.
void AppController::keepWipedOut(std::unordered_set<LanternID> ids) {
    collectUpdates();
    PrivacyState& p = *privacy_;
    p.wiped = std::move(ids);
    p.wipedUntil = appliedUpdates_ + (applying_ ? 1 : 0) + pendingUpdates_.size();
    dropWiped();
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
    for (const auto& lantern : lanterns) {
        files.push_back(lantern.fileURL);
        thumbnails_.erase(lantern.id);
        privacy_->veils.erase(lantern.id);
    }
    if (services_.discardThumbnails && !files.empty()) services_.discardThumbnails(files);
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
