/*
 * Keeps a tree of layers, each with model values and a list of animations laid over them. Edits of
 * either end in changed(), which raises version counters up to the topmost layer and notifies the
 * host there. Animations never write to the model: presentation() applies them to a copy, and
 * retireFinished() takes out those that have run their time and hands their stop callbacks to the
 * caller. Alongside, animatedBelow_ counts the layers with a live animation in each subtree, so
 * tree edits and animation edits must both keep it in step.
 */
#include "LayerKit/Layers/Layer.h"

#include "LayerKit/Animation/Animation.h"
#include "LayerKit/Animation/AnimationEngine.h"
#include "LayerKit/Animation/Transaction.h"
#include "LayerKit/Geometry/SharedPath.h"
#include "LayerKit/Layers/KeyPath.h"
#include "LayerKit/Layers/LayerHost.h"

#include <algorithm>

namespace layerkit {

// An animation on this layer, owned as a private clone, with the transaction trackers that were
// open when it was added.
struct Layer::Attached {
    std::string key;
    std::unique_ptr<Animation> animation;
    std::vector<std::shared_ptr<TransactionTracker>> trackers;
    // Set once the end has been reported. An animation with removedOnCompletion off stays in the
    // list after that and still shapes the presentation, but no longer counts as live.
    bool ended = false;

    double end() const { return animation->beginTime + animation->activeDuration(); }
};

// The callback comes before the releases, so a tracker is let go only after this animation's own
// onStop has returned.
void Layer::Stop::run() {
    if (onStop) onStop(finished);
    for (const auto& tracker : trackers) tracker->release();
}

Layer::Layer() = default;

Layer::~Layer() {
    // The links upward are plain pointers, and sublayers may outlive this layer if someone else
    // holds them, so they must not go on pointing here.
    for (const auto& sublayer : sublayers_) sublayer->superlayer_ = nullptr;
    if (mask_) mask_->superlayer_ = nullptr;
    if (animations_.empty()) return;
    AnimationEngine::shared().forget(this);
    // Whoever waits on these animations learns that they will not finish.
    std::vector<Attached> animations = std::move(animations_);
    for (Attached& attached : animations)
        if (!attached.ended) Stop{attached.animation->onStop, false, std::move(attached.trackers)}.run();
}

// A placement change raises ownVersion_ but not this layer's version_, a sublayer change the
// reverse, and a drawing change both. Each layer above gets a new version_ in all three cases.
// Only the topmost layer's host is told.
void Layer::changed(Change change) {
    if (change != Change::sublayers) ++ownVersion_;
    if (change != Change::placement) ++version_;
    Layer* layer = this;
    while (layer->superlayer_) {
        layer = layer->superlayer_;
        ++layer->version_;
    }
    if (layer->host_) layer->host_->layerTreeChanged();
}

// Tree --------------------------------------------------------------------------------------------

void Layer::adopt(const std::shared_ptr<Layer>& layer) {
    // A layer has one superlayer at a time; leaving the old one also takes its animation count off
    // that chain.
    if (layer->superlayer_) layer->removeFromSuperlayer();
    layer->superlayer_ = this;
}

void Layer::addSublayer(std::shared_ptr<Layer> layer) { insertSublayer(std::move(layer), sublayers_.size()); }

void Layer::insertSublayer(std::shared_ptr<Layer> layer, std::size_t index) {
    if (!layer || layer.get() == this) return;
    adopt(layer);
    countAnimated(static_cast<std::ptrdiff_t>(layer->animatedBelow_));
    // Clamped after adopt(), which may have shortened this very list: adding the first of three
    // sublayers again asks for index 3, finds two left and puts it at 2, the end.
    index = std::min(index, sublayers_.size());
    sublayers_.insert(sublayers_.begin() + static_cast<std::ptrdiff_t>(index), std::move(layer));
    changed(Change::sublayers);
}

void Layer::removeFromSuperlayer() {
    Layer* parent = superlayer_;
    if (!parent) return;
    // The parent may hold the last reference, and dropping it would destroy this layer in the
    // middle of the call. The layer must be owned by a shared_ptr for this to work.
    const auto keep = shared_from_this();
    parent->countAnimated(-static_cast<std::ptrdiff_t>(animatedBelow_));
    superlayer_ = nullptr;
    const bool wasMask = parent->mask_.get() == this;
    if (wasMask) parent->mask_.reset();
    else std::erase(parent->sublayers_, keep);
    // A mask shapes what the parent itself draws, so losing it counts as a drawing change.
    parent->changed(wasMask ? Change::drawing : Change::sublayers);
}

const Layer* Layer::root() const {
    const Layer* layer = this;
    while (layer->superlayer_) layer = layer->superlayer_;
    return layer;
}

void Layer::setHost(LayerHost* host) { host_ = host; }

void Layer::setMask(std::shared_ptr<Layer> mask) {
    // Setting the same mask again must stop here, or its count would be taken off and the mask
    // detached for nothing.
    if (mask_ == mask) return;
    if (mask_) {
        countAnimated(-static_cast<std::ptrdiff_t>(mask_->animatedBelow_));
        mask_->superlayer_ = nullptr;
    }
    if (mask) {
        // Runs while mask_ still holds the old mask, so a new mask that was a sublayer of this
        // layer is taken out of sublayers_ as it should be.
        adopt(mask);
        countAnimated(static_cast<std::ptrdiff_t>(mask->animatedBelow_));
    }
    mask_ = std::move(mask);
    changed();
}

// Adds to this layer and to each one above it. A layer's count includes itself, so moving a
// subtree means passing its whole animatedBelow_, with a minus sign when it leaves.
void Layer::countAnimated(std::ptrdiff_t delta) {
    if (delta == 0) return;
    for (Layer* layer = this; layer; layer = layer->superlayer_)
        layer->animatedBelow_ = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(layer->animatedBelow_) + delta);
}

bool Layer::holdsLiveAnimation() const {
    return std::any_of(animations_.begin(), animations_.end(), [](const Attached& a) { return !a.ended; });
}

// Edits to the list or to the ended flags go through here. The count is of layers, not animations:
// a second live animation changes nothing, and only going from none to some, or back, adds 1 or
// −1.
template <class Edit> void Layer::changeAnimations(Edit edit) {
    const bool before = holdsLiveAnimation();
    edit();
    const bool after = holdsLiveAnimation();
    if (before != after) countAnimated(after ? 1 : -1);
}

// Model values --------------------------------------------------------------------------------------

void Layer::setBounds(const QRectF& value) { assign(model_.bounds, value); }
void Layer::setPosition(QPointF value) { assign(model_.position, value, Change::placement); }
void Layer::setAnchorPoint(QPointF value) { assign(model_.anchorPoint, value, Change::placement); }
// The origin of the bounds is kept, and the position is where the anchor point falls in the frame:
// x 10, width 100 and anchor 0.5 give 60. The transform is not taken into account.
void Layer::setFrame(const QRectF& value) {
    assign(model_.bounds, QRectF(model_.bounds.topLeft(), value.size()));
    assign(model_.position,
           QPointF(value.x() + model_.anchorPoint.x() * value.width(), value.y() + model_.anchorPoint.y() * value.height()),
           Change::placement);
}
void Layer::setZPosition(double value) { assign(model_.zPosition, value, Change::placement); }
void Layer::setTransform(const Transform& value) { assign(model_.transform, value, Change::placement); }
void Layer::setOpacity(double value) { assign(model_.opacity, value, Change::placement); }
void Layer::setHidden(bool value) { assign(model_.hidden, value); }
void Layer::setBackgroundColor(const QColor& value) { assign(model_.backgroundColor, value); }
void Layer::setCornerRadius(double value) { assign(model_.cornerRadius, value); }
void Layer::setMaskedCorners(unsigned corners) { assign(model_.maskedCorners, corners); }
void Layer::setBorderWidth(double value) { assign(model_.borderWidth, value); }
void Layer::setBorderColor(const QColor& value) { assign(model_.borderColor, value); }
void Layer::setShadowColor(const QColor& value) { assign(model_.shadowColor, value); }
void Layer::setShadowOpacity(double value) { assign(model_.shadowOpacity, value); }
void Layer::setShadowRadius(double value) { assign(model_.shadowRadius, value); }
void Layer::setShadowOffset(QPointF value) { assign(model_.shadowOffset, value); }
void Layer::setShadowPath(std::optional<QPainterPath> path) {
    // Done before the path is stored, so that what is kept already carries its bounds and drawing
    // form.
    if (path) prepareForSharedDrawing(*path);
    assign(shadowPath_, path);
}
void Layer::setContentsGravity(ContentsGravity gravity) { assign(contentsGravity_, gravity); }
void Layer::setContentsScale(double scale) { assign(contentsScale_, scale); }
void Layer::setMasksToBounds(bool value) { assign(masksToBounds_, value); }
void Layer::setContentsTurnFree(bool value) { assign(contentsTurnFree_, value); }

void Layer::setContents(QImage image) {
    // Images compare by pixels; the cache key says whether it is the very same image.
    if (contents_.cacheKey() == image.cacheKey()) return;
    contents_ = std::move(image);
    changed();
}

Value Layer::value(std::string_view keyPath) const { return KeyPath(keyPath).get(model_); }

void Layer::setValue(std::string_view keyPath, const Value& value) {
    const KeyPath path(keyPath);
    // Works on a copy, so a value of the wrong kind throws before the model is touched.
    LayerState next = model_;
    path.set(next, value);
    assign(model_, next, path.isPlacement() ? Change::placement : Change::drawing);
}

void Layer::drawContent(QPainter&, const LayerState&) const {}

// Animations -----------------------------------------------------------------------------------------

void Layer::addAnimation(const Animation& animation, std::string key) {
    // Validated first, so that a refused animation leaves the layer and the trackers untouched.
    animation.validate();
    Attached attached{std::move(key), animation.clone(), Transaction::openTrackers()};
    // A begin time of 0 means "now", taken from the transaction's clock.
    if (attached.animation->beginTime == 0) attached.animation->beginTime = Transaction::time();
    // Retained before the old animation of this key is removed, since that releases its trackers
    // and the two may share one. An empty key replaces nothing, so unnamed animations pile up side
    // by side.
    for (const auto& tracker : attached.trackers) tracker->retain();
    if (!attached.key.empty()) removeAnimation(attached.key);
    // Read before the move below empties `attached`.
    const Change change = attached.animation->placesOnly() ? Change::placement : Change::drawing;
    changeAnimations([&] { animations_.push_back(std::move(attached)); });
    AnimationEngine::shared().watch(this);
    changed(change);
}

void Layer::stopAt(std::size_t index, bool finished) {
    Attached attached;
    changeAnimations([&] {
        attached = std::move(animations_[index]);
        animations_.erase(animations_.begin() + static_cast<std::ptrdiff_t>(index));
    });
    if (animations_.empty()) AnimationEngine::shared().forget(this);
    changed(attached.animation->placesOnly() ? Change::placement : Change::drawing);
    // Comes last, when the list, the count and the versions are settled, so the callback may
    // itself add or remove animations. One that has ended was reported by retireFinished() and is
    // not reported again.
    if (!attached.ended) Stop{attached.animation->onStop, finished, std::move(attached.trackers)}.run();
}

void Layer::removeAnimation(std::string_view key) {
    for (std::size_t i = 0; i < animations_.size(); ++i)
        if (animations_[i].key == key) return stopAt(i, false);
}

// Callbacks run between the steps, so an animation added by one of them is removed as well.
void Layer::removeAllAnimations() {
    while (!animations_.empty()) stopAt(animations_.size() - 1, false);
}

std::vector<std::string> Layer::animationKeys() const {
    std::vector<std::string> keys;
    for (const Attached& attached : animations_)
        if (!attached.key.empty()) keys.push_back(attached.key);
    return keys;
}

const Animation* Layer::animation(std::string_view key) const {
    for (const Attached& attached : animations_)
        if (attached.key == key) return attached.animation.get();
    return nullptr;
}

LayerState Layer::presentation(double time) const {
    LayerState state = model_;
    // Applied in the order added, so a later animation works on the result of the earlier ones.
    // Each gets the time since its own start: at 10.25, one begun at 10 gets 0.25.
    for (const Attached& attached : animations_)
        attached.animation->apply(state, time - attached.animation->beginTime);
    return state;
}

LayerState Layer::presentation() const { return presentation(mediaTime()); }

// An animation ending at 5 no longer counts at 5, which is also the first moment at which
// retireFinished() takes it.
bool Layer::isAnimating(double time) const {
    return std::any_of(animations_.begin(), animations_.end(),
                       [&](const Attached& a) { return !a.ended && a.end() > time; });
}

bool Layer::animatesContent(double time) const {
    return std::any_of(animations_.begin(), animations_.end(), [&](const Attached& a) {
        return !a.ended && a.end() > time && !a.animation->placesOnly();
    });
}

std::optional<double> Layer::framesPerSecondNeeded(double time) const {
    std::optional<double> needed;
    for (const Attached& a : animations_) {
        if (a.ended || a.end() <= time) continue;
        const double rate = a.animation->framesPerSecondAt(time - a.animation->beginTime);
        // The highest rate wins, but a rate of 0 or less overrides them all and sticks as 0: rates
        // of 30 and 60 give 60, while 30, 0 and 60 give 0. The result stays empty when nothing is
        // running.
        if (!needed || rate <= 0 || (*needed > 0 && rate > *needed)) needed = rate > 0 ? rate : 0;
    }
    return needed;
}

// Callbacks are only gathered here, because one that edited the animations would upset this loop;
// the caller has to run them afterwards.
void Layer::retireFinished(double now, std::vector<Stop>& stops) {
    bool any = false;
    Change change = Change::placement;
    changeAnimations([&] {
        for (std::size_t i = 0; i < animations_.size();) {
            Attached& attached = animations_[i];
            if (attached.ended || attached.end() > now) {
                ++i;
                continue;
            }
            any = true;
            if (!attached.animation->placesOnly()) change = Change::drawing;
            stops.push_back(Stop{attached.animation->onStop, true, std::move(attached.trackers)});
            attached.ended = true;
            // After an erase the next animation sits at i, so the index stays put. `attached` must
            // not be used past this point.
            if (attached.animation->removedOnCompletion)
                animations_.erase(animations_.begin() + static_cast<std::ptrdiff_t>(i));
            else
                ++i;
        }
    });
    if (any) changed(change);
}

std::optional<double> Layer::nextEnd(double now) const {
    std::optional<double> next;
    for (const Attached& attached : animations_) {
        if (attached.ended) continue;
        // An end already past counts as now: with ends at 3 and 8 and now at 5, the answer is 5.
        // Endless animations are left out.
        const double end = std::max(attached.end(), now);
        if (end < Animation::endless && (!next || end < *next)) next = end;
    }
    return next;
}

// Hit testing and conversions --------------------------------------------------------------------

bool Layer::contains(QPointF pointInBounds) const { return model_.bounds.contains(pointInBounds); }

// Tests against the model values, so a moving layer is hit where its model stands and not where it
// appears at the moment. Sublayers may be hit outside the bounds unless masksToBounds_ is set, and
// a hit in one goes before this layer.
Layer* Layer::hitTest(QPointF pointInSuperlayer) {
    if (model_.hidden) return nullptr;
    bool invertible = false;
    const QTransform toBounds = model_.toSuperlayer().inverted(&invertible);
    // A layer scaled to nothing covers no point.
    if (!invertible) return nullptr;
    const QPointF local = toBounds.map(pointInSuperlayer);
    const bool inside = contains(local);
    if (masksToBounds_ && !inside) return nullptr;
    std::vector<Layer*> order;
    for (const auto& sublayer : sublayers_) order.push_back(sublayer.get());
    // Drawing order from back to front, walked backwards below. The sort is stable, so of two
    // sublayers with equal zPosition the later one is asked first.
    std::stable_sort(order.begin(), order.end(),
                     [](const Layer* a, const Layer* b) { return a->model_.zPosition < b->model_.zPosition; });
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (Layer* hit = (*it)->hitTest(local)) return hit;
    return inside ? this : nullptr;
}

QTransform Layer::transformToRootSuperlayer() const {
    QTransform total;
    // Each step multiplies on the right, since Qt applies the left matrix first. The root's own
    // mapping is included, so the result is in the space around the root.
    for (const Layer* layer = this; layer; layer = layer->superlayer_) total = total * layer->model_.toSuperlayer();
    return total;
}

// Goes through the space around the root, so both layers must be in the same tree. Without a
// target the point stays in that space.
QPointF Layer::convertPoint(QPointF point, const Layer* to) const {
    const QPointF shared = transformToRootSuperlayer().map(point);
    if (!to) return shared;
    return to->transformToRootSuperlayer().inverted().map(shared);
}

QRectF Layer::convertRect(const QRectF& rect, const Layer* to) const {
    QTransform total = transformToRootSuperlayer();
    // Joined into one matrix before mapping, because mapRect returns the upright box around the
    // result. Mapping twice would grow it twice: a 10 by 10 square turned by 45 degrees already
    // takes about 14.1 each way.
    if (to) total = total * to->transformToRootSuperlayer().inverted();
    return total.mapRect(rect);
}

} // namespace layerkit
