/*
 * Builds one floating capture as a stack of layers and turns pointer input over it into calls on
 * the panel and, through links(), on the manager's hub. The layers are made once; afterwards a
 * resize sets their frames again, while hovering, flashes and translations change opacity, text or
 * contents. Left presses, moves and releases are offered to the loupe first, and what it declines
 * reaches the controls or drags the window. The hub belongs to a manager that can go before the
 * panel, so it is looked up and checked at each use.
 */
#include "Orvane/Floating/FloatingLanternView.h"

#include "LayerKit/Animation/BasicAnimation.h"
#include "LayerKit/Animation/KeyframeAnimation.h"
#include "LayerKit/Animation/Transaction.h"
#include "LayerKit/Layers/Layer.h"
#include "LayerKit/Layers/ShapeLayer.h"
#include "Orvane/Floating/FloatingLanternPanel.h"
#include "Orvane/Floating/FloatingLanterns.h"
#include "Orvane/Layers/Colours.h"
#include "Orvane/Layers/PillLayer.h"
#include "Orvane/Loupe/FloatingLoupe.h"
#include "Orvane/Loupe/RulerOverlayLayer.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QWheelEvent>

#include <algorithm>

namespace orvane {

namespace {

// How long the hover controls take to come and go.
constexpr double controlsFade = 0.15;
// Clicks this far around the close button and the Copy pill still hit them.
constexpr double hitSlop = 4;

// Starts from the opacity on screen, not the one last set, so a fade turned round half-way goes on
// without a jump: caught at 0.4 on its way out, it rises from 0.4 to 1. The layer's own value
// takes the goal at once, ready for when the animation is over.
void fadeTo(layerkit::Layer& layer, double opacity) {
    const double from = layer.presentation().opacity;
    layer.setOpacity(opacity);
    layer.addAnimation(layerkit::BasicAnimation(layerkit::KeyPath("opacity"), from, opacity, controlsFade), "fade");
}

} // namespace

FloatingLanternView::FloatingLanternView(const QImage& image, QSize size, FloatingLanternPanel* panel)
    : LayerView(panel), panel_(panel), image_(image) {
    // The size comes first because build() ends in a layout that reads it. A widget not yet shown
    // gets its resize event later, so resizeEvent() does not run before the layers exist.
    resize(size);
    // The loupe follows the pointer through mouseMoveEvent(), which without tracking would come
    // only while a button is held.
    setMouseTracking(true);
    setAccessibleName(tr("Floating capture"));
    build();
}

// Defined here, where FloatingLoupe is a complete type: the header only declares it, and the
// unique_ptr needs the whole type to delete it.
FloatingLanternView::~FloatingLanternView() = default;

// The pointer leads into the manager's own optional, so use it at once and do not store it;
// callers ask again each time.
const FloatingLanternLinks* FloatingLanternView::links() const {
    if (!panel_ || !panel_->owner || !panel_->owner->links) return nullptr;
    return &*panel_->owner->links;
}

// The order matters: setUpExtras() and buildLoupe() find their places by looking up imageLayer_
// and controls_ among the card's sublayers, and layoutParts() sets frames on parts that all three
// make, so it comes last.
void FloatingLanternView::build() {
    const double scale = backingScale();
    card_ = layerkit::Layer::make();
    card_->setCornerRadius(10);
    card_->setMasksToBounds(true);
    card_->setBorderWidth(0.5);
    card_->setBorderColor(grey(1, 0.35));
    card_->setBackgroundColor(grey(0.12, 1));
    rootLayer()->addSublayer(card_);

    // The picture is set once and fills the card, cropped to the card's shape.
    imageLayer_ = layerkit::Layer::make();
    imageLayer_->setContents(image_);
    imageLayer_->setContentsGravity(layerkit::ContentsGravity::resizeAspectFill);
    imageLayer_->setContentsScale(scale);
    card_->addSublayer(imageLayer_);

    // The buttons and pills of the hover controls share this parent, so one opacity fades them
    // together. It starts at 0 to agree with showsControls_, which starts false.
    controls_ = layerkit::Layer::make();
    controls_->setOpacity(0);
    card_->addSublayer(controls_);

    closeButton_ = layerkit::Layer::make();
    closeButton_->setBounds(QRectF(0, 0, 20, 20));
    closeButton_->setCornerRadius(10);
    closeButton_->setBackgroundColor(grey(0, 0.6));
    closeButton_->setBorderWidth(0.5);
    closeButton_->setBorderColor(grey(1, 0.35));
    auto cross = std::make_shared<layerkit::ShapeLayer>();
    QPainterPath lines;
    lines.moveTo(6.5, 6.5);
    lines.lineTo(13.5, 13.5);
    lines.moveTo(13.5, 6.5);
    lines.lineTo(6.5, 13.5);
    cross->setFrame(QRectF(0, 0, 20, 20));
    cross->setPath(lines);
    cross->setFillColor(Qt::transparent);
    cross->setStrokeColor(Qt::white);
    cross->setLineWidth(1.6);
    cross->setLineCap(Qt::RoundCap);
    cross->setContentsScale(scale);
    closeButton_->addSublayer(cross);
    controls_->addSublayer(closeButton_);

    copyPill_ = PillLayer::make();
    copyPill_->configure(tr("Copy"), 11, scale);
    controls_->addSublayer(copyPill_);

    // The two flash pills lie on the card and not in controls_, so they can be seen while the
    // hover controls are hidden. Their own opacity stays 0; only a flash raises it for a while.
    copiedPill_ = PillLayer::make();
    copiedPill_->configure(tr("Copied"), 11.5, scale);
    copiedPill_->setOpacity(0);
    card_->addSublayer(copiedPill_);

    notePill_ = PillLayer::make();
    notePill_->configure(QStringLiteral(" "), 11.5, scale);
    notePill_->setOpacity(0);
    card_->addSublayer(notePill_);
    setUpExtras(scale);
    buildLoupe(scale);
    layoutParts();
}

void FloatingLanternView::buildLoupe(double scale) {
    ruler_ = RulerOverlayLayer::make();
    ruler_->configure(scale);
    // Over the picture, under the hover controls.
    const auto& layers = card_->sublayers();
    // At this point the card holds the picture at 0, the translation at 1 and the controls at 2,
    // so the ruler goes in at 2 and moves the controls to 3.
    const auto controls = std::ranges::find(layers, controls_);
    card_->insertSublayer(ruler_, std::size_t(controls - layers.begin()));
    loupe_ = std::make_unique<FloatingLoupe>(*this, ruler_);
    // Looked up whenever the loupe asks, since the lantern may have left the store or the manager
    // may be gone; either way there is no source.
    loupe_->source = [this]() -> std::optional<FloatingLoupe::Source> {
        const FloatingLanternLinks* hub = links();
        const auto lantern = hub && panel_ ? hub->lantern(panel_->lanternID()) : std::nullopt;
        if (!lantern) return std::nullopt;
        return FloatingLoupe::Source{lantern->fileURL, lantern->kind == LanternKind::image};
    };
    // The result tells the loupe whether the text was handed on; false means there was no hub to
    // take it.
    loupe_->copy = [this](const std::string& text) {
        const FloatingLanternLinks* hub = links();
        if (!hub) return false;
        hub->copyText(text);
        return true;
    };
}

void FloatingLanternView::setUpExtras(double scale) {
    // The translation covers the picture exactly, cropped as it is, under the controls.
    auto& translated = extras_.translatedLayer = layerkit::Layer::make();
    translated->setContentsGravity(layerkit::ContentsGravity::resizeAspectFill);
    translated->setContentsScale(scale);
    translated->setOpacity(0);
    const auto& below = card_->sublayers();
    card_->insertSublayer(translated, std::size_t(std::find(below.begin(), below.end(), imageLayer_) - below.begin()) + 1);

    // This pill and the microphone start hidden; layoutExtraPills() decides from canTranslate,
    // showsMicrophone and the room left whether they appear.
    auto& pill = extras_.translatePill = PillLayer::make();
    pill->configure(tr("Translate"), 11, scale);
    pill->setHidden(true);
    controls_->addSublayer(pill);

    auto& mic = extras_.micButton = layerkit::Layer::make();
    mic->setBounds(QRectF(0, 0, 20, 20));
    mic->setCornerRadius(10);
    mic->setBackgroundColor(grey(0, 0.6));
    mic->setBorderWidth(0.5);
    mic->setBorderColor(grey(1, 0.35));
    auto icon = layerkit::Layer::make();
    // An 11-point glyph in a 20-point button leaves (20 - 11) / 2 = 4.5 points on each side.
    icon->setFrame(QRectF(4.5, 4.5, 11, 11));
    icon->setContentsGravity(layerkit::ContentsGravity::resizeAspect);
    icon->setContentsScale(scale);
    icon->setContents(microphoneGlyph(11, scale));
    mic->addSublayer(icon);
    mic->setHidden(true);
    controls_->addSublayer(mic);
}

// Works from the Copy pill's present frame, so that pill must be placed first, as layoutPills()
// does.
void FloatingLanternView::layoutExtraPills() {
    const auto layout = ExtraPillsLayout::of(copyPill_->frame(), extras_.translatePill->bounds().size(),
                                             extras_.canTranslate, extras_.micButton->bounds().size(),
                                             extras_.showsMicrophone);
    extras_.translatePill->setFrame(layout.translate);
    extras_.translatePill->setHidden(layout.translateHidden);
    extras_.micButton->setFrame(layout.microphone);
    extras_.micButton->setHidden(layout.microphoneHidden);
}

void FloatingLanternView::updateTranslatePill() {
    using Kind = TranslationPhase::Kind;
    // The text is set before the layout because the layout reads the pill's size, which a longer
    // or shorter word may change.
    switch (extras_.translation.kind) {
    case Kind::working: extras_.translatePill->setText(tr("Translating…")); break;
    case Kind::shown: extras_.translatePill->setText(tr("Original")); break;
    case Kind::off: extras_.translatePill->setText(tr("Translate")); break;
    }
    layerkit::Transaction transaction;
    layoutExtraPills();
}

// The image and the copy for lastTranslation are taken before the move empties `translated`. Both
// fields are set before updateTranslatedLayer(), which reads the phase for the opacity and
// lastTranslation for the description.
void FloatingLanternView::setTranslationPhase(TranslatedImage translated) {
    extras_.translatedLayer->setContents(translated.image);
    extras_.lastTranslation = translated;
    extras_.translation = TranslationPhase::shown(std::move(translated));
    updateTranslatedLayer();
    updateTranslatePill();
}

void FloatingLanternView::updateTranslatedLayer() {
    const bool visible = extras_.translation.is(TranslationPhase::Kind::shown) && !extras_.showingOriginal;
    const bool still = panel_ && panel_->owner && panel_->owner->reduceMotion && panel_->owner->reduceMotion();
    auto& layer = *extras_.translatedLayer;
    const double from = layer.presentation().opacity, to = visible ? 1 : 0;
    layer.setOpacity(to);
    // With reduced motion, or when the opacity on screen is already right, the value simply stands
    // and a fade still running is removed, so that it cannot play over it.
    if (!still && from != to)
        layer.addAnimation(layerkit::BasicAnimation(layerkit::KeyPath("opacity"), from, to, 0.14), "fade");
    else layer.removeAnimation("fade");
    // The name stays the panel's; the translated lines describe what is shown.
    setAccessibleDescription(visible && extras_.lastTranslation
                                 ? QString::fromStdString(extras_.lastTranslation->joinedText())
                                 : QString());
}

// Pills in controls_ stay in place when faded out, so showsControls_ is checked first or unseen
// pills would take clicks. The translate pill is tested before the microphone and wins where their
// enlarged areas overlap.
bool FloatingLanternView::handlePillClick(QPointF at) {
    const FloatingLanternLinks* hub = links();
    if (!showsControls_ || !panel_ || !hub) return false;
    const auto& pill = extras_.translatePill;
    if (!pill->isHidden() && pill->frame().adjusted(-4, -4, 4, 4).contains(at)) {
        hub->toggleTranslation(*panel_);
        return true;
    }
    const auto& mic = extras_.micButton;
    if (mic->isHidden() || !mic->frame().adjusted(-3, -3, 3, 3).contains(at)) return false;
    hub->toggleVoiceNote(panel_->lanternID());
    return true;
}

// The card and controls_ both start at (0, 0) of the view, which lets the click tests compare
// event positions with button frames without converting them.
void FloatingLanternView::layoutParts() {
    fitRootLayer();
    const QRectF bounds(QPointF(0, 0), QSizeF(size()));
    layerkit::Transaction transaction;
    for (const auto& layer : {card_, imageLayer_, extras_.translatedLayer, controls_}) layer->setFrame(bounds);
    ruler_->setFrame(bounds);
    closeButton_->setFrame(QRectF(8, 8, 20, 20));
    layoutPills();
}

void FloatingLanternView::layoutPills() {
    const QRectF bounds(QPointF(0, 0), QSizeF(size()));
    const QSizeF copy = copyPill_->bounds().size(), copied = copiedPill_->bounds().size();
    // On a card 300 points wide, a Copy pill 50 wide starts at 300 - 50 - 8 = 242, level with the
    // close button at the other corner.
    copyPill_->setFrame(QRectF(QPointF(bounds.width() - copy.width() - 8, 8), copy));
    copiedPill_->setFrame(QRectF(QPointF((bounds.width() - copied.width()) / 2, bounds.height() - copied.height() - 10), copied));
    const QSizeF note = notePill_->bounds().size();
    notePill_->setFrame(QRectF(QPointF((bounds.width() - note.width()) / 2, bounds.height() - note.height() - 10), note));
    layoutExtraPills();
}

void FloatingLanternView::resizeEvent(QResizeEvent* event) {
    LayerView::resizeEvent(event);
    layoutParts();
}

// The early return keeps a repeated call from starting the fade again.
void FloatingLanternView::setShowsControls(bool shows) {
    if (shows == showsControls_) return;
    showsControls_ = shows;
    fadeTo(*controls_, shows ? 1 : 0);
}

void FloatingLanternView::hideControls() { setShowsControls(false); }

// While click-through, the controls stay hidden, as clicks on them would go to the window below.
void FloatingLanternView::enterEvent(QEnterEvent* event) {
    // A tool in use keeps the controls off the picture it reads.
    if ((!panel_ || !panel_->clickThrough()) && loupe_->mode() == LoupeMode::off) setShowsControls(true);
    LayerView::enterEvent(event);
}

void FloatingLanternView::leaveEvent(QEvent* event) {
    setShowsControls(false);
    loupe_->pointerLeft();
    LayerView::leaveEvent(event);
}

void FloatingLanternView::flashCopied() {
    layerkit::KeyframeAnimation flash{layerkit::KeyPath("opacity")};
    flash.values = {0.0, 1.0, 1.0, 0.0};
    // Of the 1.2 seconds, the pill rises for 0.144, stays full until 0.96 and then fades out.
    flash.keyTimes = {0, 0.12, 0.8, 1};
    flash.duration = 1.2;
    copiedPill_->addAnimation(flash, "copied");
}

void FloatingLanternView::flashNote(const QString& text, double seconds) {
    {
        // The pill is centred by its size, so it is laid out again after each new text.
        layerkit::Transaction transaction;
        notePill_->setText(text);
        layoutPills();
    }
    layerkit::KeyframeAnimation flash{layerkit::KeyPath("opacity")};
    flash.values = {0.0, 1.0, 1.0, 0.0};
    // Key times are fractions of the duration, so dividing by it keeps the fades at 0.15 and 0.25
    // seconds: a 2-second note uses 0.075 and 0.875. At 0.4 seconds both come to 0.375 and no hold
    // is left; anything shorter would put them out of order.
    flash.keyTimes = {0, 0.15 / seconds, 1 - 0.25 / seconds, 1};
    flash.duration = seconds;
    // A new note replaces the one still showing.
    notePill_->addAnimation(flash, "note");
}

// The first taker ends the press: loupe, close button, Copy pill, then the extra pills unless
// Super is held. Only a press none of them takes activates the panel and begins a drag, so a click
// on a button never counts as a drop on the menu bar.
void FloatingLanternView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !panel_) {
        LayerView::mousePressEvent(event);
        return;
    }
    if (loupe_->mouseDown(event->modifiers())) return;
    const QPointF at = event->position();
    if (showsControls_) {
        if (closeButton_->frame().adjusted(-hitSlop, -hitSlop, hitSlop, hitSlop).contains(at)) {
            panel_->onClose();
            return;
        }
        if (copyPill_->frame().adjusted(-hitSlop, -hitSlop, hitSlop, hitSlop).contains(at)) {
            panel_->onCopy();
            flashCopied();
            return;
        }
        if (!(event->modifiers() & Qt::MetaModifier) && handlePillClick(at)) return;
    }
    // Clicked, the panel takes the keyboard: its keys copy, close and zoom.
    panel_->activateWindow();
    dragStart_ = std::pair(event->globalPosition().toPoint(), panel_->pos());
}

void FloatingLanternView::mouseMoveEvent(QMouseEvent* event) {
    if (loupe_->mouseMoved(event->buttons().testFlag(Qt::LeftButton))) return;
    // The window moves by the pointer's whole way since the press, so rounding cannot add up:
    // pressed at (500, 400) with the window at (100, 50), a pointer at (530, 390) puts it at (130,
    // 40).
    if (dragStart_ && panel_) panel_->move(dragStart_->second + event->globalPosition().toPoint() - dragStart_->first);
    LayerView::mouseMoveEvent(event);
}

void FloatingLanternView::mouseReleaseEvent(QMouseEvent* event) {
    if (loupe_->mouseReleased()) return;
    if (!dragStart_ || !panel_) {
        LayerView::mouseReleaseEvent(event);
        return;
    }
    // The drag is over before the check, which may send the panel back to its card.
    dragStart_.reset();
    panel_->checkDropOnMenuBar(event->globalPosition().toPoint());
}

void FloatingLanternView::wheelEvent(QWheelEvent* event) {
    if (!panel_) return;
    // Pixel deltas come from touchpads; a wheel mouse gives notches of 120, a line each.
    const double delta = !event->pixelDelta().isNull() ? event->pixelDelta().y() / 300.0
                                                       : event->angleDelta().y() / 120.0 / 20.0;
    // A touchpad move of 30 pixels changes the opacity by 0.1, a wheel notch by 120 / 120 / 20 =
    // 0.05.
    panel_->addAlpha(delta);
}

bool FloatingLanternView::event(QEvent* event) {
    if (event->type() == QEvent::NativeGesture && panel_) {
        const auto* gesture = static_cast<QNativeGestureEvent*>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture) {
            // The gesture's value is the change since its last event, so 0.1 means a factor of
            // 1.1.
            panel_->zoom(1 + gesture->value());
            return true;
        }
    }
    return LayerView::event(event);
}

// The menu has no parent and belongs to the caller. Its actions hold guarded pointers because the
// panel or the view may be gone by the time one is chosen, or go during onCopy().
std::unique_ptr<QMenu> FloatingLanternView::makeMenu() {
    if (!panel_) return nullptr;
    auto menu = std::make_unique<QMenu>();
    QPointer<FloatingLanternPanel> panel(panel_);
    QPointer<FloatingLanternView> self(this);
    QAction* copy = menu->addAction(tr("Copy"), [panel, self] {
        if (panel) panel->onCopy();
        if (self) self->flashCopied();
    });
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    if (const FloatingLanternLinks* hub = links()) hub->addTranslationItems(*menu, *panel_);
    menu->addSeparator();
    QAction* close = menu->addAction(tr("Close"), [panel] {
        if (panel) panel->onClose();
    });
    close->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    return menu;
}

// exec() runs its own event loop until the menu closes; nothing of the view is touched after it,
// since the view may have gone meanwhile.
void FloatingLanternView::contextMenuEvent(QContextMenuEvent* event) {
    if (auto menu = makeMenu()) menu->exec(event->globalPos());
}

} // namespace orvane
