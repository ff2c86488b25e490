#include "LayerKit/Render/FrameClock.h"

#include "LayerKit/Animation/AnimationEngine.h"
#include "LayerKit/Layers/Layer.h"

#include <QTimer>

#include <cmath>

namespace layerkit {

namespace {

bool treeAnimates(const Layer& layer, double time) {
    if (layer.isAnimating(time)) return true;
    for (const auto& sublayer : layer.sublayers())
        if (treeAnimates(*sublayer, time)) return true;
    return layer.mask() && treeAnimates(*layer.mask(), time);
}

} // namespace

FrameClock::FrameClock(std::function<void()> requestFrame, double framesPerSecond)
    : requestFrame_(std::move(requestFrame)), interval_(1 / framesPerSecond), pacer_(std::make_unique<QTimer>()) {
    pacer_->setSingleShot(true);
    pacer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(pacer_.get(), &QTimer::timeout, [this] { request(); });
}

FrameClock::~FrameClock() {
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

void FrameClock::endFrame() {
    drawing_ = false;
    const auto root = root_.lock();
    if (!root) return;
    if (changedWhileDrawing_ || treeAnimates(*root, frameStart_)) {
        // The next frame one interval after this one began; at once if drawing took longer.
        const double wait = frameStart_ + interval_ - mediaTime();
        if (wait <= 0) request();
        else if (!pacer_->isActive()) pacer_->start(static_cast<int>(std::ceil(wait * 1000)));
    }
}

} // namespace layerkit
