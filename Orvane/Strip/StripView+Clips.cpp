// Presses on copied-text cards and the strip's keys: a click copies a text (Ctrl or Shift select
// it), a double click opens a link without copying it, a long press edits, a sealed card asks the
// owner to unlock first. Every key press goes to the hub before anything else.
#include "Orvane/Strip/StripView.h"

#include "Orvane/Layers/ClipCardLayer.h"
#include "Orvane/Strip/StripViewDelegate.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QStyleHints>

namespace orvane {

void StripView::pressClip(QPointF point) {
    pressedClip_.reset();
    const ClipCardLayer* card = clipLayer(point);
    if (!card) return;
    if (card->veil() == VeilLevel::sealed) {
        if (delegate_) delegate_->authenticate();
        return;
    }
    pressedClip_ = card->item();
    const ClipText text = card->item();
    longPressTimer_.start(this, longPressSeconds, [this, text] {
        if (!pressedClip_ || pressedClip_->id != text.id || !isLeftButtonDown()) return;
        longPressFired_ = true;
        if (delegate_) delegate_->editClipText(text);
    });
}

bool StripView::releaseClip(QPointF point, int clickCount, Qt::KeyboardModifiers modifiers) {
    if (!pressedClip_) return false;
    const ClipText text = *std::exchange(pressedClip_, std::nullopt);
    if (!longPressFired_) {
        const ClipCardLayer* card = clipLayer(point);
        if (card && card->item().id == text.id) clickClip(text, clickCount, modifiers);
    }
    return true;
}

void StripView::clickClip(const ClipText& text, int clickCount, Qt::KeyboardModifiers modifiers) {
    if (clickCount >= 2) {
        clickTimer_.stop();
        if (delegate_) delegate_->openClipLink(text);
        return;
    }
    if (text.kind != ClipTextKind::link || (modifiers & (Qt::ControlModifier | Qt::ShiftModifier))) {
        if (delegate_) delegate_->clickClipText(text, modifiers);
        return;
    }
    // A link waits: its double click opens it without copying.
    const double interval = QGuiApplication::styleHints()->mouseDoubleClickInterval() / 1000.0;
    clickTimer_.start(this, interval, [this, text, modifiers] {
        if (delegate_) delegate_->clickClipText(text, modifiers);
    });
}

void StripView::keyPressEvent(QKeyEvent* event) {
    if (delegate_ && delegate_->handleStripKey(*event)) return;
    LayerView::keyPressEvent(event);
}

void StripView::keyReleaseEvent(QKeyEvent* event) {
    // V let go ends a voice note recorded while it was held; the hub keeps its own V.
    if (delegate_ && event->key() == Qt::Key_V) {
        if (!event->isAutoRepeat()) delegate_->releaseVoiceKey();
        return;
    }
    LayerView::keyReleaseEvent(event);
}

} // namespace orvane
