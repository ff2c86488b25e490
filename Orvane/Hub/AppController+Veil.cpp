// The wiring of the screen watch the veil follows, and the veil pictures of the strip's and the
// basket's lanterns.
#include "Orvane/Hub/AppController.h"

#include "Orvane/Hub/PrivacyState.h"
#include "Orvane/Privacy/PrivacyLock.h"
#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Veil/VeilPictures.h"
#include "Orvane/Veil/VeilWatch.h"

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

void AppController::installVeilPictures() {
    VeilPictures::Context context;
    context.thumbnail = [this](const LanternID& id) -> const QImage* {
        const auto thumbnail = thumbnails_.find(id);
        return thumbnail == thumbnails_.end() ? nullptr : &thumbnail->second.image;
    };
    context.onVeilsWorker = [this](std::function<void()> job) { pools_->start(WorkPools::Kind::veils, std::move(job)); };
    context.live = [this](const std::vector<LanternID>& kept) {
        std::unordered_set<LanternID> live;
        for (const auto& lantern : lanterns_)
            live.insert(lantern.id);
        for (const auto& [id, place] : basketPlaces_)
            live.insert(id);
        // The kept veils looked up one by one in the store's index, not a copy of the whole river.
        for (const LanternID& id : kept) {
            if (live.contains(id)) continue;
            try {
                if (services_.store->lantern(id)) live.insert(id);
            } catch (const std::exception&) {
            }
        }
        return live;
    };
    context.stored = [this](const std::vector<LanternID>& rendered) {
        // Cards drawn before their veil was ready show it now.
        const auto waitedForVeil = [&](const Lantern& l) {
            return privacyLock_->veilLevel(l) != VeilLevel::clear && std::ranges::find(rendered, l.id) != rendered.end();
        };
        if (std::ranges::any_of(lanterns_, waitedForVeil)) reloadLanterns();
        // The basket's by their place: it may hold thousands, the veils rendered are a few.
        if (std::ranges::any_of(rendered, [&](const LanternID& id) {
                const Lantern* lantern = basketLantern(id);
                return lantern && privacyLock_->veilLevel(*lantern) != VeilLevel::clear;
            }))
            updateBasketPanel();
        emit veilsStored();
    };
    veilPictures_ = std::make_unique<VeilPictures>(std::move(context));
}

} // namespace orvane
