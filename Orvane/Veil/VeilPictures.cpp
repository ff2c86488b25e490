/*
 * Keeps rendered veil images in a map by lantern. render copies the thumbnails of lanterns without
 * a veil into a job for the worker, and the results come back through a queued call to keep. That
 * stores them, prunes the map once it has outgrown the limit, and reports the rendered ids. The
 * worker never touches the map; it sees only the images copied into its job.
 */
#include "Orvane/Veil/VeilPictures.h"

#include "OrvaneSystem/Imaging/VeilRenderer.h"

#include <QMetaObject>
#include <QPointer>

namespace orvane {

VeilPictures::VeilPictures(Context context) : context_(std::move(context)) {}

const QImage* VeilPictures::veil(const LanternID& id) const {
    const auto found = veils_.find(id);
    return found == veils_.end() ? nullptr : &found->second;
}

void VeilPictures::render(const std::vector<LanternID>& ids) {
    std::vector<std::pair<LanternID, QImage>> pending;
    for (const auto& id : ids) {
        // Only stored veils are skipped. An id whose veil is still being rendered is queued again,
        // and keep overwrites the earlier result.
        if (veils_.contains(id)) continue;
        const QImage* thumbnail = context_.thumbnail(id);
        if (!thumbnail) continue;
        pending.emplace_back(id, *thumbnail);
    }
    if (pending.empty()) return;
    QPointer<VeilPictures> self(this);
    context_.onVeilsWorker([self, pending = std::move(pending)] {
        std::vector<std::pair<LanternID, QImage>> rendered;
        // A thumbnail that yields no veil is left out, so a later render call tries it again.
        for (const auto& [id, image] : pending)
            if (auto veil = VeilRenderer::render(image)) rendered.emplace_back(id, std::move(*veil));
        QMetaObject::invokeMethod(
            self.data(),
            [self, rendered = std::move(rendered)] {
                if (self) self->keep(rendered);
            },
            Qt::QueuedConnection);
    });
}

void VeilPictures::keep(const std::vector<std::pair<LanternID, QImage>>& rendered) {
    // A veil comes from a worker: a picture let go meanwhile (a basket card out of reach) keeps
    // none, or a full strip would leave a veil behind with every capture.
    for (const auto& [id, veil] : rendered)
        if (context_.thumbnail(id)) veils_.insert_or_assign(id, veil);
    // Pruning starts at the 601st veil, and the map can stay above the limit if the context counts
    // that many lanterns as live.
    if (veils_.size() > limit) {
        std::vector<LanternID> kept;
        kept.reserve(veils_.size());
        for (const auto& [id, veil] : veils_) kept.push_back(id);
        prune(context_.live(kept));
    }
    std::vector<LanternID> ids;
    ids.reserve(rendered.size());
    for (const auto& [id, veil] : rendered) ids.push_back(id);
    if (context_.stored) context_.stored(ids);
}

void VeilPictures::prune(const std::unordered_set<LanternID>& keep) {
    std::erase_if(veils_, [&](const auto& entry) { return !keep.contains(entry.first); });
}

} // namespace orvane
