#include "Orvane/Layers/LanternLayer.h"

#include "LayerKit/Animation/BasicAnimation.h"
#include "LayerKit/Animation/KeyframeAnimation.h"
#include "LayerKit/Animation/Transaction.h"
#include "LayerKit/Layers/TextLayer.h"
#include "Orvane/Layers/LanternGlass.h"
#include "Orvane/Layers/PillLayer.h"
#include "Orvane/Strip/Springs.h"
#include "OrvaneCore/Layers/GlowPolicy.h"
#include "OrvaneSystem/Desktop/MotionPreferences.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvane {

namespace {

// The sway spring: stiffness 34, damping 3.6, mass 1.
constexpr double swayStiffness = 34;
constexpr double swayDamping = 3.6;
constexpr double swayDecay = 1.8;                  // damping / 2 per second
constexpr double swayFrequency = 5.8309518948453;  // √34
constexpr double swayDampedFrequency = 5.546169849544819;
constexpr double swayRest = 0.002;                 // degrees: smaller swings are not shown
// A swing needs a frame of its own once it has moved the card's far corners by an eighth of a
// point, a quarter of a pixel on a screen of two pixels a point; most of its seconds-long tail
// moves them less than that in a second.
constexpr double swayStep = 1.0 / 8;

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

// No frame of a light curve needs to move an opacity by more than this.
constexpr double lightStep = 2.0 / 255;

// A flare is over in a second or so and is drawn at up to its curve's own 30 values a second.
constexpr double flareFrames = 30;
// A breath takes 1.7 s from crest to crest and never ends: 12 frames a second draw 20 steps of
// it, none moving the glow or the dim veil by more than five levels of 255 where the curve is
// steepest, which read as one slow swell; every frame of a breath repaints the glow's whole square,
// at two pixels a point a quarter of a million of them, so the rate is most of its cost.
constexpr double breathFrames = 12;

// The frames a second a light curve needs at its steepest: enough that no frame moves an opacity by
// more than two levels of 255, at most `most` and at least 10. A breathing lantern alone on a
// resting strip repaints that often, not at the screen's rate, and less where its curve turns.
double lightFrameRate(const std::vector<layerkit::Value>& values, double duration, double most) {
    double largestStep = 0;
    for (std::size_t j = 1; j < values.size(); ++j)
        largestStep = std::max(largestStep, std::abs(std::get<double>(values[j]) - std::get<double>(values[j - 1])));
    const double perSecond = largestStep * double(values.size() - 1) / duration;
    return std::clamp(std::ceil(perSecond / lightStep), std::min(10.0, most), most);
}

layerkit::KeyframeAnimation opacityFrames(std::vector<layerkit::Value> values, double duration, bool repeating,
                                          double mostFrames = flareFrames) {
    layerkit::KeyframeAnimation frames{layerkit::KeyPath("opacity")};
    frames.framesPerSecond = lightFrameRate(values, duration, mostFrames);
    frames.visibleStep = lightStep;
    frames.values = std::move(values);
    frames.duration = duration;
    frames.calculationMode = layerkit::KeyframeAnimation::Calculation::linear;
    if (repeating) frames.repeatCount = layerkit::Animation::endless;
    return frames;
}

} // namespace

void LanternLayer::applyLight(double level) {
    lightLevel_ = level;
    const auto opacities = LanternGlass::lightOpacities(theme_.isDark, level, visual_.glow.warmth);
    glow_->setOpacity(opacities.glow);
    frameGlass_->wash->setOpacity(opacities.wash);
    dim_->setOpacity(opacities.dim);
}

void LanternLayer::playLight(const std::string& key, double duration, bool repeating,
                             const std::function<double(double)>& level, double mostFrames) {
    if (!(duration > 0) || !std::isfinite(duration)) return;
    // About 30 values a second (a light curve never lasts long; the cap keeps a wild one small).
    const int intervals = std::max(2, int(30 * std::min(duration, 60.0)));
    std::vector<layerkit::Value> glow, wash, dim;
    for (int j = 0; j <= intervals; ++j) {
        const double t = double(j) / intervals * duration;
        const auto opacities = LanternGlass::lightOpacities(theme_.isDark, level(t), visual_.glow.warmth);
        glow.emplace_back(double(opacities.glow));
        wash.emplace_back(double(opacities.wash));
        dim.emplace_back(double(opacities.dim));
    }
    glow_->addAnimation(opacityFrames(std::move(glow), duration, repeating, mostFrames), key);
    frameGlass_->wash->addAnimation(opacityFrames(std::move(wash), duration, repeating, mostFrames), key);
    dim_->addAnimation(opacityFrames(std::move(dim), duration, repeating, mostFrames), key);
}

void LanternLayer::ignite(const std::string& key, bool fadeIn, double duration, double level) {
    // The fade-in is measured in seconds, whatever the duration.
    playLight(key, duration, false, [=](double t) {
        const double base = fadeIn && t < 0.35 ? level * t / 0.35 : level;
        return base + GlowPolicy::igniteLevel(t);
    }, flareFrames);
}

void LanternLayer::pulse(const std::string& key, double duration, double level) {
    playLight(key, duration, false, [=](double t) { return level + GlowPolicy::pulseLevel(t); }, flareFrames);
}

void LanternLayer::extinguish(const std::string& key, double duration, double level) {
    playLight(
        key, duration, false, [=](double t) { return std::max(0.0, 1 - t / 0.45) * level; }, flareFrames);
}

void LanternLayer::breathe(const std::string& key, double duration, double level, double phase, bool repeating) {
    playLight(
        key, duration, repeating, [=](double t) { return level * GlowPolicy::breathLevel(t, phase); }, breathFrames);
}

void LanternLayer::stopBreathing() {
    for (Layer* layer : {glow_.get(), frameGlass_->wash.get(), dim_.get()}) layer->removeAnimation("breathe");
}

void LanternLayer::animateHang() {
    thread_->setOpacity(1);
    hook_->setOpacity(1);
    if (MotionPreferences::shared().reduceMotion()) return;
    layerkit::BasicAnimation fade(layerkit::KeyPath("opacity"), 0.0, 1.0, 0.2);
    fade.timingFunction = layerkit::TimingFunction::easeOut();
    thread_->addAnimation(fade, "hang");
    hook_->addAnimation(fade, "hang");
}

void LanternLayer::finishLanding(const layerkit::Animation* landing) {
    if (landing) card_->addAnimation(*landing, springKey("landing"));
    isLanding_ = false;
    card_->setOpacity(visual_.highlight == LanternHighlight::miss ? 0.35 : 1);
    thread_->setOpacity(1);
    hook_->setOpacity(1);
    applyLight(visual_.glow.brightness);
}

void LanternLayer::applyHover() {
    const double target = isPressed_ ? 0.965 : isHovered_ ? 1.035 : 1;
    const layerkit::Value model = card_->value("transform.scale");
    const double current = std::holds_alternative<double>(model) ? std::get<double>(model) : 1;
    card_->setValue("transform.scale", target);
    // Springs started in quick succession add up: each covers the step from the previous target.
    if (!MotionPreferences::shared().reduceMotion() && std::abs(current - target) > 0.0001)
        card_->addAnimation(makeSpringAnimation("transform.scale", current - target, 0.0, 170, 22, 1), springKey("hover"));
    frameGlass_->setHovered(isHovered_);
    setPillsVisible(isHovered_ && !isPressed_);
}

void LanternLayer::setRevealed(bool revealed) {
    if (visual_.veil != VeilLevel::veiled || revealed == isRevealed_) return;
    isRevealed_ = revealed;
    const double target = revealed ? 0 : 1;
    layerkit::BasicAnimation fade(layerkit::KeyPath("opacity"), veilLayer_->presentation().opacity, target,
                                  revealed ? 0.12 : 0.08);
    fade.timingFunction = layerkit::TimingFunction::easeOut();
    veilLayer_->setOpacity(target);
    fileName_->setOpacity(revealed ? 1 : 0);
    veilLayer_->addAnimation(fade, "veil");
    if (isHovered_) setPillsVisible(!isPressed_);
}

void LanternLayer::sway(double target, double velocity) {
    if (MotionPreferences::shared().reduceMotion()) return;
    const double now = layerkit::Transaction::time();
    // Where the spring is now, so that kicks in quick succession compound without a jump.
    const SpringState current =
        solveDampedSpring(now - swayStart_.time, swayStart_.x, swayStart_.v, swayStiffness, swayDamping, 1);
    const double x0 = current.position + swayStart_.target - target;
    const double v0 = current.velocity + velocity;
    if (std::abs(x0) < swayRest && std::abs(v0) < 0.01 && std::abs(target - swayStart_.target) < swayRest) return;
    swayStart_ = {now, x0, v0, target};

    const double size = 1.5 * std::max(std::abs(x0), std::abs(v0) / swayFrequency);
    const double duration = std::clamp(size > swayRest ? std::log(size / swayRest) / swayDecay : 0.0, 0.2, 6.0);
    const int frames = int(60 * duration);
    layerkit::KeyframeAnimation swing{layerkit::KeyPath("transform.rotation.z")};
    for (int j = 0; j <= frames; ++j) {
        const double tau = double(j) / frames * duration;
        const double offset = std::exp(-swayDecay * tau) * (x0 * std::cos(swayDampedFrequency * tau) +
                                                            (v0 + swayDecay * x0) / swayDampedFrequency *
                                                                std::sin(swayDampedFrequency * tau));
        swing.values.emplace_back(radians(target + offset));
    }
    swing.duration = duration;
    swing.calculationMode = layerkit::KeyframeAnimation::Calculation::linear;
    swing.framesPerSecond = 60;
    const QRectF hang = hang_->bounds();
    swing.visibleStep = swayStep / std::hypot(hang.width() / 2, hang.height());
    hang_->setValue("transform.rotation.z", radians(target));
    hang_->addAnimation(swing, "sway");
}

void LanternLayer::showCopiedPill(const QString& text, double duration) {
    if (!(duration > 0) || !std::isfinite(duration)) return;
    setPillsVisible(false);
    copiedPill_->setText(text);
    const QSizeF size = copiedPill_->bounds().size();
    copiedPill_->setFrame({pillCenter_.x() - size.width() / 2, pillCenter_.y(), size.width(), size.height()});
    copiedPill_->setOpacity(0);
    // Shown at once, held, and faded out over the last 0.2 s; a shorter showing fades all along.
    auto frames = opacityFrames({1.0, 1.0, 0.0}, duration, false);
    frames.keyTimes = {0, std::max(0.0, 1 - 0.2 / duration), 1};
    copiedPill_->addAnimation(frames, "copied");
}

void LanternLayer::updateNoteMeter(std::optional<float> level, int phase) {
    if (!noteBadge_) return;
    for (std::size_t i = 0; i < noteBars_.size(); ++i) {
        Layer& bar = *noteBars_[i];
        if (!level) {
            bar.removeAnimation("meter");
            bar.setTransform(layerkit::Transform::identity());
            continue;
        }
        const double weight = meterPattern[i % meterPattern.size()].weight;
        const double wave = 0.75 + 0.25 * std::sin(double(phase + 2 * int(i)) * 0.9);
        const double scale = std::clamp(1.1 * weight * double(*level) * wave + 0.35, 0.35, 1.25);
        // Eases from where the bar stands on screen to its new height over one meter tick.
        layerkit::BasicAnimation grow(layerkit::KeyPath("transform.scale.y"), bar.presentation().transform.scaleY, scale,
                                      0.09);
        bar.setTransform(layerkit::Transform::makeScale(1, scale));
        bar.addAnimation(grow, "meter");
    }
}

} // namespace orvane
