/*
 * Flies a picture of a new capture to its slot and marks the place it was taken, on a see-through
 * overlay window kept for each screen. `fly` turns screen rectangles into window coordinates,
 * builds a card of layers and plays the spring up to the hand-over; the landing callback then
 * receives the rest of the spring as an animation for the card on the strip. `markOrigin` plays a
 * ring, a flash or an outline instead. Both go through `animate`, which ends each effect at most
 * once, and both then hide the window if nothing is left in it.
 */
#include "Orvane/Strip/FlyInAnimator.h"

#include "LayerKit/Animation/AnimationEngine.h"
#include "LayerKit/Animation/BasicAnimation.h"
#include "LayerKit/Animation/KeyframeAnimation.h"
#include "LayerKit/Animation/Transaction.h"
#include "LayerKit/Layers/GradientLayer.h"
#include "LayerKit/Layers/Layer.h"
#include "Orvane/Layers/Colours.h"
#include "Orvane/Layers/LanternGlass.h"
#include "Orvane/Layers/LayerView.h"
#include "Orvane/Strip/FlightPath.h"
#include "Orvane/Strip/OverlayWindow.h"
#include "Orvane/Strip/StripTheme.h"
#include "OrvaneSystem/Desktop/CompositingManager.h"

#include <QPainterPath>
#include <QPointer>
#include <QScreen>
#include <QTimer>

namespace orvane {

namespace {

using layerkit::BasicAnimation;
using layerkit::KeyframeAnimation;
using layerkit::KeyPath;
using layerkit::Layer;
using layerkit::TimingFunction;

// On a screen whose left edge is at 1920, x = 2000 becomes 80.
QRectF toWindow(const QRectF& rect, const QScreen& screen) { return rect.translated(-screen.geometry().topLeft()); }

// Leaves the layer's own opacity alone, so callers set it to match the end of the fade: 0 for the
// ring and the flash, 1 for the outline.
BasicAnimation fade(double from, double to, double duration, TimingFunction timing) {
    BasicAnimation animation(KeyPath("opacity"), from, to, duration);
    animation.timingFunction = timing;
    return animation;
}

// The layer has no picture or fill, so the explicit path is what gives the shadow its shape.
std::shared_ptr<Layer> shadowLayer(const QRectF& bounds, double cornerRadius, const LanternGlass::ShadowSpec& spec) {
    auto layer = Layer::make();
    layer->setFrame(bounds);
    QPainterPath path;
    path.addRoundedRect(bounds, cornerRadius, cornerRadius);
    layer->setShadowPath(path);
    layer->setShadowColor(Qt::black);
    layer->setShadowOffset(spec.offset);
    layer->setShadowRadius(spec.radius);
    layer->setShadowOpacity(spec.opacity);
    return layer;
}

// Stays clear for the first half of the flight, 0.375 s, then darkens to `landingDim` at 0.75 s.
// There is one timing function for each stretch between values, so two for three values.
KeyframeAnimation darkenAnimation(float landingDim, double start) {
    KeyframeAnimation darken{KeyPath("opacity")};
    darken.values = {0.0, 0.0, double(landingDim)};
    darken.keyTimes = {0, 0.5, 1};
    darken.timingFunctions = {TimingFunction::linear(), TimingFunction::easeIn()};
    darken.duration = FlightPath::handOver;
    darken.beginTime = start;
    return darken;
}

} // namespace

FlyInAnimator::FlyInAnimator() = default;
FlyInAnimator::~FlyInAnimator() {
    // Flights cut short by the end take their layers with the windows: nothing lands any more.
    *alive_ = false;
    // Comes after the flag is cleared: a completion set off while the layers are torn down then
    // returns before it touches this object.
    windows_.clear();
}

// Makes the window on first use and replaces it when it no longer suits the screen. A replacement
// destroys the old window, so callers that wait for an animation hold it by QPointer.
OverlayWindow* FlyInAnimator::overlayWindow(QScreen& screen) {
    auto& window = windows_[screen.name()];
    // A compositing manager that started or stopped since makes the window clear or opaque.
    if (!window || !window->fits(screen) || window->isTranslucent() != compositingManagerRuns())
        window = std::make_unique<OverlayWindow>(screen);
    return window.get();
}

// Asking may itself build or replace the screen's window.
bool FlyInAnimator::canFly(QScreen& screen) {
    const OverlayWindow* window = overlayWindow(screen);
    return window && window->isTranslucent();
}

// Runs `body` at once inside a transaction, so its lambda may capture locals by reference;
// `finish` runs later and must own what it uses. `limit` is in seconds.
void FlyInAnimator::animate(double limit, std::function<void()> finish, const std::function<void()>& body) {
    auto finished = std::make_shared<bool>(false);
    // The copies given to the transaction and to the timer share one `finished` flag, so whichever
    // comes first runs `finish` and the other does nothing.
    auto once = [finished, alive = alive_, finish = std::move(finish)] {
        if (*finished || !*alive) return;
        *finished = true;
        if (finish) finish();
    };
    {
        layerkit::Transaction transaction;
        transaction.setCompletion(once);
        body();
    }
    // A fallback in case the completion has not come: a limit of 0.75 s fires after 1000 ms. With
    // `this` as context the timer is dropped if the animator goes.
    QTimer::singleShot(int((limit + 0.25) * 1000), this, once);
}

// Stacks the layers from back to front: two shadows, glass body, picture, dim. The dim must stay
// last, because `fly` finds it as the last sublayer. Only bounds are set here; the caller places
// the card.
std::shared_ptr<Layer> FlyInAnimator::makeCard(const QImage& image, QSizeF size, const StripMetrics& metrics,
                                               bool isDark, double scale) {
    const QRectF bounds(QPointF(), size);
    auto card = Layer::make();
    card->setBounds(bounds);
    // The shadows hang on the card itself, since the body clips to its bounds and would cut them
    // off.
    card->addSublayer(shadowLayer(bounds, metrics.cornerRadius, LanternGlass::shadowSpecs[0]));
    card->addSublayer(shadowLayer(bounds, metrics.cornerRadius, LanternGlass::shadowSpecs[1]));

    auto body = Layer::make();
    body->setFrame(bounds);
    body->setCornerRadius(metrics.cornerRadius);
    body->setMasksToBounds(true);
    body->setBackgroundColor(isDark ? QColor(70, 64, 96, 128) : grey(1, 0.58));
    body->setBorderWidth(0.5);
    body->setBorderColor(grey(1, 0.45));
    auto sheen = std::make_shared<layerkit::GradientLayer>();
    sheen->setFrame(bounds);
    sheen->setColors({grey(1, isDark ? 0.16 : 0.4), grey(1, 0)});
    sheen->setLocations({0, 0.6});
    sheen->setStartPoint({0.5, 0});
    sheen->setEndPoint({0.5, 1});
    body->addSublayer(sheen);
    card->addSublayer(body);

    const QRectF inner = bounds.adjusted(metrics.padding, metrics.padding, -metrics.padding, -metrics.padding);
    auto picture = Layer::make();
    picture->setFrame(inner);
    picture->setContents(image);
    picture->setContentsGravity(layerkit::ContentsGravity::resizeAspectFill);
    picture->setMasksToBounds(true);
    picture->setCornerRadius(metrics.imageCornerRadius);
    picture->setBorderWidth(0.5);
    picture->setBorderColor(grey(0, 0.3));
    picture->setBackgroundColor(grey(0.15, 1));
    card->addSublayer(picture);

    auto dim = Layer::make();
    dim->setFrame(inner);
    dim->setCornerRadius(metrics.imageCornerRadius);
    dim->setBackgroundColor(QColor(10, 8, 6));
    dim->setOpacity(0);
    card->addSublayer(dim);

    // The sheen lies inside the body, where the loop over the card's direct sublayers does not
    // reach it; the shadows are reached only by that loop.
    for (const auto& layer : {card, body, std::shared_ptr<Layer>(sheen), picture, dim}) layer->setContentsScale(scale);
    for (const auto& layer : card->sublayers()) layer->setContentsScale(scale);
    return card;
}

// Bakes curve and spring into key frames: 0.75 s at 120 a second gives 90 steps and 91 transforms.
// They are evenly spaced in time, so no key times are set.
std::unique_ptr<layerkit::Animation> FlyInAnimator::flyAnimation(const FlightPath& path, double start) {
    auto fly = std::make_unique<KeyframeAnimation>(KeyPath("transform"));
    for (double t : FlightPath::sampleTimes(0, FlightPath::handOver))
        fly->values.emplace_back(path.transform(FlightPath::progress(t)));
    fly->duration = FlightPath::handOver;
    fly->beginTime = start;
    return fly;
}

// Plays the remaining stretch of about 0.45 s, from 0.75 s to the spring's end near 1.2 s.
std::unique_ptr<layerkit::Animation> FlyInAnimator::settleAnimation(const FlightPath& path, double cardHeight,
                                                                    double start) {
    auto settle = std::make_unique<KeyframeAnimation>(KeyPath("transform"));
    const auto times = FlightPath::sampleTimes(FlightPath::handOver, FlightPath::springEnd);
    for (std::size_t i = 0; i < times.size(); ++i) {
        // The spring comes to rest exactly on the slot.
        const double x = i + 1 == times.size() ? 1 : FlightPath::progress(times[i]);
        settle->values.emplace_back(path.settleTransform(x, cardHeight));
    }
    // The values add to the transform the strip's card already has. The last one has scale 1 and
    // no offset, so the card ends exactly in its own place.
    settle->additive = true;
    settle->duration = FlightPath::springEnd - FlightPath::handOver;
    // Counted from the launch, not from the landing, so both parts follow one spring and meet at
    // 0.75 s.
    settle->beginTime = start + FlightPath::handOver;
    return settle;
}

// `onStart` runs before this returns, in the transaction that adds the card; on landing come
// `onLand` and then `done`. Without a see-through window `onStart` is not called, and `onLand`
// gets null, meaning there is no settle to play.
void FlyInAnimator::fly(const Flight& flight, const StripMetrics& metrics, bool isDark, QScreen& screen,
                        std::function<void()> onStart, Landing onLand, std::function<void()> done) {
    OverlayWindow* window = overlayWindow(screen);
    if (!window || !window->isTranslucent()) {
        // Nothing can be seen flying: the card that waits for it takes over at once.
        if (onLand) onLand(nullptr);
        if (done) done();
        return;
    }
    // Balanced by the decrement in `land`; while the count is above zero no overlay window is
    // hidden.
    ++inFlight_;
    window->show();
    window->raise();
    const std::shared_ptr<Layer> root = window->content().rootLayer();
    const QRectF target = toWindow(flight.target, screen);
    std::optional<QRectF> source;
    if (flight.source) source = toWindow(*flight.source, screen);
    const FlightPath path = FlightPath::make(source, target);
    const auto card = makeCard(flight.image, target.size(), metrics, isDark, screen.devicePixelRatio());
    const std::shared_ptr<Layer> dim = card->sublayers().back();
    // One start time serves flight, darkening and settle, which keeps them in step.
    const double start = layerkit::mediaTime();
    // Shared rather than unique because the landing lambda goes into a std::function, which needs
    // a copyable callable.
    std::shared_ptr<layerkit::Animation> settle = settleAnimation(path, target.height(), start);

    // The window may be replaced during the flight; the pointer then reads null instead of
    // dangling.
    QPointer<OverlayWindow> held(window);
    auto land = [this, held, card, settle, onLand = std::move(onLand), done = std::move(done)] {
        {
            // One transaction holds both the hand-over and the removal, so that the two cards
            // change places together, with no gap or double picture between them.
            layerkit::Transaction transaction;
            // The animation is only lent: the landing lambda owns it, so the receiver must not
            // keep the pointer.
            if (onLand) onLand(settle.get());
            card->removeFromSuperlayer();
        }
        // Must come before the idle check, which would otherwise still count this flight.
        --inFlight_;
        if (held) orderOutIfIdle(*held);
        if (done) done();
    };
    animate(FlightPath::handOver, std::move(land), [&] {
        // The layers' own values are those of the hand-over, so the card does not jump if it
        // outlasts its animations. The position is the slot's centre, and the transform moves the
        // card back from there onto the curve.
        card->setPosition(path.end);
        card->setTransform(path.transform(FlightPath::progress(FlightPath::handOver)));
        dim->setOpacity(flight.landingDim);
        root->addSublayer(card);
        card->addAnimation(*flyAnimation(path, start), "fly");
        card->addAnimation(fade(0.4, 1, 0.14, TimingFunction::easeOut()), "appear");
        dim->addAnimation(darkenAnimation(flight.landingDim, start), "darken");
        if (onStart) onStart();
    });
}

// Leaves `inFlight_` alone: the mark's own layer is what keeps the window from counting as idle.
// `done` runs at once when the origin is unknown or the window is not see-through.
void FlyInAnimator::markOrigin(const CaptureOrigin& origin, QScreen& screen, std::function<void()> done) {
    OverlayWindow* window = origin.isUnknown() ? nullptr : overlayWindow(screen);
    if (!window || !window->isTranslucent()) {
        if (done) done();
        return;
    }
    window->show();
    window->raise();
    QPointer<OverlayWindow> held(window);
    auto then = [this, held, done = std::move(done)] {
        if (held) orderOutIfIdle(*held);
        if (done) done();
    };
    Layer& root = *window->content().rootLayer();
    if (const auto* cursor = origin.cursorValue()) {
        ring(root, toWindow(QRectF(cursor->x, cursor->y, 0, 0), screen).topLeft(), std::move(then));
        return;
    }
    // Unknown origins and cursors have returned by now, so a region is what remains.
    const Rect r = origin.regionValue()->standardized();
    const QRectF rect = toWindow(QRectF(r.x, r.y, r.width, r.height), screen);
    const QRect frame = screen.geometry();
    // A region that nearly fills the screen flashes whole: on 1920 × 1080 that means at least 1919
    // wide and 1050 high.
    if (rect.width() >= frame.width() - 1 && rect.height() >= frame.height() - 30)
        flash(root, rect, 0.6, 0.22, std::move(then));
    else
        outline(root, rect, std::move(then));
}

// A 36-point square with corner radius 18 is a circle; scaled from 0.5 to 1.6 it grows from 18 to
// 57.6 points across.
void FlyInAnimator::ring(Layer& root, QPointF point, std::function<void()> then) {
    auto ring = Layer::make();
    ring->setFrame(QRectF(point.x() - 18, point.y() - 18, 36, 36));
    ring->setCornerRadius(18);
    ring->setBorderWidth(2);
    ring->setBorderColor(StripTheme::warmLight());
    BasicAnimation grow(KeyPath("transform.scale"), 0.5, 1.6, 0.3);
    grow.timingFunction = TimingFunction::easeOut();
    animate(0.3, [ring, then = std::move(then)] {
        // The layer goes before `then` is called, because `then` hides the window only if the root
        // has no sublayers. The flash keeps the same order.
        ring->removeFromSuperlayer();
        then();
    }, [&] {
        ring->setOpacity(0);
        ring->addAnimation(grow, "grow");
        ring->addAnimation(fade(1, 0, 0.3, TimingFunction::easeOut()), "fade");
        root.addSublayer(ring);
    });
}

// Starts at opacity `from` without fading in, and clears over `duration` seconds.
void FlyInAnimator::flash(Layer& root, const QRectF& rect, double from, double duration, std::function<void()> then) {
    auto white = Layer::make();
    white->setFrame(rect);
    white->setBackgroundColor(grey(1, 1));
    animate(duration, [white, then = std::move(then)] {
        white->removeFromSuperlayer();
        then();
    }, [&] {
        white->setOpacity(0);
        white->addAnimation(fade(from, 0, duration, TimingFunction::easeOut()), "fade");
        root.addSublayer(white);
    });
}

void FlyInAnimator::outline(Layer& root, const QRectF& rect, std::function<void()> then) {
    auto line = Layer::make();
    line->setFrame(rect);
    line->setBorderColor(grey(1, 0.9));
    line->setBorderWidth(1.5);
    line->setBackgroundColor(grey(1, 0.08));
    // Held weakly, as the window and its root layer may be gone when the outline ends; `then`
    // still runs in that case.
    std::weak_ptr<Layer> weakRoot = root.shared_from_this();
    // Mutable so that `then` can be moved on into the flash, which calls it at its own end: about
    // 0.14 + 0.16 = 0.3 s in all.
    animate(0.14, [this, line, rect, weakRoot, then = std::move(then)]() mutable {
        line->removeFromSuperlayer();
        // The outline gives way at once to a short flash of the same region.
        if (const auto alive = weakRoot.lock()) flash(*alive, rect, 0.7, 0.16, std::move(then));
        else then();
    }, [&] {
        line->setOpacity(1);
        line->addAnimation(fade(0, 1, 0.14, TimingFunction::standard()), "fade");
        root.addSublayer(line);
    });
}

// Needs both conditions: flights are counted, while origin marks show only as sublayers of the
// root.
void FlyInAnimator::orderOutIfIdle(OverlayWindow& window) {
    if (inFlight_ == 0 && window.content().rootLayer()->sublayers().empty()) window.hide();
}

} // namespace orvane
