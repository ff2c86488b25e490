/*
 * Shows one capture in a frameless window that stays on top, and turns keys, held modifiers and
 * drops into changes of the window, calls on its content view or callbacks to its host. Whether
 * the pointer reaches the panel follows from two flags, click-through and closing, which are
 * turned into an X input region again whenever one of them changes or the window is shown, mapped
 * or reparented. Opening and closing animate the content's card layer inside a window that keeps
 * its geometry. Closing the window also deletes the panel, so an animated close waits for its
 * transaction to complete.
 */
#include "Orvane/Floating/FloatingLanternPanel.h"

#include "LayerKit/Animation/BasicAnimation.h"
#include "LayerKit/Animation/SpringAnimation.h"
#include "LayerKit/Animation/Transaction.h"
#include "LayerKit/Layers/Layer.h"
#include "Orvane/Floating/FloatingLanternView.h"
#include "Orvane/Floating/FloatingLanterns.h"
#include "Orvane/Hub/MacKeyPress.h"
#include "Orvane/Loupe/FloatingLoupe.h"
#include "OrvaneCore/Input/KeyCombo.h"
#include "OrvaneSystem/Assistant/LineTranslator.h"
#include "OrvaneSystem/Desktop/CompositingManager.h"
#include "OrvaneSystem/Desktop/ScreenUtilities.h"
#include "OrvaneSystem/Desktop/X11Windows.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QPropertyAnimation>
#include <QScreen>

#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

// The opening and closing spring of the card.
constexpr double springMass = 1, springStiffness = 170, springDamping = 22;
// The longest a closing spring runs before the window goes.
constexpr double longestClose = 0.45;

// The damping ratio is 22 / (2·√170), about 0.84, so the card runs slightly past its target before
// it rests. The duration is asked for last, once the spring's constants are set.
layerkit::SpringAnimation cardSpring(const layerkit::Transform& from, const layerkit::Transform& to) {
    layerkit::SpringAnimation spring{layerkit::KeyPath("transform")};
    spring.mass = springMass;
    spring.stiffness = springStiffness;
    spring.damping = springDamping;
    spring.initialVelocity = 0;
    spring.fromValue = from;
    spring.toValue = to;
    spring.duration = spring.settlingDuration();
    return spring;
}

} // namespace

std::optional<FloatingLanternPanel::KeyAction> FloatingLanternPanel::keyAction(const MacKeyPress& press) {
    // "Ctrl alone" is the whole modifier state: Caps Lock being on makes it something else.
    const bool commandOnly = press.modifiers == KeyCombo::command && !press.capsLock;
    // Codes 53, 69 and 78 act whatever the modifiers. Code 24 takes command with or without shift,
    // and the remaining ones need command alone. A press that gives none here is still offered to
    // the translation keys.
    switch (press.keyCode) {
    case 8: return commandOnly ? std::optional(KeyAction::copy) : std::nullopt;
    case 13: return commandOnly ? std::optional(KeyAction::close) : std::nullopt;
    case 53: return KeyAction::close;
    case 24:
        return !press.capsLock && (press.modifiers == KeyCombo::command ||
                                   press.modifiers == (KeyCombo::command | KeyCombo::shift))
                   ? std::optional(KeyAction::zoomIn)
                   : std::nullopt;
    case 69: return KeyAction::zoomIn;
    case 27: return commandOnly ? std::optional(KeyAction::zoomOut) : std::nullopt;
    case 78: return KeyAction::zoomOut;
    default: return std::nullopt;
    }
}

FloatingLanternPanel::FloatingLanternPanel(const LanternID& id, const QImage& image, const QRect& frame)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint),
      id_(id), openedAt_(std::chrono::steady_clock::now()) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    // close() destroys the panel, so it has to be made with new, and nothing may use it through a
    // plain pointer once it has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    if (compositingManagerRuns()) {
        setAttribute(Qt::WA_TranslucentBackground);
    } else {
        // Opaque, the corners the rounded card leaves show dark rather than the window colour.
        QPalette dark = palette();
        dark.setColor(QPalette::Window, Qt::black);
        setPalette(dark);
        setAutoFillBackground(true);
    }
    setWindowTitle(tr("Floating capture"));
    setAccessibleName(tr("Floating capture"));
    setGeometry(frame);
    content_ = new FloatingLanternView(image, frame.size(), this);
    content_->setGeometry(rect());
}

FloatingLanternPanel::~FloatingLanternPanel() = default;

QScreen* FloatingLanternPanel::currentScreen() const {
    // Null is still possible when no screen is connected, so callers check the result.
    if (QScreen* own = screen()) return own;
    return QGuiApplication::primaryScreen();
}

void FloatingLanternPanel::orderFront() {
    show();
    raise();
}

void FloatingLanternPanel::keyPressEvent(QKeyEvent* event) {
    const auto press = MacKeyPress::of(*event);
    const auto action = press ? keyAction(*press) : std::nullopt;
    if (!action) {
        // The base class gets only what neither key table takes, which leaves the event ignored
        // for a parent or the application to see.
        if (!handleTranslationKey(*event)) QWidget::keyPressEvent(event);
        return;
    }
    switch (*action) {
    case KeyAction::copy:
        onCopy();
        content_->flashCopied();
        break;
    case KeyAction::close: onClose(); break;
    case KeyAction::zoomIn: zoom(zoomStep); break;
    // The inverse factor undoes one step in, apart from the outward rounding in zoomed() and its
    // size limits.
    case KeyAction::zoomOut: zoom(1 / zoomStep); break;
    }
}

bool FloatingLanternPanel::handleTranslationKey(const QKeyEvent& event) {
    const auto press = MacKeyPress::of(event);
    if (!press || press->modifiers != 0) return false;
    FloatingExtras& extras = content_->extras();
    constexpr std::uint32_t keyT = 17, keySpace = 49;
    // A held key must not flip the translation back and forth, so repeats are left unhandled. The
    // same goes for a panel with no owner or links to carry out the toggle.
    if (press->keyCode == keyT && !event.isAutoRepeat() && extras.canTranslate && owner && owner->links) {
        owner->links->toggleTranslation(*this);
        return true;
    }
    // Repeats of a held Space are swallowed without redrawing. While no translation is shown,
    // Space is passed on unhandled.
    if (press->keyCode == keySpace && extras.translation.is(TranslationPhase::Kind::shown)) {
        if (!event.isAutoRepeat()) {
            extras.showingOriginal = true;
            content_->updateTranslatedLayer();
        }
        return true;
    }
    return false;
}

// Ends what the Space press began. Modifiers aren't checked here, unlike on the press, so the
// translation comes back even if Shift went down in the meantime.
void FloatingLanternPanel::keyReleaseEvent(QKeyEvent* event) {
    FloatingExtras& extras = content_->extras();
    // An X server sends a release before every repeat of a held key: only the last one counts.
    if (event->key() == Qt::Key_Space && extras.showingOriginal && !event->isAutoRepeat()) {
        extras.showingOriginal = false;
        content_->updateTranslatedLayer();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

// Scales the frame about its centre, keeping its aspect and at most 90% of the area each way. The
// height limit comes last and outranks the smallest width. A 400 × 400 frame at factor 1.25 in a
// 1000 × 500 area would be 500 high; the limit is 450, so it becomes 450 × 450.
QRect FloatingLanternPanel::zoomed(const QRect& frame, double factor, const QRect& area) {
    const double aspect = frame.width() / std::max(1.0, double(frame.height()));
    double width = std::min(std::max(smallestWidth, factor * frame.width()), 0.9 * area.width());
    double height = width / aspect;
    if (height > 0.9 * area.height()) {
        height = 0.9 * area.height();
        width = aspect * height;
    }
    // Taken in floating point, because QRect's own centre is rounded to a whole pixel and the
    // panel would drift over repeated zooms.
    const QPointF centre = QRectF(frame).center();
    const double left = std::floor(centre.x() - width / 2), top = std::floor(centre.y() - height / 2);
    const double right = std::ceil(centre.x() + width / 2), bottom = std::ceil(centre.y() + height / 2);
    return QRect(int(left), int(top), int(right - left), int(bottom - top));
}

void FloatingLanternPanel::zoom(double factor) {
    QScreen* screen = currentScreen();
    if (!screen) return;
    const QRect frame = zoomed(geometry(), factor, screen->availableGeometry());
    setGeometry(frame);
    // No layout manages the content view, so it has to be resized by hand together with the
    // window.
    content_->setGeometry(QRect(QPoint(), frame.size()));
}

// The floor of 0.2 keeps the panel visible however often it is dimmed.
void FloatingLanternPanel::addAlpha(double delta) { setWindowOpacity(std::clamp(windowOpacity() + delta, 0.2, 1.0)); }

void FloatingLanternPanel::setClickThrough(bool flag) {
    if (flag == clickThrough_) return;
    // The flag changes before the region is applied, since applyInputRegion() reads it.
    clickThrough_ = flag;
    applyInputRegion();
    content_->hideControls();
}

void FloatingLanternPanel::applyModifiers(Qt::KeyboardModifiers modifiers) {
    setClickThrough(clickThroughHeld(modifiers));
    // Asked of the cursor's position rather than of enter and leave events, which don't arrive
    // while the input region is empty.
    const bool over = isVisible() && frameGeometry().contains(QCursor::pos());
    content_->loupe().setMode(FloatingLoupe::modeFor(over, modifiers));
}

void FloatingLanternPanel::tearDownExtras() {
    // The running translation ends without a word: the panel it would show on is going.
    if (auto& translator = content_->extras().translator) translator->cancel();
    content_->loupe().tearDown();
}

void FloatingLanternPanel::applyInputRegion() {
    // Without this test winId() would create the native window early. Nothing is lost by
    // returning: showEvent() applies the region once the window exists.
    if (!testAttribute(Qt::WA_WState_Created)) return;
    // The largest rectangle X takes: the server clips it to the window, whatever its size becomes.
    const bool takesPointer = !clickThrough_ && !closing_;
    X11Windows::setInputRegion(static_cast<X11Windows::WindowID>(winId()),
                               takesPointer ? std::vector<QRect>{QRect(0, 0, 32767, 32767)} : std::vector<QRect>{});
}

// Both the panel's top and the pointer must be at the bar, with y growing downwards. With the
// screen's top at 0 and a bar of 30, the frame's top may be at most 32 and the pointer at most 36,
// so a panel held far below its top edge doesn't count.
bool FloatingLanternPanel::dropsOnMenuBar(const QRect& screen, int menuBar, const QRect& frame, QPoint pointer) {
    const int edge = screen.top() + menuBar;
    return frame.top() <= edge + 2 && pointer.y() <= edge + 6;
}

void FloatingLanternPanel::checkDropOnMenuBar(QPoint pointer) {
    QScreen* screen = currentScreen();
    if (!screen) return;
    if (dropsOnMenuBar(screen->geometry(), ScreenUtilities::menuBarHeight(*screen), geometry(), pointer))
        onDropOnMenuBar();
}

// Maps the panel's frame onto a card's rectangle, both in global coordinates. For a 400 × 300
// panel at (100, 100) and a 200 × 150 card at (0, 0), the scale is 0.5 and the shift between
// centres is (-200, -175). Scaling comes first so that the shift itself isn't scaled.
layerkit::Transform FloatingLanternPanel::cardTransform(const QRectF& cardRect) const {
    const QRectF frame = geometry();
    const auto scale = layerkit::Transform::makeScale(cardRect.width() / std::max(1.0, frame.width()),
                                                      cardRect.height() / std::max(1.0, frame.height()));
    const QPointF shift = cardRect.center() - frame.center();
    return scale.then(layerkit::Transform::makeTranslation(shift.x(), shift.y()));
}

void FloatingLanternPanel::animateIn(const std::optional<QRectF>& cardRect, bool reduceMotion) {
    if (reduceMotion) {
        // This fades the whole window and moves nothing. The animation is the panel's child, so it
        // goes with the panel if that closes before the 180 ms are over.
        auto* fade = new QPropertyAnimation(this, "windowOpacity", this);
        fade->setDuration(180);
        fade->setStartValue(0.0);
        fade->setEndValue(1.0);
        fade->start(QAbstractAnimation::DeleteWhenStopped);
        return;
    }
    // Without a card to grow from, the panel swells from 90% and fades in from nothing; with one
    // it starts at 0.6 opacity, already visible over the card.
    const auto start = cardRect ? cardTransform(*cardRect) : layerkit::Transform::makeScale(0.9);
    layerkit::Layer& card = *content_->card();
    layerkit::Transaction transaction;
    card.addAnimation(cardSpring(start, layerkit::Transform::identity()), "open");
    card.addAnimation(layerkit::BasicAnimation(layerkit::KeyPath("opacity"), cardRect ? 0.6 : 0.0, 1.0, 0.16), "fade");
}

void FloatingLanternPanel::animateOut(const std::optional<QRectF>& cardRect, bool animated, bool reduceMotion) {
    if (!animated || reduceMotion || !isVisible()) {
        close();
        return;
    }
    // Set before the region is applied, so the pointer passes through the panel for as long as the
    // animation lasts.
    closing_ = true;
    applyInputRegion();
    layerkit::Layer& card = *content_->card();
    const auto target = cardRect ? cardTransform(*cardRect) : layerkit::Transform::makeScale(0.94);
    // The panel may be deleted before the transaction completes; the guarded pointer is null by
    // then and the completion does nothing.
    QPointer<FloatingLanternPanel> self(this);
    layerkit::Transaction transaction;
    transaction.setCompletion([self] {
        if (self) self->close();
    });
    auto spring = cardSpring(layerkit::Transform::identity(), target);
    spring.duration = std::min(spring.duration, longestClose);
    // The end state is held until close() runs; otherwise the card could flash back at full size
    // in between.
    spring.fillMode = layerkit::FillMode::forwards;
    spring.removedOnCompletion = false;
    card.addAnimation(spring, "close");
    layerkit::BasicAnimation fade(layerkit::KeyPath("opacity"), 1.0, cardRect ? 0.2 : 0.0, cardRect ? 0.22 : 0.16);
    // The fade waits 0.18 s and lasts 0.22 s, ending at 0.40 s, within the 0.45 s cap on the
    // spring. Filling both ways holds full opacity during the wait.
    if (cardRect) fade.beginTime = layerkit::Transaction::time() + 0.18;
    fade.fillMode = layerkit::FillMode::both;
    fade.removedOnCompletion = false;
    card.addAnimation(fade, "fade");
}

void FloatingLanternPanel::showEvent(QShowEvent* event) {
    // Before the window is mapped: the window manager reads the states as it takes the window.
    X11Windows::keepAboveOnEveryDesktop(static_cast<X11Windows::WindowID>(winId()));
    // Picks up a click-through state set before the native window existed, when applyInputRegion()
    // returned early.
    applyInputRegion();
    QWidget::showEvent(event);
}

bool FloatingLanternPanel::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
    // A frame the window manager puts the panel in must let the pointer through as the panel does.
    if (eventType == "xcb_generic_event_t") {
        // The top bit only marks an event sent by another client, so it is masked off before the
        // type is compared.
        const auto type = static_cast<xcb_generic_event_t*>(message)->response_type & ~0x80;
        if (type == XCB_REPARENT_NOTIFY || type == XCB_MAP_NOTIFY) applyInputRegion();
    }
    // The event still goes to the base class, as the region is only refreshed here and nothing is
    // consumed.
    return QWidget::nativeEvent(eventType, message, result);
}

} // namespace orvane
