// The mouse and the touchpad on the strip: which gesture happened on which card. Presses become
// clicks (a single one waits out the double-click interval), double clicks, long presses, drags
// and pill presses; the right button asks for a context menu; the wheel scrolls or pulls at the
// start; files dropped from elsewhere hang on the strip. What a gesture does is the hub's.
#include "Orvane/Strip/StripView.h"

#include "Orvane/Layers/BasketTagLayer.h"
#include "Orvane/Layers/ClipCardLayer.h"
#include "Orvane/Strip/StripViewDelegate.h"

#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyleHints>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

// Ctrl stands for the Mac's Command.
bool selects(Qt::KeyboardModifiers modifiers) { return modifiers & (Qt::ControlModifier | Qt::ShiftModifier); }

double doubleClickSeconds() { return QGuiApplication::styleHints()->mouseDoubleClickInterval() / 1000.0; }

// Lanterns dragged out of this strip and back get the generic operation; Qt's nearest is a link,
// which no receiver answers by moving or removing the files.
constexpr Qt::DropAction genericAction = Qt::LinkAction;

// How far a notch of a plain wheel scrolls the strip.
constexpr double pointsPerNotch = 40;
constexpr int scrollGestureEndMs = 150;

} // namespace

double StripView::dragDistance() { return QGuiApplication::styleHints()->startDragDistance(); }

bool StripView::isLeftButtonDown() const {
    if (leftButtonDown_) return leftButtonDown_();
    return QGuiApplication::mouseButtons() & Qt::LeftButton;
}

void StripView::setPressedLook(const LanternID& id, bool pressed) {
    LanternLayer* card = lanternLayer(id);
    if (!card || card->isPressed() == pressed) return;
    card->setPressed(pressed);
    card->applyHover();
}

// --- Qt's events -----------------------------------------------------------------------------

void StripView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) press(event->position(), 1);
    else if (event->button() == Qt::RightButton) pressRight(event->position(), event->globalPosition().toPoint());
    event->accept();
}

// Qt sends the second press of a double click as its own event.
void StripView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) press(event->position(), 2);
    else if (event->button() == Qt::RightButton) pressRight(event->position(), event->globalPosition().toPoint());
    event->accept();
}

void StripView::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) drag(event->position(), event->modifiers());
    // A drag that started runs its own loop; the view hears of the pointer again after it.
    if (dragging_.empty()) updateHover(event->position(), false);
}

void StripView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) release(event->position(), event->modifiers());
    event->accept();
}

void StripView::enterEvent(QEnterEvent* event) { updateHover(event->position(), false); }

void StripView::leaveEvent(QEvent*) { updateHover({}, true); }

void StripView::wheelEvent(QWheelEvent* event) {
    const QPointF pixels = event->pixelDelta();
    const QPointF notches = QPointF(event->angleDelta()) / 120.0 * pointsPerNotch;
    const QPointF delta = pixels.isNull() ? notches : pixels;
    const double along = std::abs(delta.x()) > std::abs(delta.y()) ? delta.x() : delta.y();
    Scroll scroll;
    scroll.momentum = event->phase() == Qt::ScrollMomentum;
    switch (event->phase()) {
    case Qt::ScrollBegin: scroll.phase = Scroll::Phase::began; break;
    case Qt::ScrollUpdate: scroll.phase = Scroll::Phase::changed; break;
    case Qt::ScrollEnd: scroll.phase = Scroll::Phase::ended; break;
    case Qt::ScrollMomentum: scroll.phase = Scroll::Phase::none; break;
    case Qt::NoScrollPhase:
        // A touchpad that reports pixels but no phases: its gesture ends after a short pause.
        if (!pixels.isNull()) {
            scroll.phase = scrolling_ ? Scroll::Phase::changed : Scroll::Phase::began;
            scrolling_ = true;
            scrollEnd_.start(this, scrollGestureEndMs / 1000.0, [this] {
                scrolling_ = false;
                scrollBy({Scroll::Phase::ended, false}, 0);
            });
        }
        break;
    }
    scrollBy(scroll, along);
    event->accept();
}

void StripView::dragEnterEvent(QDragEnterEvent* event) {
    if (const auto action = dropAction(*event)) {
        event->setDropAction(*action);
        event->accept();
    } else {
        event->ignore();
    }
}

void StripView::dragMoveEvent(QDragMoveEvent* event) {
    if (const auto action = dropAction(*event)) {
        event->setDropAction(*action);
        event->accept();
    } else {
        event->ignore();
    }
}

void StripView::receiveDrop(QDropEvent& event) {
    switch (event.type()) {
    case QEvent::DragEnter: dragEnterEvent(static_cast<QDragEnterEvent*>(&event)); return;
    case QEvent::DragMove: dragMoveEvent(static_cast<QDragMoveEvent*>(&event)); return;
    case QEvent::Drop: dropEvent(&event); return;
    default: return;
    }
}

void StripView::dropEvent(QDropEvent* event) {
    const auto action = dropAction(*event);
    if (action && performDrop(*event)) {
        event->setDropAction(*action);
        event->accept();
    } else {
        event->ignore();
    }
}

// --- Presses ---------------------------------------------------------------------------------

void StripView::press(QPointF point, int clickCount) {
    if (delegate_) delegate_->hideHoverZoom();
    pressLocation_ = point;
    clickCount_ = clickCount;
    longPressFired_ = false;
    // A press whose release never reached the view lets go of its card now.
    if (pressed_) setPressedLook(*std::exchange(pressed_, std::nullopt), false);
    pressedPill_.reset();
    pressedBasketTag_ = false;
    if (clickCount > 1) clickTimer_.stop();
    if (mode_ == StripMode::clipboard) {
        pressClip(point);
        return;
    }
    if (!basketTag_->isHidden()) {
        const layerkit::Layer& card = *basketTag_->card();
        if (card.bounds().contains(rootLayer()->convertPoint(point, &card))) {
            pressedBasketTag_ = true;
            return;
        }
    }
    const auto id = lantern(point);
    if (!id) return;
    LanternLayer& card = *lanternLayer(*id);
    if (const auto pill = card.pillAt(rootLayer()->convertPoint(point, &card))) {
        pressedPill_ = {*pill, *id};
        return;
    }
    if (card.visual().veil == VeilLevel::sealed) {
        if (delegate_) delegate_->authenticate();
        return;
    }
    pressed_ = *id;
    setPressedLook(*id, true);
    longPressTimer_.start(this, longPressSeconds, [this] { fireLongPress(); });
}

void StripView::fireLongPress() {
    // The release may never have reached the view: then the button is up and nothing happens.
    if (!pressed_ || !isLeftButtonDown()) return;
    longPressFired_ = true;
    setPressedLook(*pressed_, false);
    if (delegate_) delegate_->editLantern(*pressed_);
}

// Force click has no source on this desktop: no pressure reaches the view, so Quick Look by
// pressure never happens and a long press is the only held gesture.

void StripView::drag(QPointF point, Qt::KeyboardModifiers modifiers) {
    if (!pressed_ || longPressFired_) return;
    if (std::hypot(point.x() - pressLocation_.x(), point.y() - pressLocation_.y()) <= dragDistance()) return;
    longPressTimer_.stop();
    const LanternID id = *pressed_;
    setPressedLook(id, false);
    pressed_.reset();
    beginDrag(id, modifiers);
}

void StripView::release(QPointF point, Qt::KeyboardModifiers modifiers) {
    longPressTimer_.stop();
    if (pressedBasketTag_) {
        pressedBasketTag_ = false;
        const layerkit::Layer& card = *basketTag_->card();
        if (!basketTag_->isHidden() && card.bounds().contains(rootLayer()->convertPoint(point, &card)) && delegate_)
            delegate_->showBasket("");
        return;
    }
    if (releaseClip(point, clickCount_, modifiers)) return;
    if (pressedPill_) {
        const auto [pill, id] = *pressedPill_;
        pressedPill_.reset();
        const LanternLayer* card = lanternLayer(id);
        if (card && card->pillAt(rootLayer()->convertPoint(point, card)) == pill && delegate_)
            delegate_->pressLanternButton(pill, id);
        return;
    }
    if (!pressed_) return;
    const LanternID id = *pressed_;
    pressed_.reset();
    setPressedLook(id, false);
    if (longPressFired_) return;
    if (clickCount_ >= 2) {
        if (delegate_) delegate_->openInPreview(id);
        return;
    }
    if (selects(modifiers)) {
        if (delegate_) delegate_->clickLantern(*this, id, modifiers);
        return;
    }
    // A single click waits so that a double click never copies.
    clickTimer_.start(this, doubleClickSeconds(), [this, id, modifiers] {
        if (delegate_) delegate_->clickLantern(*this, id, modifiers);
    });
}

void StripView::pressRight(QPointF point, QPoint global) {
    if (delegate_) delegate_->hideHoverZoom();
    if (!delegate_) return;
    std::shared_ptr<QMenu> menu;
    if (mode_ == StripMode::clipboard) {
        if (const ClipCardLayer* card = clipLayer(point)) menu = delegate_->clipTextMenu(*this, card->item());
    } else if (const auto id = lantern(point)) {
        menu = delegate_->lanternContextMenu(*this, *id);
    }
    if (!menu) return;
    delegate_->hideHoverZoom();
    delegate_->contextMenuOpen(true);
    menu->exec(global);
    if (delegate_) delegate_->contextMenuOpen(false);
}

// --- Scrolling -------------------------------------------------------------------------------

void StripView::scrollBy(Scroll scroll, double delta) {
    if (handleEdgePull(scroll, delta)) return;
    const double most = std::max(contentWidth_ - width(), 0.0);
    if (most == 0) return;
    scrollOffset_ = std::clamp(scrollOffset_ - delta, 0.0, most);
    if (mode_ == StripMode::images) {
        layoutSlots(false);
    } else {
        clipsAtNewest_ = scrollOffset_ >= most - 1;
        layoutClips();
    }
}

// --- Drops -----------------------------------------------------------------------------------

std::optional<Qt::DropAction> StripView::dropAction(const QDropEvent& event) const {
    if (event.source() == this) return genericAction;
    // Only files: text and pictures from a browser are not for the strip.
    const QMimeData* data = event.mimeData();
    if (!data) return std::nullopt;
    const QList<QUrl> urls = data->urls();
    if (std::none_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); })) return std::nullopt;
    return Qt::CopyAction;
}

bool StripView::performDrop(const QDropEvent& event) {
    if (event.source() == this) {
        const auto target = lantern(event.position());
        if (!target) return false;
        const bool onItself = std::find(dragging_.begin(), dragging_.end(), *target) != dragging_.end();
        if (onItself && dragging_.size() == 1) return false;
        std::vector<LanternID> others;
        for (const LanternID& id : dragging_)
            if (id != *target) others.push_back(id);
        if (others.empty()) return false;
        if (delegate_) delegate_->compareDropped(others, *target);
        return true;
    }
    std::vector<std::filesystem::path> files;
    for (const QUrl& url : event.mimeData()->urls()) {
        if (!url.isLocalFile()) continue;
        files.push_back(std::filesystem::path(url.toLocalFile().toStdString()).lexically_normal());
    }
    // Without the hub nothing would hang: the drop is refused, so the source keeps its files.
    if (files.empty() || !delegate_) return false;
    QPointer<StripView> self(this);
    QMetaObject::invokeMethod(
        this,
        [self, files] {
            if (self && self->delegate_) self->delegate_->shelveDroppedFiles(files);
        },
        Qt::QueuedConnection);
    return true;
}

} // namespace orvane
