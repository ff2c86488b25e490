// The paste queue's wiring: the feature, the maker of its payloads, and what they may reach of the hub.
#include "Orvane/Hub/AppController.h"

#include "Orvane/Hub/PremiumState.h"
#include "Orvane/Hub/PrivacyState.h"
#include "Orvane/PasteQueue/PastePayloadMaker.h"
#include "Orvane/PasteQueue/PasteQueueFeature.h"
#include "Orvane/Privacy/PrivacyLock.h"
#include "Orvane/Veil/VeilPictures.h"
#include "OrvaneSystem/Log/AppLog.h"

#include <QPointer>

namespace orvane {

// Sets up the paste queue: a payload maker turns queued items into pasteable content, and the
// feature runs the queue on top of it. Both reach the hub through callbacks, which read lanterns,
// veils and titles at the time they are called. Items pass a withheld test against the privacy
// state, and a lock also stops the running queue. The finished feature is kept in premium_, where
// pasteQueue finds it again.
void AppController::installPasteQueue() {
    QPointer<AppController> self(this);
    PastePayloadMaker::Context made;
    made.lantern = [this](const LanternID& id) { return lantern(id); };
    made.veilLevel = [this](const Lantern& lantern) { return privacyLock_->veilLevel(lantern); };
    made.veilPicture = [this](const LanternID& id) -> std::optional<QImage> {
        const QImage* veil = veilPictures_->veil(id);
        // Copies the picture out, so the maker does not hold a pointer into the veil cache.
        return veil ? std::optional(*veil) : std::nullopt;
    };
    made.stripPicture = [this](const LanternID& id) -> std::optional<QImage> {
        const auto cached = thumbnails_.find(id);
        return cached == thumbnails_.end() ? std::nullopt : std::optional(cached->second.image);
    };
    made.title = [this](const LanternID& id) {
        const auto summary = summaries().find(id);
        // Without a summary the title is an empty string, not a failure.
        return summary == summaries().end() ? std::string() : summary->second.title;
    };
    made.needsScrub = [this](const Lantern& lantern) { return needsScrub(lantern); };
    // Captures a copy of the caches folder and not the controller, so scrubbing a file does not
    // depend on the hub.
    made.outgoingFile = [caches = services_.directories.caches](const std::filesystem::path& file, bool scrubs) {
        return outgoingFile(file, scrubs, caches);
    };
    made.thumbnail = services_.thumbnail;
    made.runOffMain = [this](std::function<void()> job) {
        pools_->start(WorkPools::Kind::largePictures, std::move(job));
    };
    made.tellNotScrubbed = [self](const Lantern& lantern) {
        if (self) self->tellNotScrubbed(lantern);
    };
    auto maker = std::make_shared<const PastePayloadMaker>(std::move(made));

    PasteQueueFeature::Context context;
    // The lambda shares ownership of the maker, which therefore lives as long as the feature keeps
    // this callback.
    context.payload = [maker](const PasteQueueItem& item, std::function<void(std::optional<PastePayload>)> done) {
        maker->make(item, std::move(done));
    };
    // Locked, every capture and copied text is sealed: nothing of it leaves, whatever was queued before.
    context.withheld = [self](const PasteQueueItem& item) {
        const LanternID* id = item.lanternID();
        if (!self) return false;
        // An item without a lantern id is copied text, withheld exactly while the lock is on.
        if (!id) return self->privacyLock_->isLocked();
        const auto known = self->lantern(*id);
        // A lantern that can no longer be found is withheld like a sealed one, since its veil
        // cannot be judged.
        return !known || self->privacyLock_->veilLevel(*known) == VeilLevel::sealed;
    };
    context.showAlert = [self](const std::string& message) {
        if (self) self->showAlert(message);
    };
    context.logInfo = [](const std::string& message) { orvane::logInfo(message); };
    auto feature = std::make_unique<PasteQueueFeature>(std::move(context));
    premium_->install(PremiumState::Slot::pasteQueue, std::move(feature));
    // The signal also comes for other privacy changes, so the lock is tested first. The queue is
    // looked up again each time and may be missing.
    connect(this, &AppController::privacyChanged, this, [this] {
        if (privacyLock_->isLocked())
            if (PasteQueueFeature* queue = pasteQueue()) queue->stop(PasteQueueStop::stopped);
    });
}

PasteQueueFeature* AppController::pasteQueue() const {
    // The slot holds a general feature type; the cast gives null when it is empty or holds
    // something else, so callers must test the result.
    return dynamic_cast<PasteQueueFeature*>(premium_->feature(PremiumState::Slot::pasteQueue));
}

} // namespace orvane
