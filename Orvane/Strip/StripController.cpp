/*
 * Runs the strip's panel from readying to withdrawal. prepare places it unseen, show drops the
 * strip in, and hide raises it and takes the panel off the screen once the slide ends;
 * transitionID_ goes up at each of these steps, so that a delayed withdrawal can tell it was
 * overtaken. layoutOverlay places the views over the strip and then derives the depths, the mask
 * and the input region from them, in that order. trackMouse, called at each pointer tick, releases
 * held depths and switches the region for file drags.
 */
#include "Orvane/Strip/StripController.h"

#include "LayerKit/Layers/Layer.h"
#include "Orvane/Layers/BasketTagLayer.h"
#include "Orvane/Layers/ClipCardLayer.h"
#include "Orvane/Layers/GlassBackground.h"
#include "Orvane/Layers/HangHeight.h"
#include "Orvane/Strip/EmptyStripView.h"
#include "Orvane/Strip/StripControlsView.h"
#include "Orvane/Strip/StripOverlayModel.h"
#include "Orvane/Strip/StripPanel.h"
#include "Orvane/Strip/StripView.h"
#include "OrvaneSystem/Desktop/MotionPreferences.h"
#include "OrvaneSystem/Desktop/OutsideFileDrag.h"
#include "OrvaneSystem/Desktop/ScreenUtilities.h"
#include "OrvaneSystem/Desktop/X11Windows.h"
#include "OrvaneSystem/Log/AppLog.h"

#include <QDropEvent>
#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

constexpr double wireDepth = 14;           // the wire at the strip's horizontal middle
constexpr double panelRoom = 14 + 260;     // below the hang and card: room for pills, controls and menus
constexpr double depthBelowCards = 25.5 + 50;
constexpr double controlsMargin = 16;      // below the controls, still the strip's

// Finds the widget's opacity effect or gives it one. The widget owns the effect, so a rebuilt
// empty-strip view starts without it.
QGraphicsOpacityEffect& opacityOf(QWidget& widget) {
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(widget.graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(&widget);
        widget.setGraphicsEffect(effect);
    }
    return *effect;
}

// Tells whether the strip is still sliding: a key such as "drop.1F" counts, "dropped" does not,
// because the dot belongs to the prefix.
bool hasDropAnimation(const layerkit::Layer& layer) {
    const auto keys = layer.animationKeys();
    return std::any_of(keys.begin(), keys.end(), [](const std::string& key) { return key.starts_with("drop."); });
}

} // namespace

StripController::StripController()
    // The watch starts now: the first drag after it counts, even one that brings the strip out.
    : outsideFileDrag([probe = &OutsideFileDrag::shared()] { return probe->isActive(); }), panel_(std::make_unique<StripPanel>()),
      ownOverlay_(std::make_unique<StripOverlayModel>()), overlay_(ownOverlay_.get()) {
    container_ = new QWidget(panel_.get());
    // The container takes what its children do not, so a file dropped on the empty strip's card
    // reaches the strip view as one dropped on the wire does.
    container_->setAcceptDrops(true);
    // Brings the container's drag and drop events to eventFilter.
    container_->installEventFilter(this);
    view_ = new StripView(container_);
    if (!panel_->isTranslucent()) view_->setGround(GlassBackground::fill(false));
    rebuildEmptyHost();
    rebuildControls();
    // Cards take the pointer where they lie, so a new layout of the view needs a new region.
    connect(view_, &StripView::laidOut, this, &StripController::updateInputRegion);
}

StripController::~StripController() = default;

StripOverlayModel& StripController::overlay() const { return *overlay_; }

QScreen* StripController::screen() const { return screen_; }

// The pointer moves to the new model before the controller's own is freed. The controls come last,
// since their connections are made to whatever overlay() returns at that moment. The model is kept
// as a plain pointer and must outlive its use here.
void StripController::attach(StripOverlayModel& overlay, StripViewDelegate& delegate) {
    overlay_ = &overlay;
    ownOverlay_.reset();
    view_->setDelegate(&delegate);
    rebuildControls();
}

// --- Depths and areas ------------------------------------------------------------------------

double StripController::cardDepth() const {
    // In images mode the card counts even on an empty strip; otherwise there is a depth only when
    // there are clips. With cards 120 high openDepth starts from 195.5, without clips from 75.5.
    const double card = view_->metrics().cardSize.height();
    if (overlay().mode() == StripMode::images) return card;
    return overlay().hasClips() ? card : 0;
}

int StripController::panelHeight() const {
    const int room = int(std::ceil(view_->metrics().cardSize.height() + hangHeight + panelRoom));
    // An answer card under the search may reach further down than the usual room.
    if (!controlsHost_ || controlsHost_->isHidden()) return room;
    // QRect::bottom() is the last row inside, hence the 1: controls at 194 and 200 high end at
    // 393, and the panel must reach 410. The geometry is that of the last placing, so the controls
    // have to be placed before this is asked.
    return std::max(room, controlsHost_->geometry().bottom() + 1 + int(controlsMargin));
}

double StripController::openDepth() const {
    const double depth = cardDepth() + depthBelowCards;
    if (!controlsHost_ || controlsHost_->isHidden()) return depth;
    return std::max(depth, double(controlsHost_->geometry().bottom() + 1) + controlsMargin);
}

// In screen coordinates, from under the menu bar down. With a menu bar of 30, an open depth of
// 195.5 and a held depth of 410 the area runs from 30 to 440.
std::optional<QRectF> StripController::keepOpenRect() const {
    if (!isShown_ || !screen_) return std::nullopt;
    const QRect frame = screen_->geometry();
    const double top = frame.top() + ScreenUtilities::menuBarHeight(*screen_);
    return QRectF(frame.left(), top, frame.width(), std::max(openDepth(), heldDepth_.value_or(0)));
}

QRectF StripController::screenRect(const QRectF& inView) const {
    return QRectF(view_->mapToGlobal(inView.topLeft()), inView.size());
}

std::optional<QRectF> StripController::lanternScreenRect(const LanternID& id) const {
    const LanternLayer* layer = view_->lanternLayer(id);
    if (!layer) return std::nullopt;
    // The card starts hangHeight below the top of its layer; the rectangle goes from the layer to
    // the view's root layer and from there to the screen.
    return screenRect(layer->convertRect(QRectF(QPointF(0, hangHeight), layer->cardSize()), view_->rootLayer().get()));
}

LanternLayer* StripController::lanternLayer(const LanternID& id) const { return view_->lanternLayer(id); }

std::optional<QRectF> StripController::clipScreenRect(const Uuid& id) const {
    const ClipCardLayer* card = view_->clipLayer(id);
    if (!card) return std::nullopt;
    return screenRect(card->convertRect(QRectF(QPointF(0, hangHeight), card->size()), view_->rootLayer().get()));
}

// --- Placing and laying out ------------------------------------------------------------------

void StripController::placePanel(QScreen& screen) {
    // The container and the view get their size before layoutOverlay, which centres its views on
    // the container's width. The height wanted here still rests on the controls' old place;
    // placeControls corrects it during that layout.
    screen_ = &screen;
    const QRect frame = screen.geometry();
    const QRect wanted(frame.left(), frame.top() + ScreenUtilities::menuBarHeight(screen), frame.width(), panelHeight());
    if (panel_->geometry() != wanted) panel_->setGeometry(wanted);
    container_->setGeometry(0, 0, wanted.width(), wanted.height());
    view_->setGeometry(container_->rect());
    view_->applyScale(screen.devicePixelRatio());
    layoutOverlay();
    view_->layoutSlots(false);
}

void StripController::rebuildEmptyHost() {
    const bool isDark = view_->theme().isDark;
    // The theme is given at construction, so a change of it needs a new view. The new one takes
    // over whether the old one was hidden, and the first starts hidden.
    const bool hidden = !emptyHost_ || emptyHost_->isHidden();
    delete emptyHost_;
    emptyHost_ = new EmptyStripView(isDark, container_);
    emptyHost_->setVisible(!hidden);
}

void StripController::layoutOverlay() {
    // Plain values, not an optional: once this is inlined, GCC warns that the value may be read unset.
    const bool wasLaidOut = isShown_ && laidOutDepth_;
    // Read before anything moves: once the controls are placed, openDepth already gives the new
    // depth and the shrinking could not be noticed.
    const double previous = laidOutDepth_.value_or(0);
    const double width = container_->width();
    if (!emptyIsDark_ || *emptyIsDark_ != view_->theme().isDark) {
        emptyIsDark_ = view_->theme().isDark;
        // A new child lies on top of its siblings; placeControls further down raises the controls
        // above it again.
        rebuildEmptyHost();
    }
    const QSize size = emptyHost_->sizeHint();
    const double top = width > 0 ? wireDepth : 4;
    emptyHost_->setGeometry(int(std::round((width - size.width()) / 2)), int(top), size.width(), size.height());
    emptyHost_->setVisible(overlay().isEmpty() && overlay().mode() == StripMode::images);
    placeControls();
    if (wasLaidOut) holdDepth(previous);
    // A hidden strip records no depth, so the first layout after it comes back does not hold one
    // from its last showing.
    laidOutDepth_ = isShown_ ? std::optional(openDepth()) : std::nullopt;
    updateOpaqueBand();
    updateInputRegion();
}

void StripController::holdDepth(double previous) {
    // When the strip gets shallower under a resting pointer, the old depth keeps it open. After a
    // fall from 410 to 195.5 the held depth is 410, and a later fall from 300 leaves it at 410, as
    // the larger one wins. trackMouse lets go of it.
    if (isShown_ && openDepth() < previous) heldDepth_ = std::max(previous, heldDepth_.value_or(0));
}

void StripController::updateOpaqueBand() {
    if (panel_->isTranslucent()) return;
    // The mask covers whichever reaches furthest down, held depth included, and rounds up so that
    // a half row is not cut off: 195.5 becomes 196.
    const double band = std::max({openDepth(), heldDepth_.value_or(0),
                                  emptyHost_->isHidden() ? 0.0 : double(emptyHost_->geometry().bottom() + 1)});
    panel_->setMask(QRegion(0, 0, panel_->width(), int(std::ceil(band))));
}

bool StripController::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    // Drag enter and drag move events derive from QDropEvent, so the cast below holds for all
    // three types. A drag leave event does not, and goes the ordinary way.
    if (watched == container_ && (type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop)) {
        // The view fills the container from its origin: the event's position holds for both.
        view_->receiveDrop(*static_cast<QDropEvent*>(event));
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// Three cases: a hidden strip takes no pointer, a file drag from outside gets the full width down
// to the open or held depth, and otherwise the region is the sum of the cards and the visible
// views over the strip.
void StripController::updateInputRegion() {
    if (!isShown_) {
        panel_->setInputRegion({});
        return;
    }
    if (takesOutsideDrop_) {
        const double depth = std::max(openDepth(), heldDepth_.value_or(0));
        panel_->setInputRegion(QRegion(0, 0, panel_->width(), int(std::ceil(depth))) & panel_->rect());
        return;
    }
    QRegion region;
    const QPoint offset = view_->mapTo(panel_.get(), QPoint());
    // Rounded outwards, so that a card's partly covered edge pixels still take the pointer: 10.4
    // to 50.6 becomes 10 to 51.
    for (const QRectF& rect : view_->hitRects()) region += rect.toAlignedRect().translated(offset);
    if (!emptyHost_->isHidden()) region += emptyHost_->geometry().translated(container_->pos());
    if (!controlsHost_->isHidden()) region += controlsHost_->geometry().translated(container_->pos());
    panel_->setInputRegion(region & panel_->rect());
}

// With a gap of 20, a basket tag of 60 and three slots of 100 the width is 80 + 360 + 28 = 468. A
// view 400 wide is then scrolled by 68, to the far end; a wider view than the content stays at 0.
// Calling this discards the scroll position the user had.
void StripController::recomputeContentWidth() {
    const double gap = view_->cardSpacing();
    double width = view_->basketCount() > 0 ? view_->basketTag().bounds().width() + gap : 0;
    for (double slot : view_->visibleSlotWidths()) width += slot + gap;
    width += 28;
    view_->setContentWidth(width);
    view_->setScrollOffset(std::max(0.0, width - view_->width()));
}

void StripController::fadeIn(QWidget& widget, double duration) {
    QGraphicsOpacityEffect& effect = opacityOf(widget);
    // The animation belongs to the effect and goes with it if the view is rebuilt halfway. It
    // starts from the opacity of the moment, so a fade that was cut short goes on without a jump.
    auto* fade = new QPropertyAnimation(&effect, "opacity", &effect);
    fade->setDuration(int(duration * 1000));
    fade->setStartValue(effect.opacity());
    fade->setEndValue(1.0);
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

// --- Presence --------------------------------------------------------------------------------

void StripController::prepare(QScreen& screen, bool offersModeSwitch) {
    if (isShown_) return;
    const QString display = screen.name();
    // Readying the same screen twice changes nothing. A screen without a name cannot be recognised
    // again and is placed anew each time.
    if (preparedDisplay_ && !display.isEmpty() && *preparedDisplay_ == display) return;
    // Overtakes a withdrawal still waiting from hide or unprepare, which would otherwise take away
    // the panel just readied.
    ++transitionID_;
    // Set before the panel is placed, because the switch decides whether the controls show and so
    // how deep the layout is.
    overlay().setShowsModeSwitch(offersModeSwitch && overlay().mode() == StripMode::images && !overlay().isSearching());
    const bool wasVisible = panel_->isVisible();
    placePanel(screen);
    // The scroll offset depends on the view's width, which placePanel has just set.
    if (view_->mode() == StripMode::images) layoutImages(false);
    // A panel still on its way out keeps the message's present opacity; otherwise it starts
    // unseen, for show to fade in.
    if (!wasVisible) opacityOf(*emptyHost_).setOpacity(0);
    // An opaque panel cannot stand unseen on the screen: it waits off it until the strip shows.
    if (panel_->isTranslucent()) panel_->orderFront();
    preparedDisplay_ = display.isEmpty() ? std::nullopt : std::optional(display);
}

void StripController::show(QScreen& screen, bool animated) {
    ++transitionID_;
    bool place = true;
    // A panel readied on this very screen is already laid out and is used as it stands.
    if (!isShown_ && preparedDisplay_ && !screen.name().isEmpty()) place = *preparedDisplay_ != screen.name();
    preparedDisplay_.reset();
    if (place && !(isShown_ && screen_ == &screen)) placePanel(screen);
    // A shown strip that is asked onto another screen is moved by the line above and stays down,
    // without a second drop.
    if (isShown_) return;

    isShown_ = true;
    // The placing ran while the strip still counted as hidden and left no depth; without this one
    // the first layout after showing could not hold anything.
    laidOutDepth_ = openDepth();
    const bool wasVisible = panel_->isVisible();
    panel_->orderFront();
    const bool animate = animated && !MotionPreferences::shared().reduceMotion();
    view_->setDropped(true, animate);
    QGraphicsOpacityEffect& empty = opacityOf(*emptyHost_);
    if (animate) {
        if (!wasVisible) empty.setOpacity(0);
        fadeIn(*emptyHost_, 0.25);
    } else {
        empty.setOpacity(1);
    }
    updateOpaqueBand();
    // The region was empty until now, so it has to be set after isShown_ turns true.
    updateInputRegion();
}

void StripController::hide(bool animated) {
    if (!isShown_) return;
    // Cleared before the mode switch goes, since that change can lay the overlay out again, and a
    // strip that is leaving must not hold a depth.
    isShown_ = false;
    heldDepth_.reset();
    laidOutDepth_.reset();
    takesOutsideDrop_ = false;
    overlay().setShowsModeSwitch(false);
    const int transition = ++transitionID_;
    // The pointer passes through at once, while the strip is still sliding up.
    panel_->setInputRegion({});
    if (animated && !MotionPreferences::shared().reduceMotion()) {
        QPointer<StripController> self(this);
        view_->setDropped(false, true, [self, transition] {
            // Runs when the slide ends. If show or prepare came in between, say 5 was kept here
            // and transitionID_ is now 6, the panel stays.
            if (self && self->transitionID_ == transition) self->panel_->orderOut();
        });
        auto* fade = new QPropertyAnimation(&opacityOf(*emptyHost_), "opacity", emptyHost_);
        fade->setDuration(200);
        // With no start value given, Qt starts from the present opacity.
        fade->setEndValue(0.0);
        fade->start(QAbstractAnimation::DeleteWhenStopped);
        return;
    }
    view_->setDropped(false, false);
    panel_->orderOut();
}

void StripController::unprepare() {
    if (isShown_ || !preparedDisplay_) return;
    preparedDisplay_.reset();
    const int transition = ++transitionID_;
    // Waits for the event loop, so that a prepare or show following directly raises transitionID_
    // and keeps the panel.
    QTimer::singleShot(0, this, [this, transition] { withdrawWhenStill(transition); });
}

void StripController::withdrawWhenStill(int transition) {
    // The panel stays while the strip still slides; a show or another readying keeps it.
    if (hasDropAnimation(*view_->dropLayer())) {
        // Looks again every 100 ms until the slide is over. This matters after hide, prepare and
        // unprepare in quick succession: hide's own ending then finds a newer transitionID_ and
        // leaves the panel to this check.
        QTimer::singleShot(100, this, [this, transition] { withdrawWhenStill(transition); });
        return;
    }
    if (transitionID_ == transition && !isShown_) panel_->orderOut();
}

void StripController::trackMouse(QPointF pointer) {
    // Asked at every tick, hidden or shown, so that it hears of every button let go: a drag that
    // ended while the strip went away must not be taken for part of the next one.
    const bool fileDrag = outsideFileDrag && outsideFileDrag();
    if (!isShown_) return;
    if (heldDepth_) {
        const QRect frame = screen_ ? screen_->geometry() : QRect();
        const QRectF band(frame.left(), frame.top() + (screen_ ? ScreenUtilities::menuBarHeight(*screen_) : 0),
                          frame.width(), *heldDepth_);
        // The band starts under the menu bar, so a pointer that moves up into the bar releases the
        // depth too.
        if (!screen_ || !band.contains(pointer)) heldDepth_.reset();
    }
    // Comes before the reach is measured, because showing or removing the switch can change the
    // open depth.
    updateModeSwitch(pointer);
    // Lanterns dragged out of the strip follow the ordinary rules. The menu bar counts: a drag
    // brings the strip down at the top edge, and the strip must take it before the pointer
    // reaches it, since a drag's source looks for the window under the pointer only when the
    // pointer moves and a hand may come to rest on the strip with its last move.
    const auto reach = keepOpenRectWithMenuBar();
    const bool dropping = fileDrag && reach && reach->contains(pointer) && view_->dragging().empty();
    if (dropping == takesOutsideDrop_) return;
    takesOutsideDrop_ = dropping;
    updateInputRegion();
}

std::optional<QRectF> StripController::keepOpenRectWithMenuBar() const {
    const auto area = keepOpenRect();
    if (!area || !screen_) return std::nullopt;
    const double top = screen_->geometry().top();
    // Stretches the area up to the screen's top edge and keeps its bottom: 30 to 225.5 becomes 0
    // to 225.5.
    return QRectF(area->left(), top, area->width(), area->bottom() - top);
}

void StripController::updateModeSwitch(QPointF pointer) {
    bool offer = false;
    if (overlay().mode() == StripMode::images && !overlay().isSearching()) {
        const auto reach = keepOpenRectWithMenuBar();
        offer = reach && reach->contains(pointer);
    }
    if (offer == overlay().showsModeSwitch()) return;
    overlay().setShowsModeSwitch(offer);
    // Removing the switch can make the strip shallower, and the layout then holds the old depth;
    // the next tick drops it if the pointer is outside.
    layoutOverlay();
}

bool StripController::hasKeyboard() const { return panel_ && panel_->isVisible() && panel_->isKey(); }

void StripController::setAllowsKey(bool allows) {
    panel_->setAllowsKey(allows);
    if (!allows) return;
    // Comes after the permission, which the panel needs before it is made key.
    panel_->makeKey();
    view_->setFocus();
    // The request is a counter: a higher number makes a repeated request differ from the last one.
    if (overlay().isSearching()) overlay().setFocusRequest(overlay().focusRequest() + 1);
}

void StripController::rebuildPanelIfOffSpace() {
    if (!isShown_ || !panel_->isVisible() ||
        X11Windows::isOnCurrentDesktop(static_cast<X11Windows::WindowID>(panel_->winId())))
        return;
    logNotice("The strip was not on the active Space; making its window again");
    auto fresh = std::make_unique<StripPanel>();
    // Moved before the old panel is destroyed, which would take its children with it. Qt hides a
    // widget that gets a new parent, hence the show.
    container_->setParent(fresh.get());
    container_->show();
    fresh->setGeometry(panel_->geometry());
    fresh->setInputRegion(panel_->inputRegion());
    fresh->setAllowsKey(panel_->allowsKey());
    panel_->orderOut();
    panel_ = std::move(fresh);
    // The mask was not copied with the geometry and input region, so it is worked out again on the
    // new panel before that comes to the front.
    updateOpaqueBand();
    panel_->orderFront();
}

// --- The hub's surface -----------------------------------------------------------------------

StripMode StripController::mode() const { return view_->mode(); }

std::optional<double> StripController::screenWidth() const {
    if (!screen_) return std::nullopt;
    return screen_->geometry().width();
}

void StripController::applyAppearance(const StripMetrics& metrics, bool isDark, std::optional<Season> season) {
    view_->applyAppearance(metrics, isDark, season);
    // A new lantern size makes the panel taller or shorter.
    if (screen_) placePanel(*screen_);
}

void StripController::reloadLanterns(const std::vector<LanternVisual>& visuals,
                                     const std::unordered_set<LanternID>& held) {
    view_->setLanterns(visuals, held);
}

void StripController::refreshLantern(const LanternVisual& visual) {
    // An id without a layer is passed over, here and in igniteLantern.
    if (LanternLayer* layer = view_->lanternLayer(visual.lantern.id)) layer->update(visual);
}

void StripController::extinguishLantern(const LanternID& id) { view_->extinguish(id); }

void StripController::igniteLantern(const LanternID& id, bool fadeIn) {
    if (LanternLayer* layer = view_->lanternLayer(id)) layer->ignite("ignite", fadeIn, 1.6, layer->lightLevel());
}

bool StripController::setBasketCount(int count) {
    view_->setBasketCount(count);
    return view_->basketTag().setCount(count);
}

void StripController::layoutSlots(bool animated) { view_->layoutSlots(animated); }

// Unlike layoutSlots it first measures the content again, which also resets the scroll offset the
// slots are laid out with.
void StripController::layoutImages(bool animated) {
    recomputeContentWidth();
    view_->layoutSlots(animated);
}

void StripController::setClipboardPaused(bool paused) { overlay().setClipboardPaused(paused); }
void StripController::setSkippedSecrets(int count) { overlay().setSkippedSecrets(count); }
void StripController::setOffersTextTab(bool offers) { overlay().setOffersTextTab(offers); }
// Goes to the view's mode, while cardDepth, the empty-strip view and the controls go by the
// overlay model's; the two have to agree for the layout to fit.
void StripController::setMode(StripMode mode) { view_->setMode(mode); }
void StripController::setClips(const std::vector<ClipText>& clips) { view_->setClips(clips); }
void StripController::setClipVeil(VeilLevel level) { view_->setClipVeil(level); }

std::vector<LanternID> StripController::draggedLanterns() const { return view_->dragging(); }

std::unordered_set<LanternID> StripController::selection() const { return view_->selection(); }

void StripController::setClusters(std::vector<std::vector<LanternID>> clusters) {
    view_->setClusters(std::move(clusters));
}

} // namespace orvane
