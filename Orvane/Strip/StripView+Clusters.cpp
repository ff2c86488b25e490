// Stacked clusters: resting on a closed cluster's top opens it, its members fanning out to slots
// of their own; the pointer may wander a margin around the opened cards before it closes again.
#include "Orvane/Strip/StripView.h"

#include "Orvane/Layers/HangHeight.h"
#include "Orvane/Layers/PillLayer.h"
#include "Orvane/Strip/ClusterMembers.h"

#include <algorithm>

namespace orvane {

// Answers with a copy of the cluster that has this lantern on top, the top being its last member.
// A cluster of one has nothing to fan out, and the open cluster is not closed, so both give
// nothing.
std::optional<std::vector<LanternID>> StripView::closedCluster(const LanternID& top) const {
    const auto found = std::find_if(clusters_.begin(), clusters_.end(), [&](const auto& cluster) {
        return !cluster.empty() && cluster.back() == top;
    });
    if (found == clusters_.end() || found->size() < 2) return std::nullopt;
    if (openClusterMember_ && holds(*found, *openClusterMember_)) return std::nullopt;
    return *found;
}

// Any member will do, not only the top. An id in the cluster that is already open changes nothing;
// one in no cluster closes whatever is open.
void StripView::openCluster(const LanternID& id) {
    const auto holding = [&](const LanternID& member) {
        return std::find_if(clusters_.begin(), clusters_.end(), [&](const auto& c) { return holds(c, member); });
    };
    const auto cluster = holding(id);
    if (openClusterMember_ && cluster != clusters_.end() && holds(*cluster, *openClusterMember_)) return;
    if (cluster == clusters_.end()) {
        closeCluster();
        return;
    }
    // Measured before the new layout, while the cards are still stacked. openClusterRegion
    // includes this place, so the pointer that opened the cluster still counts as inside once the
    // cards have moved away.
    openClusterAnchor_.reset();
    if (const LanternLayer* top = lanternLayer(cluster->back()))
        openClusterAnchor_ = top->convertRect(top->stackFrame(), rootLayer().get());
    openClusterMember_ = id;
    layoutSlots(true);
}

// Also cancels a dwell still running; with no cluster open it stops there, without a new layout.
void StripView::closeCluster() {
    clusterTimer_.stop();
    pendingClusterTop_.reset();
    if (!openClusterMember_) return;
    openClusterMember_.reset();
    openClusterAnchor_.reset();
    layoutSlots(true);
}

std::optional<QRectF> StripView::openClusterRegion() const {
    if (!openClusterMember_) return std::nullopt;
    const auto cluster = std::find_if(clusters_.begin(), clusters_.end(),
                                      [&](const auto& c) { return holds(c, *openClusterMember_); });
    // When the remembered member is in no cluster any more there is no region, and
    // updateClusterHover goes on as if none were open.
    if (cluster == clusters_.end()) return std::nullopt;
    QRectF region = openClusterAnchor_.value_or(QRectF());
    for (const LanternID& member : *cluster) {
        const LanternLayer* card = lanternLayer(member);
        if (!card) continue;
        QRectF own(0, 0, card->cardSize().width(), card->cardSize().height() + hangHeight);
        // A hovered card's pills count as part of it, so reaching for one that sticks out does not
        // close the cluster.
        if (card->isHovered()) {
            own |= card->pinPill()->frame();
            own |= card->putOutPill()->frame();
            if (card->visual().extraAction) own |= card->extraPill()->frame();
        }
        region |= card->convertRect(own, rootLayer().get());
    }
    return region.adjusted(-openClusterMargin, -openClusterMargin, openClusterMargin, openClusterMargin);
}

void StripView::updateClusterHover(const std::optional<LanternID>& hovered, QPointF point, bool exited) {
    if (const auto region = openClusterRegion()) {
        if (exited || !region->contains(point)) closeCluster();
        // While a cluster is open no other starts its dwell.
        return;
    }
    if (hovered && closedCluster(*hovered)) {
        // Every move over the same top comes through here; starting the timer again each time
        // would put off the opening until the pointer stood still.
        if (pendingClusterTop_ == hovered) return;
        pendingClusterTop_ = hovered;
        const LanternID top = *hovered;
        clusterTimer_.start(this, clusterDwellSeconds, [this, top] {
            // The pointer may have moved on during the dwell, so both the pending top and the
            // hovered lantern must still be this one.
            if (pendingClusterTop_ != top || hovered_ != top) return;
            pendingClusterTop_.reset();
            openCluster(top);
        });
        return;
    }
    // Off any closed top the dwell is dropped, and coming back starts it from zero.
    clusterTimer_.stop();
    pendingClusterTop_.reset();
}

} // namespace orvane
