// Presses on copied-text cards and the strip's keys: a click copies a text (Ctrl or Shift select
// it), a double click opens a link without copying it, a long press edits, a sealed card asks the
// owner to unlock first. Every key press goes to the hub before anything else.
#include "Orvane/Strip/StripView.h"

#include "Orvane/Layers/ClipCardLayer.h"
#include "Orvane/Strip/StripViewDelegate.h"

#include <QGuiApplication>
#include <QHelpEvent>
#include <QToolTip>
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
        if (delegate_) delegate_->openClipLinks({text});
        return;
    }
    if (text.kind != ClipTextKind::link || (modifiers & (Qt::ControlModifier | Qt::ShiftModifier))) {
        if (delegate_) delegate_->clickClipText(*this, text, modifiers);
        return;
    }
    // A link waits: its double click opens it without copying.
    const double interval = QGuiApplication::styleHints()->mouseDoubleClickInterval() / 1000.0;
    clickTimer_.start(this, interval, [this, text, modifiers] {
        if (delegate_) delegate_->clickClipText(*this, text, modifiers);
    });
}

bool StripView::event(QEvent* event) {
    // The application's standard keys (Ctrl+C, Ctrl+Z, ...) would take a key before the strip
    // hears of it: the strip's own keys come first, as the view that has the keyboard.
    if (event->type() == QEvent::ShortcutOverride && delegate_) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (delegate_->handleStripKey(*this, *key)) {
            keyTakenEarly_ = {key->key(), key->timestamp()};
            key->accept();
            return true;
        }
    }
    if (event->type() == QEvent::ToolTip && toolTips_) {
        auto* help = static_cast<QHelpEvent*>(event);
        const auto id = lantern(help->pos());
        const auto text = id ? toolTips_(*id) : std::nullopt;
        if (text) QToolTip::showText(help->globalPos(), QString::fromStdString(*text), this);
        else QToolTip::hideText();
        return true;
    }
    return LayerView::event(event);
}

void StripView::keyPressEvent(QKeyEvent* event) {
    // The press that follows a key the strip took as a shortcut's override is done already.
    const auto early = std::exchange(keyTakenEarly_, std::nullopt);
    if (early == std::pair(event->key(), event->timestamp())) return;
    if (delegate_ && delegate_->handleStripKey(*this, *event)) return;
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
