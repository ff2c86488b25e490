/*
 * Replaces, times and dismisses the pill. show() swaps in a new panel and starts the timer; the
 * timeout and the pointer both end in hide(). That empties panel_ before the pill shrinks, so a
 * second hide() does nothing and a later show() leaves the shrinking pill alone.
 */
#include "Orvane/Strip/NotchAnnouncer.h"

#include "Orvane/Strip/NotchPanel.h"

#include <QTimer>

namespace orvane {

NotchAnnouncer::NotchAnnouncer() : hideTimer_(new QTimer(this)) {
    hideTimer_->setSingleShot(true);
    hideTimer_->setInterval(shownMilliseconds);
    connect(hideTimer_, &QTimer::timeout, this, [this] { hide(reduceMotion_); });
}

// The panel has no parent, so it is deleted here.
NotchAnnouncer::~NotchAnnouncer() { delete panel_.data(); }

NotchPanel* NotchAnnouncer::panel() const { return panel_; }

void NotchAnnouncer::show(QScreen& screen, const QRectF& notch, const QImage& picture, const QString& title,
                          const QString& detail, const QColor& glowColour, bool reduceMotion) {
    hideTimer_->stop();
    // The pill on screen goes at once, without shrinking.
    if (panel_) {
        panel_->hide();
        panel_->deleteLater();
    }
    auto* panel = new NotchPanel(screen, picture, title, detail, notch, glowColour);
    QPointer<NotchAnnouncer> self(this);
    panel->onHover = [self, reduceMotion] {
        if (self) self->dismissOnHover(reduceMotion);
    };
    panel_ = panel;
    // Kept for the timer, whose timeout brings no arguments.
    reduceMotion_ = reduceMotion;
    panel->present(reduceMotion);
    hideTimer_->start();
}

void NotchAnnouncer::hide(bool reduceMotion) {
    hideTimer_->stop();
    if (!panel_) return;
    QPointer<NotchPanel> panel = panel_;
    panel_.clear();
    // The panel may be deleted before the shrink ends, hence the guarded pointer.
    panel->shrink(reduceMotion, [panel] {
        if (!panel) return;
        panel->hide();
        panel->deleteLater();
    });
}

void NotchAnnouncer::dismissOnHover(bool reduceMotion) {
    if (onHover) onHover();
    hide(reduceMotion);
}

} // namespace orvane
