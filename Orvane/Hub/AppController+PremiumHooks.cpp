#include "Orvane/Hub/AppController.h"

#include "Orvane/Hub/MacKeyPress.h"
#include "Orvane/Ask/AskFeature.h"
#include "Orvane/Hub/PremiumState.h"
#include "Orvane/Settings/AppSettings.h"
#include "OrvaneCore/Input/MacKeyCodes.h"

#include <QKeyEvent>
#include <QMenu>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace orvane {

namespace {

using Slot = PremiumState::Slot;

// The keys of the feature hook, as Mac key codes (ANSI positions).
constexpr std::uint32_t keyV = 9, keyT = 17;

// Any of these held leaves the key to others; Caps Lock and the keypad do not count.
constexpr Qt::KeyboardModifiers heldModifiers =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::GroupSwitchModifier;

} // namespace

void AppController::startFeatures() {
    auto start = [](Feature* feature) {
        if (feature) feature->start();
    };
    start(premium_->feature(Slot::river));
    // The sentence embedder is only worth its start-up while captures are read.
    if (settings_.textRecognitionEnabled()) {
        start(premium_->feature(Slot::ask));
        if (AskFeature* ask = askFeature()) ask->prepareEmbedder();
    }
    start(premium_->feature(Slot::rules));
    start(premium_->feature(Slot::shared));
    startExpiry();
}

void AppController::updateFeatures(const StripUpdate& update) {
    Feature* river = premium_->feature(Slot::river);
    if (river && update.change.is<StripChange::RiverChanged>()) river->stripUpdated(update);
    if (Feature* shared = premium_->feature(Slot::shared)) shared->stripUpdated(update);
    // A new, changed, pinned or removed lantern may move the next expiry.
    scheduleExpiryTimer();
}

void AppController::startExpiry() {
    putOutExpired();
    scheduleExpiryTimer();
}

void AppController::putOutExpired() {
    try {
        services_.store->expireDue(services_.clock->now());
    } catch (const std::exception&) {
        // The next store update or timer tries again; the store publishes what it put out.
    }
}

void AppController::scheduleExpiryTimer() {
    std::optional<Date> next;
    try {
        next = services_.store->nextExpiry();
    } catch (const std::exception&) {
    }
    premium_->setExpiryTimer(nullptr);
    if (!next) return;
    // Never in the past: a date already gone fires a second from now.
    const double seconds = std::max(next->secondsSince(services_.clock->now()), 1.0);
    auto timer = std::make_unique<QTimer>();
    timer->setSingleShot(true);
    timer->setTimerType(Qt::VeryCoarseTimer);
    // Queued, so the timer is not replaced while it is still delivering its own timeout.
    connect(timer.get(), &QTimer::timeout, this, &AppController::expiryTimerFired, Qt::QueuedConnection);
    timer->start(static_cast<int>(std::min(std::ceil(seconds * 1000), double(std::numeric_limits<int>::max()))));
    premium_->setExpiryTimer(std::move(timer));
}

void AppController::expiryTimerFired() {
    putOutExpired();
    scheduleExpiryTimer();
}

std::optional<Date> AppController::riverCutoff() const {
    const std::int64_t days = settings_.riverDays();
    if (days <= 0) return std::nullopt;
    return services_.clock->now().adding(-static_cast<double>(days) * 86400);
}

void AppController::trimRiver() {
    const auto cutoff = riverCutoff();
    if (!cutoff || !riverIn_) return;
    // A year of river is walked under the store's lock, which the river's own list holds while it
    // is read on the river's worker: the main thread waited 100 to 230 ms for it at a start with
    // 100,000 captures. The trim runs on that worker, after the list.
    pools_->start(WorkPools::Kind::riverList, [store = services_.store, cutoff = *cutoff] {
        try {
            // The store publishes the river's change, which reaches the river through the update hook.
            store->purgeRiver(cutoff);
        } catch (const std::exception&) {
            // The next purge pass tries again.
        }
    });
}

bool AppController::handleFeatureKey(const QKeyEvent& event, const std::optional<LanternID>& target) {
    if (event.modifiers() & heldModifiers) return false;
    const auto code = macKeyCodeForKeysym(event.nativeVirtualKey());
    if (!code) return false;
    switch (*code) {
    case keyV: {
        // Held V records a note for the target until it is let go; its repeats start nothing.
        Feature* voice = premium_->feature(Slot::voice);
        if (!voice) return false;
        if (!target || event.isAutoRepeat()) return event.isAutoRepeat();
        return voice->handleKey(event, target);
    }
    case macEscapeKey: {
        Feature* queue = premium_->feature(Slot::pasteQueue);
        return queue && queue->handleKey(event, target);
    }
    case keyT: {
        Feature* translate = premium_->feature(Slot::translate);
        return translate && target && lantern(*target) && translate->handleKey(event, target);
    }
    default:
        return false;
    }
}

void AppController::addFeatureMenuItems(QMenu& menu, const Lantern& lantern, const std::vector<Lantern>& chosen) {
    const auto before = menu.actions().size();
    for (Slot slot : {Slot::actions, Slot::data, Slot::translate, Slot::context, Slot::voice, Slot::brand,
                      Slot::bugReport, Slot::pasteQueue})
        if (Feature* feature = premium_->feature(slot)) feature->addMenuItems(menu, lantern, chosen);
    if (menu.actions().size() > before) menu.addSeparator();
}

QList<QAction*> AppController::featureStatusItems(QObject* parent) {
    QList<QAction*> items;
    for (Slot slot : {Slot::river, Slot::watch, Slot::pasteQueue})
        if (Feature* feature = premium_->feature(slot))
            if (QAction* item = feature->statusItem(parent)) items.append(item);
    return items;
}

std::optional<Lantern> AppController::lantern(const LanternID& id) const {
    const auto has = [&](const Lantern& lantern) { return lantern.id == id; };
    if (const auto found = std::find_if(lanterns_.begin(), lanterns_.end(), has); found != lanterns_.end()) return *found;
    if (const Lantern* found = basketLantern(id)) return *found;
    // By the store's index: a copy of the river to look for one on it held the main thread for a
    // year of captures at every miss.
    try {
        return services_.store->lantern(id);
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

} // namespace orvane
