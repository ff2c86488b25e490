#include "Orvane/Hub/AppController.h"

#include "Orvane/Hub/PremiumState.h"
#include "Orvane/Hub/PrivacyState.h"
#include "Orvane/PasteQueue/PasteQueueFeature.h"
#include "Orvane/Privacy/PrivacyLock.h"
#include "Orvane/Veil/VeilPictures.h"
#include "OrvaneSystem/Log/AppLog.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>

namespace orvane {

namespace {

constexpr int previewPixels = 120;

} // namespace

void AppController::installPasteQueue() {
    QPointer<AppController> self(this);
    PasteQueueFeature::Context context;
    context.payload = [self](const PasteQueueItem& item, std::function<void(std::optional<PastePayload>)> done) {
        if (self) self->pastePayload(item, std::move(done));
        else done(std::nullopt);
    };
    // Locked, every capture and copied text is sealed: nothing of it leaves, whatever was queued before.
    context.withheld = [self](const PasteQueueItem& item) {
        const LanternID* id = item.lanternID();
        if (!self) return false;
        if (!id) return self->privacyLock_->isLocked();
        const auto known = self->lantern(*id);
        return !known || self->privacyLock_->veilLevel(*known) == VeilLevel::sealed;
    };
    context.showAlert = [self](const std::string& message) {
        if (self) self->showAlert(message);
    };
    context.logInfo = [](const std::string& message) { orvane::logInfo(message); };
    auto feature = std::make_unique<PasteQueueFeature>(std::move(context));
    premium_->install(PremiumState::Slot::pasteQueue, std::move(feature));
    connect(this, &AppController::privacyChanged, this, [this] {
        if (privacyLock_->isLocked())
            if (PasteQueueFeature* queue = pasteQueue()) queue->stop(PasteQueueStop::stopped);
    });
}

PasteQueueFeature* AppController::pasteQueue() const {
    return dynamic_cast<PasteQueueFeature*>(premium_->feature(PremiumState::Slot::pasteQueue));
}

void AppController::pasteInSequence(const std::vector<Lantern>& chosen) {
    PasteQueueFeature* queue = pasteQueue();
    if (!queue) return;
    std::vector<Lantern> ordered = chosen;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Lantern& a, const Lantern& b) { return a.createdAt < b.createdAt; });
    std::vector<PasteQueueItem> items;
    for (const Lantern& lantern : ordered) items.push_back(PasteQueueItem::lantern(lantern.id));
    queue->start(std::move(items));
}

void AppController::pastePayload(const PasteQueueItem& item, std::function<void(std::optional<PastePayload>)> done) {
    if (const std::string* text = item.textValue()) return done(textPayload(*text));
    const auto found = lantern(*item.lanternID());
    // A sealed capture counts as one that cannot be made: the queue moves past it.
    if (!found || privacyLock_->veilLevel(*found) == VeilLevel::sealed) return done(std::nullopt);
    const Lantern chosen = *found;
    std::optional<QImage> image;
    const bool clear = privacyLock_->veilLevel(chosen) == VeilLevel::clear;
    if (!clear) {
        if (const QImage* veil = veilPictures_->veil(chosen.id)) image = *veil;
    } else if (const auto cached = thumbnails_.find(chosen.id); cached != thumbnails_.end()) {
        image = cached->second.image;
    }
    const bool newPreview = clear && !image && chosen.kind != LanternKind::file && services_.thumbnail;
    std::string detail = chosen.fileURL.stem().string();
    if (const auto summary = summaries().find(chosen.id); summary != summaries().end() && !summary->second.title.empty())
        detail = summary->second.title;
    auto thumbnail = services_.thumbnail;
    // What is pasted is what a copy would hand out: the scrubbed copy where scrubbing applies.
    const bool scrubs = needsScrub(chosen);
    const std::filesystem::path caches = services_.directories.caches;
    QPointer<AppController> self(this);
    pools_->start(WorkPools::Kind::largePictures, [=]() mutable {
        const auto outgoing = outgoingFile(chosen.fileURL, scrubs, caches);
        auto entries = outgoing ? pasteEntries(*outgoing, chosen.kind) : std::nullopt;
        if (newPreview)
            if (const auto made = thumbnail(chosen.fileURL, chosen.kind, previewPixels)) image = made->image;
        QMetaObject::invokeMethod(
            qApp,
            [self, done, entries = std::move(entries), detail, image, chosen, unscrubbed = !outgoing]() mutable {
                if (self && unscrubbed) self->tellNotScrubbed(chosen);
                if (!self || !entries) return done(std::nullopt);
                done(PastePayload{std::move(*entries), detail, image});
            },
            Qt::QueuedConnection);
    });
}

} // namespace orvane
