// The global hot keys, the put-back key that is the hub's only while the pointer rests on the
// strip, and what follows when lanterns come back onto the strip.
#include "Orvane/Hub/AppController.h"

#include "Orvane/Clipboard/ClipboardFeature.h"
#include "Orvane/Privacy/PrivacyLock.h"
#include "Orvane/QuickPaste/QuickPasteFeature.h"
#include "Orvane/Settings/AppSettings.h"
#include "OrvaneCore/Strip/ClusterPolicy.h"

#include <QPointer>

namespace orvane {

namespace {

// ⌃⌥] and the desktop's undo key, Ctrl+Z, which no setting changes.
constexpr KeyCombo nextStripCombo = KeyCombo::nextStrip;
constexpr KeyCombo putBackCombo{6, KeyCombo::control};

} // namespace

void AppController::ignite(const std::vector<LanternID>& ids) {
    auto& surface = *services_.surface;
    if (!surface.isShown()) {
        reveal_.handle(RevealInput::lanternLit(), uptime());
        updateStripPresence(false);
    }
    reloadLanterns();
    if (ids.empty()) return;
    for (const auto& id : ids) surface.igniteLantern(id, true);
    surface.scrollToLantern(ids.front());
}

std::vector<std::vector<LanternID>> AppController::stripClusters() const {
    if (!settings_.clustersEnabled() || services_.surface->mode() != StripMode::images || stripOverlay_->isSearching())
        return {};
    return ClusterPolicy::clusters(lanterns_, experience_.apart);
}

void AppController::putBack() {
    try {
        const auto brought = services_.store->putBack(stripCapacity());
        if (brought.empty() && services_.beep) services_.beep();
    } catch (const std::exception&) {
        showAlert("The image could not be put back.");
    }
    try {
        canPutBack_ = services_.store->canPutBack();
    } catch (const std::exception&) {
    }
}

void AppController::removeAllFromStrip() {
    if (!ownerLets(GuardedAction::removeAllFromStrip, {}, [this] { removeAllFromStrip(); })) return;
    try {
        services_.store->clearStrip();
    } catch (const std::exception&) {
        // What could not go out stays on the strip; the store's update shows the rest.
    }
}

void AppController::updatePutBackHotKey(CursorZone zone) {
    const bool want = zone == CursorZone::strip && services_.surface->isShown() && canPutBack_ &&
                      services_.surface->mode() == StripMode::images;
    if (want == holdsPutBackKey_ || !services_.registerHotKey) return;
    holdsPutBackKey_ = want;
    if (!want) {
        services_.unregisterHotKey(putBackKey);
        return;
    }
    QPointer<AppController> self(this);
    // Run after the key event: the put back awaits the store and redraws the strip.
    services_.registerHotKey(putBackCombo, putBackKey, [self] {
        QMetaObject::invokeMethod(self.data(), [self] { if (self) self->putBack(); }, Qt::QueuedConnection);
    });
}

void AppController::releaseHotKey(std::uint32_t id) {
    if (services_.unregisterHotKey) services_.unregisterHotKey(id);
}

void AppController::registerHotKeys() {
    if (!services_.registerHotKey) return;
    QPointer<AppController> self(this);
    // Each action does nothing once the hub is gone.
    auto action = [self](void (*run)(AppController&)) {
        return [self, run] { if (self) run(*self); };
    };
    // Quick paste and the privacy keys run after the key event, once the grab has let go.
    auto later = [self](void (*run)(AppController&)) {
        return [self, run] {
            QMetaObject::invokeMethod(self.data(), [self, run] { if (self) run(*self); }, Qt::QueuedConnection);
        };
    };
    bool refused = false;
    auto put = [&](const std::optional<KeyCombo>& combo, HotKeyID id, std::function<void()> run, bool reported) {
        const bool taken = services_.registerHotKey(combo, id, std::move(run));
        if (!taken && reported) refused = true;
    };
    put(settings_.toggleShortcut(), toggleKey, action([](AppController& hub) { hub.toggleStrip(); }), true);
    put(settings_.clipboardShortcut(), clipboardKey, action([](AppController& hub) {
            if (!hub.clipboardFeature().offersTextTab()) return;
            hub.setStripMode(StripMode::clipboard);
            hub.beginSearch(std::nullopt);
        }), true);
    put(strips_.empty() ? std::nullopt : std::optional(nextStripCombo), nextStripKey,
        action([](AppController& hub) { hub.switchToNextStrip(); }), false);
    put(settings_.searchShortcut(), searchKey, action([](AppController& hub) {
            if (hub.isStripShown() && hub.stripOverlay().isSearching())
                hub.endSearch();
            else
                hub.beginSearch(std::nullopt);
        }), true);
    put(settings_.quickPasteShortcut(), quickPasteKey, later([](AppController& hub) { hub.quickPaste().show(); }), true);
    put(settings_.veilShortcut(), veilKey, later([](AppController& hub) { hub.privacyLock().toggleVeil(); }), true);
    put(settings_.wipeShortcut(), wipeKey, later([](AppController& hub) { hub.askToWipe(); }), false);
    if (refused && services_.logNotice) services_.logNotice("A shortcut is taken by another app");
}

} // namespace orvane
