// Whether the strip is out: the reveal decides, and the strip window follows it onto the screen
// under the pointer.
#include "Orvane/Hub/AppController.h"

#include "Orvane/Strip/HoverZoom.h"
#include "OrvaneSystem/Desktop/ScreenUtilities.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

namespace orvane {

void AppController::toggleStrip() { askForStrip(RevealInput::toggle()); }

void AppController::showStrip() { askForStrip(RevealInput::show()); }

void AppController::askForStrip(const RevealInput& input) {
    using Kind = RevealController::Phase::Kind;
    const bool wasShown = reveal_.isVisible();
    const bool wasAskedFor = reveal_.phase().kind == Kind::summoned;
    reveal_.handle(input, uptime());
    // Asked for, the strip always opens on the images.
    if (!wasShown && services_.surface->mode() == StripMode::clipboard) setStripMode(StripMode::images);
    // Out for a new capture's peek or for the pointer, the strip was not the person's: asked for
    // now, it takes the keys as from hidden.
    updateStripPresence(!wasAskedFor && reveal_.phase().kind == Kind::summoned);
}

void AppController::updateStripPresence(bool makeKey) {
    StripSurface& surface = *services_.surface;
    if (reveal_.isVisible()) {
        QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? ScreenUtilities::underMouse()
                                                                                      : nullptr;
        if (screen) {
            surface.prepare(*screen, false);
            surface.show(*screen, true);
            // The basket panel hangs under the same top edge, and the person is working in it: a
            // strip dropping for what it restored stays behind it rather than over its header.
            const auto basketInFront = [this] {
                if (basketWindow_ && basketWindow_->isVisible()) basketWindow_->raise();
            };
            basketInFront();
            // Once the window is on the screen: the desktop in view may not show it.
            QTimer::singleShot(0, this, [this, basketInFront] {
                services_.surface->rebuildPanelIfOffSpace();
                basketInFront();
            });
        }
        if (makeKey) surface.setAllowsKey(true);
        pruneAfterShow();
        scheduleBreeze();
        restartTrackingTimer();
        return;
    }
    surface.setAllowsKey(false);
    surface.hide(true);
    if (hoverZoom_) hoverZoom_->hide();
    if (stripOverlay_->isSearching()) endSearch();
    if (surface.mode() == StripMode::clipboard) setStripMode(StripMode::images);
    delete breezeTimer_;
    breezeTimer_ = nullptr;
    restartTrackingTimer();
}

} // namespace orvane
