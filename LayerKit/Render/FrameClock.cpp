#include "LayerKit/Render/FrameClock.h"

#include "LayerKit/Animation/AnimationEngine.h"
#include "LayerKit/Layers/Layer.h"

#include <algorithm>

namespace layerkit {

namespace {

// The most frames a second any animation running in the tree needs (0: every frame), or none;
// only the subtrees that hold animations are visited, and only where they can be seen.
void neededRate(const Layer& layer, double time, std::optional<double>& rate) {
    if (layer.animatedLayersBelow() == 0 || (rate && *rate == 0)) return;
    if (const auto own = layer.framesPerSecondNeeded(time))
        if (!rate || *own == 0 || *own > *rate) rate = *own;
    // Nothing below a layer that shows nothing is seen, whatever moves there (a lantern that
    // breathes behind a cluster's top); what brings the layer back is its own change or its own
    // animation, counted above.
    const LayerState state = layer.presentation(time);
    if (state.hidden || state.opacity <= 0) return;
    for (const auto& sublayer : layer.sublayers()) neededRate(*sublayer, time, rate);
    if (layer.mask()) neededRate(*layer.mask(), time, rate);
}

} // namespace

FrameClock::FrameClock(std::function<void()> requestFrame, double framesPerSecond)
    : requestFrame_(std::move(requestFrame)), interval_(1 / framesPerSecond) {}

FrameClock::~FrameClock() {
    AnimationEngine::shared().cancelWake(this);
    if (auto root = root_.lock()) root->setHost(nullptr);
}

void FrameClock::attach(const std::shared_ptr<Layer>& root) {
    if (auto old = root_.lock()) old->setHost(nullptr);
    root_ = root;
    if (root) {
        root->setHost(this);
        request();
    }
}

void FrameClock::layerTreeChanged() {
    if (drawing_) changedWhileDrawing_ = true;
    else request();
}

void FrameClock::request() {
    if (pending_) return;
    pending_ = true;
    ++requested_;
    requestFrame_();
}

double FrameClock::beginFrame() {
    pending_ = false;
    drawing_ = true;
    changedWhileDrawing_ = false;
    frameStart_ = mediaTime();
    return frameStart_;
}

void FrameClock::skipFrame() { pending_ = false; }

std::optional<double> FrameClock::pace(double time) const {
    const auto root = root_.lock();
    if (!root) return std::nullopt;
    std::optional<double> rate;
    neededRate(*root, time, rate);
    if (!rate) return std::nullopt;
    return *rate > 0 ? std::max(interval_, 1 / *rate) : interval_;
}

void FrameClock::endFrame() {
    drawing_ = false;
    const auto root = root_.lock();
    if (!root) return;
    const auto interval = pace(frameStart_);
    if (changedWhileDrawing_ || interval) {
        // The next frame one interval after this one began; at once if drawing took longer.
        AnimationEngine& engine = AnimationEngine::shared();
        const double due = frameStart_ + interval.value_or(interval_);
        // A faster animation that came meanwhile does not wait for a slow curve's next frame.
        if (due <= mediaTime()) request();
        else if (const auto set = engine.wakeTime(this); !set || *set > due)
            engine.wakeAt(this, due, [this] { request(); });
    }
}

} // namespace layerkit
