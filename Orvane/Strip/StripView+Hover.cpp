// What lies under the pointer: the hovered lantern or copied text with its hover look, the veil
// lifted after a short rest, the open cluster's region, the basket tag's hover and the lean of
// nearby lanterns toward or away from the pointer.
#include "Orvane/Strip/StripView.h"

#include "Orvane/Layers/BasketTagLayer.h"
#include "Orvane/Layers/ClipCardLayer.h"
#include "Orvane/Layers/HangHeight.h"
#include "Orvane/Strip/StripViewDelegate.h"
#include "OrvaneSystem/Desktop/MotionPreferences.h"

#include <cmath>

namespace orvane {

namespace {

// Rest time before a veiled card shows itself; scheduleReveal starts it anew at each change of
// what is hovered.
constexpr double revealDwellSeconds = 0.15;
// Sideways distance from a card's middle at which the lean has faded to nothing.
constexpr double leanReach = 140;
constexpr double mostLean = 1.8;

} // namespace

// With exited set, the hovered lantern, tag, copied text and lean all get an empty pointer and let
// go. The lantern part runs only when the id changes, while the cluster, tag, text and lean are
// looked at on every call.
void StripView::updateHover(QPointF point, bool exited) {
    const std::optional<QPointF> pointer = exited ? std::nullopt : std::optional(point);
    const std::optional<LanternID> now = pointer ? lantern(*pointer) : std::nullopt;
    if (now != hovered_) {
        if (hovered_) {
            if (LanternLayer* card = lanternLayer(*hovered_)) {
                if (card->isHovered()) {
                    card->setHovered(false);
                    card->applyHover();
                }
                // The card left behind covers itself at once; coming back means resting on it
                // again.
                card->setRevealed(false);
            }
        }
        // Stored before scheduleReveal, which reads hovered_ to decide whether a timer is needed.
        hovered_ = now;
        if (now) {
            if (LanternLayer* card = lanternLayer(*now); card && !card->isHovered()) {
                card->setHovered(true);
                card->applyHover();
            }
        }
        if (delegate_) delegate_->hoverChanged(now);
        scheduleReveal();
    }
    updateClusterHover(hovered_, point, exited);
    hoverBasketTag(pointer);
    hoverClip(pointer);
    leanToward(pointer);
    // The pills of a hovered card and an open cluster's region take the pointer too.
    emit laidOut();
}

// A hidden tag or an absent pointer counts as not hovered, and colours are redone only when that
// answer changes.
void StripView::hoverBasketTag(std::optional<QPointF> pointer) {
    BasketTagLayer& tag = *basketTag_;
    bool hovered = false;
    if (pointer && !tag.isHidden()) {
        const layerkit::Layer& card = *tag.card();
        hovered = card.bounds().contains(rootLayer()->convertPoint(*pointer, &card));
    }
    if (hovered == tag.isHovered()) return;
    tag.setHovered(hovered);
    tag.updateColors();
}

// Searches from the end of clipLayers_, where the newest card stands, and the first hit wins. The
// old card loses hover and reveal before the new one gains hover.
void StripView::hoverClip(std::optional<QPointF> pointer) {
    std::shared_ptr<ClipCardLayer> now;
    if (pointer) {
        for (auto it = clipLayers_.rbegin(); it != clipLayers_.rend() && !now; ++it) {
            const QPointF local = rootLayer()->convertPoint(*pointer, it->get());
            // Only the card's face counts here, which begins hangHeight below the top of its
            // layer.
            if (QRectF(QPointF(0, hangHeight), (*it)->size()).contains(local)) now = *it;
        }
    }
    if (now == hoveredClip_) return;
    if (hoveredClip_) {
        hoveredClip_->setHovered(false);
        hoveredClip_->setRevealed(false);
    }
    hoveredClip_ = now;
    if (now) now->setHovered(true);
    // No preview of veiled or sealed text.
    if (delegate_)
        delegate_->hoverClipChanged(now && now->veil() == VeilLevel::clear ? std::optional(now->item()) : std::nullopt);
    scheduleReveal();
}

// One timer serves lanterns and copied texts. It starts only for a veiled card, so resting on a
// sealed one uncovers nothing, and stopping it first drops a wait begun for an earlier card.
void StripView::scheduleReveal() {
    revealTimer_.stop();
    const LanternLayer* card = hovered_ ? lanternLayer(*hovered_) : nullptr;
    const bool lanternVeiled = card && card->visual().veil == VeilLevel::veiled;
    const bool clipVeiled = hoveredClip_ && hoveredClip_->veil() == VeilLevel::veiled;
    if (!lanternVeiled && !clipVeiled) return;
    revealTimer_.start(this, revealDwellSeconds, [this] {
        // Looked up again by id when the timer fires, as the lantern may have left the strip
        // during the wait.
        if (hovered_)
            if (LanternLayer* card = lanternLayer(*hovered_)) card->setRevealed(true);
        if (hoveredClip_) hoveredClip_->setRevealed(true);
    });
}

// Cards lean less the farther the pointer is: 35 points to the right of the middle gives -1.8 * (1
// - 35 / 140) = -1.35, 70 points to the left gives 0.9. Away from the band each target is 0, which
// brings leaning cards upright.
void StripView::leanToward(std::optional<QPointF> pointer) {
    const MotionPreferences& motion = MotionPreferences::shared();
    if (motion.reduceMotion() || motion.lowPower() || mode_ != StripMode::images) return;
    // Card height, hang and the wire's lowest point of 14, with 50 points to spare below.
    const double band = metrics_.cardSize.height() + hangHeight + 14 + 50;
    const bool near = pointer && rect().contains(pointer->toPoint()) && pointer->y() < band;
    for (const LanternID& id : order_) {
        LanternLayer* card = lanternLayer(id);
        if (!card) continue;
        double target = 0;
        if (near) {
            const double dx = pointer->x() - card->position().x();
            if (std::abs(dx) < leanReach) target = (dx > 0 ? -1 : 1) * mostLean * (1 - std::abs(dx) / leanReach);
        }
        // This runs on each pointer move; differences up to 0.05 are passed over so that the sway
        // isn't started again for nothing.
        if (std::abs(target - card->swayStart().target) > 0.05) card->sway(target, 0);
    }
}

} // namespace orvane
