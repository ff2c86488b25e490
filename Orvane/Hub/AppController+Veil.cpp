// The wiring of the screen watch the veil follows, and the veil pictures of the strip's and the
// basket's lanterns.
#include "Orvane/Hub/AppController.h"

#include "Orvane/Hub/PrivacyState.h"
#include "Orvane/Privacy/PrivacyLock.h"
#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Veil/VeilWatch.h"
#include "OrvaneSystem/Imaging/VeilRenderer.h"

#include <QMetaObject>

#include <algorithm>
#include <exception>

namespace orvane {

void AppController::installVeilWatch() {
    VeilWatch::Context context;
    context.detector = services_.watchDetector;
    context.stripShown = [this] { return services_.surface->isShown(); };
    context.follows = [this] { return privacyLock_->screen().veilsWhenWatched; };
    context.watched = [this] { return privacyLock_->screen().watched; };
    context.setWatched = [this](bool watched) { privacyLock_->setWatched(watched); };
    veilWatch_ = std::make_unique<VeilWatch>(std::move(context));
}

void AppController::storeVeils(const std::vector<Lantern>& lanterns) {
    std::vector<LanternID> ids;
    ids.reserve(lanterns.size());
    for (const auto& lantern : lanterns)
        ids.push_back(lantern.id);
    storeVeils(ids);
}

void AppController::storeVeils(const std::vector<LanternID>& ids) {
    std::vector<std::pair<LanternID, QImage>> pending;
    for (const auto& id : ids) {
        if (privacy_->veils.contains(id)) continue;
        const auto thumbnail = thumbnails_.find(id);
        if (thumbnail == thumbnails_.end()) continue;
        pending.emplace_back(id, thumbnail->second.image);
    }
    if (pending.empty()) return;
    QPointer<AppController> self(this);
    pools_->start(WorkPools::Kind::veils, [self, pending = std::move(pending)] {
        std::vector<std::pair<LanternID, QImage>> rendered;
        for (const auto& [id, image] : pending)
            if (auto veil = VeilRenderer::render(image)) rendered.emplace_back(id, std::move(*veil));
        QMetaObject::invokeMethod(
            self.data(),
            [self, rendered = std::move(rendered)] {
                if (self) self->keepVeils(rendered);
            },
            Qt::QueuedConnection);
    });
}

void AppController::keepVeils(const std::vector<std::pair<LanternID, QImage>>& rendered) {
    // A veil comes from a worker: a picture let go meanwhile (a basket card out of reach) keeps
    // none, or a full strip would leave a veil behind with every capture.
    for (const auto& [id, veil] : rendered)
        if (thumbnails_.contains(id)) privacy_->veils.insert_or_assign(id, veil);
    if (privacy_->veils.size() > veilLimit) {
        std::unordered_set<LanternID> live;
        for (const auto& lantern : lanterns_)
            live.insert(lantern.id);
        for (const auto& [id, place] : basketPlaces_)
            live.insert(id);
        // The kept veils looked up one by one in the store's index, not a copy of the whole river.
        for (const auto& [id, veil] : privacy_->veils) {
            if (live.contains(id)) continue;
            try {
                if (services_.store->lantern(id)) live.insert(id);
            } catch (const std::exception&) {
            }
        }
        pruneVeils(live);
    }
    // Cards drawn before their veil was ready show it now.
    const auto waitedForVeil = [&](const Lantern& l) {
        return privacyLock_->veilLevel(l) != VeilLevel::clear &&
               std::ranges::any_of(rendered, [&](const auto& entry) { return entry.first == l.id; });
    };
    if (std::ranges::any_of(lanterns_, waitedForVeil)) reloadLanterns();
    // The basket's by their place: it may hold thousands, the veils rendered are a few.
    if (std::ranges::any_of(rendered, [&](const auto& entry) {
            const Lantern* lantern = basketLantern(entry.first);
            return lantern && privacyLock_->veilLevel(*lantern) != VeilLevel::clear;
        }))
        updateBasketPanel();
    emit veilsStored();
}

void AppController::pruneVeils(const std::unordered_set<LanternID>& keep) {
    std::erase_if(privacy_->veils, [&](const auto& entry) { return !keep.contains(entry.first); });
}

} // namespace orvane
