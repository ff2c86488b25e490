/*
 * Keeps the open panels in order of opening and is the one place where they are made, found and
 * let go. A panel's own requests come back here as callbacks carrying its lantern's ID. Each way
 * of closing first takes the panel out of the list and then ends in closed(), which stops the
 * modifier timer with the last panel and reports the change. A panel destroyed from outside
 * reaches closed() through its destroyed signal.
 */
#include "Orvane/Floating/FloatingLanterns.h"

#include "Orvane/Floating/FloatingLanternPanel.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

namespace orvane {

FloatingLanterns::FloatingLanterns()
    : readModifiers([] { return QGuiApplication::queryKeyboardModifiers(); }) {}

FloatingLanterns::~FloatingLanterns() {
    // The hub is going too: nothing is told of panels that close with the manager.
    for (auto& panel : std::exchange(panels_, {}))
        if (panel) {
            // Without this, each deletion would call closed() and so onChange while the manager is
            // being destroyed.
            disconnect(panel, nullptr, this, nullptr);
            delete panel.data();
        }
}

FloatingLanternPanel* FloatingLanterns::panel(const LanternID& id) const {
    for (const auto& panel : panels_)
        if (panel && panel->lanternID() == id) return panel.data();
    return nullptr;
}

std::vector<LanternID> FloatingLanterns::visible() const {
    std::vector<LanternID> ids;
    for (const auto& panel : panels_)
        if (panel && panel->isVisible()) ids.push_back(panel->lanternID());
    return ids;
}

// A picture of 2880 × 1800 pixels at scale 2 is 1440 × 900 points; on an area of that size the
// factors are 1, 0.6, 0.9 and 0.9, so it becomes 864 × 540 at (288, 180). The minimum sides apply
// after scaling, so a very narrow picture gets a frame of another shape.
QRect FloatingLanterns::frameFor(QSize pixelSize, const QRect& area, double scale) {
    const double s = scale > 0 ? scale : 1;
    const double w = std::max(1, pixelSize.width()) / s, h = std::max(1, pixelSize.height()) / s;
    const double fit = 0.6 * std::max(area.width(), area.height()) / std::max(w, h);
    const double k = std::min({1.0, fit, 0.9 * area.width() / w, 0.9 * area.height() / h});
    const int width = std::max(80, int(std::lround(w * k))), height = std::max(60, int(std::lround(h * k)));
    const QPointF centre = QRectF(area).center();
    return QRect(int(std::lround(centre.x() - width / 2.0)), int(std::lround(centre.y() - height / 2.0)), width, height);
}

FloatingLanternPanel& FloatingLanterns::floatLantern(const LanternID& id, const QImage& image, QScreen& screen,
                                                     bool reduceMotion, QSize originalSize) {
    // An open panel keeps its picture, size and place, and onChange is not called.
    if (FloatingLanternPanel* open = panel(id)) {
        open->orderFront();
        return *open;
    }
    const QSize pixels = originalSize.isValid() && !originalSize.isEmpty() ? originalSize : image.size();
    auto* made = new FloatingLanternPanel(id, image, frameFor(pixels, screen.availableGeometry(), screen.devicePixelRatio()));
    made->owner = this;
    // The callbacks live in the panel, so they hold the manager weakly and do nothing once it is
    // gone.
    QPointer<FloatingLanterns> self(this);
    made->onClose = [self, id] { if (self) self->close(id, true); };
    made->onCopy = [self, id] { if (self) self->copy(id); };
    made->onDropOnMenuBar = [self, id] { if (self) self->returnToCard(id); };
    // Closed from outside (the window manager), it still leaves the open ones.
    connect(made, &QObject::destroyed, this, &FloatingLanterns::closed);
    panels_.emplace_back(made);
    made->orderFront();
    made->animateIn(cardFrame(id), reduceMotion);
    onChange();
    startModifierTimer();
    return *made;
}

// Disconnecting matters because the caller runs closed() itself, while the window may live on
// through its closing motion; its destruction would otherwise report the same closing twice.
// Already off the list, it also gets no more modifier ticks, and its lantern can be floated anew.
QPointer<FloatingLanternPanel> FloatingLanterns::take(const LanternID& id) {
    const auto found = std::ranges::find_if(panels_, [&](const auto& p) { return p && p->lanternID() == id; });
    if (found == panels_.end()) return nullptr;
    QPointer<FloatingLanternPanel> taken = *found;
    panels_.erase(found);
    disconnect(taken, &QObject::destroyed, this, &FloatingLanterns::closed);
    return taken;
}

void FloatingLanterns::close(const LanternID& id, bool animated) {
    const auto taken = take(id);
    if (!taken) return;
    taken->tearDownExtras();
    taken->animateOut(std::nullopt, animated, motionReduced());
    closed();
}

void FloatingLanterns::returnToCard(const LanternID& id) {
    const auto taken = take(id);
    if (!taken) return;
    taken->tearDownExtras();
    // When the card has no place on the screen, cardFrame gives none and this closes as close()
    // does.
    taken->animateOut(cardFrame(id), true, motionReduced());
    closed();
}

void FloatingLanterns::closeOldest() {
    // Emptied pointers must go first, as the search below reads openedAt() through each one.
    std::erase_if(panels_, [](const auto& p) { return !p; });
    if (panels_.empty()) return;
    // Equal opening times: the first found, which opened first.
    const auto oldest = std::ranges::min_element(panels_, {}, [](const auto& p) { return p->openedAt(); });
    close((*oldest)->lanternID(), true);
}

void FloatingLanterns::closed() {
    // Qt clears guarded pointers before it emits destroyed, so a panel closed from outside is
    // already null here and is dropped.
    std::erase_if(panels_, [](const auto& p) { return !p; });
    if (panels_.empty()) modifierTimer_.reset();
    onChange();
}

void FloatingLanterns::startModifierTimer() {
    if (modifierTimer_) return;
    modifierTimer_ = std::make_unique<QTimer>();
    modifierTimer_->setInterval(100);
    modifierTimer_->setTimerType(Qt::CoarseTimer);
    connect(modifierTimer_.get(), &QTimer::timeout, this, &FloatingLanterns::modifierTick);
    modifierTimer_->start();
}

void FloatingLanterns::modifierTick() {
    // The keyboard as it is now, not as the last event said: the keys may be held over another application.
    const Qt::KeyboardModifiers held = readModifiers ? readModifiers() : Qt::NoModifier;
    for (const auto& panel : panels_)
        if (panel) panel->applyModifiers(held);
}

} // namespace orvane
