// The slot side of the strip: gaps that keep cards still under the pointer, the slots and widths
// the layout uses, scrolling a lantern into view, the basket tag at the start of the wire, and the
// rubber-band pull past that start that opens the basket.
#include "Orvane/Strip/StripView.h"

#include "LayerKit/Animation/Transaction.h"
#include "Orvane/Layers/BasketTagLayer.h"
#include "Orvane/Strip/ClusterMembers.h"
#include "Orvane/Strip/Springs.h"
#include "Orvane/Strip/StripViewDelegate.h"
#include "OrvaneSystem/Desktop/MotionPreferences.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace orvane {

namespace {

// The limit that the shown shift approaches but doesn't reach, however far the fingers pull.
constexpr double rubberBandReach = 320;
constexpr double rubberBandStiffness = 0.55;

} // namespace

// Turns a new order into slots while leaving a hole for each lantern that went. With A, B, C laid
// out and B gone the result is A, gap of B, C, so C stays under the pointer. If B comes back, it
// takes its own gap. Without held gaps, in clipboard mode or before a first arrangement, the slots
// are simply the order.
std::vector<StripView::Slot> StripView::arrangementFor(const std::vector<LanternID>& order) const {
    std::vector<Slot> plain;
    plain.reserve(order.size());
    for (const LanternID& id : order) plain.push_back(Slot::lantern(id));
    if (!holdsGaps_ || mode_ == StripMode::clipboard || arrangement_.empty()) return plain;

    // Two lists of the lanterns that stay, one in the old arrangement's order and one in the new
    // order. For A, B, C becoming C, A they read A, C and C, A; they differ, so the gaps are given
    // up.
    const std::unordered_set<LanternID> next(order.begin(), order.end());
    std::vector<LanternID> staying;
    for (const Slot& slot : arrangement_)
        if (slot.kind == Slot::Kind::lantern && next.contains(slot.id)) staying.push_back(slot.id);
    const std::unordered_set<LanternID> stayingSet(staying.begin(), staying.end());
    std::vector<LanternID> stayingInNewOrder;
    for (const LanternID& id : order)
        if (stayingSet.contains(id)) stayingInNewOrder.push_back(id);
    // Gaps only hold while the lanterns that stay keep their order.
    if (staying.empty() || staying != stayingInNewOrder) return plain;

    std::vector<Slot> result;
    for (const Slot& slot : arrangement_) {
        const bool stays = next.contains(slot.id);
        if (slot.kind == Slot::Kind::gap) {
            result.push_back(stays ? Slot::lantern(slot.id) : slot);
        } else if (stays) {
            // A lantern that stays keeps its slot. One that left becomes a gap as wide as its slot
            // was in the last layout; if it had no slot then, like a card behind a closed
            // cluster's top, it leaves no gap.
            result.push_back(slot);
        } else if (const auto width = slotWidths_.find(slot.id); width != slotWidths_.end()) {
            result.push_back(Slot::gap(slot.id, width->second));
        }
    }
    // A new lantern lands right after the one before it in the new order.
    std::unordered_set<LanternID> placed;
    for (const Slot& slot : result)
        if (slot.kind == Slot::Kind::lantern) placed.insert(slot.id);
    // Goes through the new order from the front, so the lantern before a new one has its slot by
    // the time it is looked for. Two newcomers after A thus land as A, X, Y, and a newcomer at the
    // very start goes to index 0. A gap following the predecessor ends up after the newcomer.
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (placed.contains(order[i])) continue;
        std::size_t at = 0;
        if (i > 0) {
            const auto previous = std::find(result.begin(), result.end(), Slot::lantern(order[i - 1]));
            if (previous != result.end()) at = std::size_t(previous - result.begin()) + 1;
        }
        result.insert(result.begin() + std::ptrdiff_t(at), Slot::lantern(order[i]));
        placed.insert(order[i]);
    }
    return result;
}

// Rebuilds the slots from order_ and lets the cards slide together. Without a gap it does nothing,
// so no layout is run.
void StripView::closeGaps() {
    const bool hasGap = std::any_of(arrangement_.begin(), arrangement_.end(),
                                    [](const Slot& slot) { return slot.kind == Slot::Kind::gap; });
    if (!hasGap) return;
    arrangement_.clear();
    for (const LanternID& id : order_) arrangement_.push_back(Slot::lantern(id));
    layoutSlots(true);
}

// A closed cluster takes one slot, that of its top card, because the cards behind lose theirs
// here. Gaps stay. Before any arrangement exists the order stands in for it.
std::vector<StripView::Slot> StripView::visibleSlots() const {
    std::vector<Slot> places = arrangement_;
    if (places.empty())
        for (const LanternID& id : order_) places.push_back(Slot::lantern(id));
    const auto roles = clusterRoles();
    std::erase_if(places, [&](const Slot& slot) {
        if (slot.kind != Slot::Kind::lantern) return false;
        const auto role = roles.find(slot.id);
        return role != roles.end() && role->second.kind == LanternLayer::ClusterRole::Kind::behind;
    });
    return places;
}

// One width for each entry of visibleSlots, in the same order; layoutSlots pairs the two by index.
// A lantern without a layer therefore gets the standard width instead of being skipped.
std::vector<double> StripView::visibleSlotWidths() const {
    std::vector<double> widths;
    for (const Slot& slot : visibleSlots()) {
        if (slot.kind == Slot::Kind::gap) {
            widths.push_back(slot.width);
            continue;
        }
        const LanternLayer* layer = lanternLayer(slot.id);
        widths.push_back(layer ? layer->cardSize().width() : metrics_.cardSize.width());
    }
    return widths;
}

// The last member of a closed cluster is its top and carries the count; depth grows backward from
// there. For A, B, C that is C top of 3, B behind at 1, A behind at 2. Members of the open cluster
// get no entry, and no entry means an ordinary card.
std::unordered_map<LanternID, LanternLayer::ClusterRole> StripView::clusterRoles() const {
    std::unordered_map<LanternID, LanternLayer::ClusterRole> roles;
    for (const auto& cluster : clusters_) {
        if (cluster.empty() || (openClusterMember_ && holds(cluster, *openClusterMember_))) continue;
        roles[cluster.back()] = LanternLayer::ClusterRole::top(int(cluster.size()));
        int depth = 1;
        for (auto member = cluster.rbegin() + 1; member != cluster.rend(); ++member)
            roles[*member] = LanternLayer::ClusterRole::behind(depth++);
    }
    return roles;
}

// The pointer is borrowed from lanternLayers_, so don't keep it across setLanterns or extinguish,
// which may drop the layer. Null means the strip has no such card.
LanternLayer* StripView::lanternLayer(const LanternID& id) const {
    const auto found = lanternLayers_.find(id);
    return found == lanternLayers_.end() ? nullptr : found->second.get();
}

void StripView::scrollToLantern(const LanternID& id) {
    const LanternLayer* layer = lanternLayer(id);
    if (mode_ != StripMode::images || !layer) return;
    const double margin = layer->cardSize().width() / 2 + 40;
    // Already relative to the view, as layoutSlots takes the scroll offset off. In a view 800
    // wide, a card 160 wide at 750 has a margin of 120 and sticks out by 750 + 120 - 800 = 70, so
    // the offset grows by 70.
    const double x = layer->position().x();
    double change = 0;
    if (x - margin < 0) change = x - margin;
    else if (x + margin > width()) change = x + margin - width();
    if (change == 0) return;
    // Held between 0 and the last full view, so a card near either end may get less than its 40
    // points of air.
    scrollOffset_ = std::min(std::max(contentWidth_ - width(), 0.0), std::max(scrollOffset_ + change, 0.0));
    layoutSlots(true);
}

// x is the start of the first card's slot, half a spacing before the card itself. With a spacing
// of 30, a tag 60 wide and x at 200, the tag's centre is 155 and its right edge 185, 30 points
// before the card at 215.
void StripView::placeBasketTag(double x, bool animated) {
    BasketTagLayer& tag = *basketTag_;
    // Read before setHidden, so a tag that has just appeared stands in place at once instead of
    // sliding in from where it last was.
    const bool wasShown = !tag.isHidden();
    const bool hidden = mode_ == StripMode::clipboard || basketCount_ == 0;
    tag.setHidden(hidden);
    if (hidden) return;
    // Its position is its top centre: its right edge one card spacing before the first card.
    const double tagX = x - (cardSpacing() + tag.bounds().width()) * 0.5;
    const QPointF old = tag.position();
    const QPointF now(tagX, wireHeight(tagX));
    tag.setPosition(now);
    if (animated && wasShown && !MotionPreferences::shared().reduceMotion() && std::abs(old.x() - now.x()) > 0.5)
        tag.addAnimation(makeSpringAnimation("position", old - now, QPointF(0, 0), 170, 22, 1), springKey("slide"));
}

// Returns true when the event belongs to the pull, and scrollBy then leaves the offset alone. A
// pull begins when a scroll toward the start asks for more than the offset still has, and lasts
// until the gesture ends or the fingers push it back to 0.
bool StripView::handleEdgePull(Scroll scroll, double delta) {
    if (mode_ == StripMode::clipboard) return false;
    if (scroll.phase == Scroll::Phase::ended || scroll.phase == Scroll::Phase::cancelled) {
        // Read first, because releaseEdgePull sets the pull to 0.
        const bool pulling = edgePull_ > 0;
        releaseEdgePull();
        return pulling;
    }
    // Only fingers on a touchpad pull: never a plain wheel nor the glide after the fingers lift.
    if (scroll.momentum || scroll.phase == Scroll::Phase::none) return false;
    if (edgePull_ > 0) {
        // The whole event is used up even if it passes 0: a pull of 10 and a delta of -25 leave 0,
        // and scrolling begins with the next event.
        edgePull_ = std::max(0.0, edgePull_ + delta);
        applyEdgePull();
        return true;
    }
    if (delta - scrollOffset_ <= 0) return false;
    // Only the part past the start becomes pull: at offset 12, a delta of 30 uses 12 to reach the
    // start and pulls by 18.
    edgePull_ = delta - scrollOffset_;
    if (scrollOffset_ != 0) {
        scrollOffset_ = 0;
        layoutSlots(false);
    }
    applyEdgePull();
    return true;
}

void StripView::applyEdgePull() {
    // Moves by about 0.55 points per point at first, then ever less: a pull of 100 shifts the row
    // by about 47 points, a pull of 200 by about 82.
    const double shift = (1 - 1 / (edgePull_ * rubberBandStiffness / rubberBandReach + 1)) * rubberBandReach;
    {
        layerkit::Transaction transaction;
        // Only the cards and the tag shift; the wire hangs in a layer of its own and stays.
        content_->setValue("position.x", width() / 2.0 + shift);
    }
    BasketTagLayer& tag = *basketTag_;
    // With an empty basket the row still stretches, but progress stays 0 and the tag is never
    // armed.
    const double progress = basketCount_ > 0 ? std::min(edgePull_ / pullToOpenBasket, 1.0) : 0;
    // Arming and disarming swing the tag; the desktop has no haptic tap to play with it.
    const bool armed = progress >= 1;
    // Compared with the progress of the previous event, so the tag swings just when the threshold
    // is crossed, either way. Hence it comes before setPullProgress.
    if (armed != (tag.pullProgress() >= 1)) tag.swing(armed ? -40 : 25);
    if (progress == tag.pullProgress()) return;
    tag.setPullProgress(progress);
    tag.updateColors();
}

// Ends the pull: opens the basket if the raw pull, not the damped shift, reached the threshold,
// then clears the tag and springs the row back. A pull already pushed back to 0 needs nothing,
// since applyEdgePull has put the row in its place.
void StripView::releaseEdgePull() {
    if (edgePull_ <= 0) return;
    if (edgePull_ >= pullToOpenBasket && basketCount_ > 0 && delegate_) delegate_->showBasket("");
    edgePull_ = 0;
    BasketTagLayer& tag = *basketTag_;
    if (tag.pullProgress() != 0) {
        tag.setPullProgress(0);
        tag.updateColors();
    }
    const double middle = width() / 2.0;
    const double old = content_->position().x();
    layerkit::Transaction transaction;
    // The resting place is set at once, and the spring is given the remaining distance, running
    // from old - middle to 0.
    content_->setValue("position.x", middle);
    if (!MotionPreferences::shared().reduceMotion() && std::abs(old - middle) > 0.5)
        content_->addAnimation(makeSpringAnimation("position.x", old - middle, 0.0, 170, 22, 1), springKey("pull"));
}

} // namespace orvane
