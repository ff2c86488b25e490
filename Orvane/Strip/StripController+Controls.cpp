/*
 * Makes the controls over the strip and puts them in place. A change in the overlay model leads to
 * layoutOverlay, which calls placeControls; that places the controls first and then fits the
 * panel, whose height depends on how far down they reach.
 */
#include "Orvane/Strip/StripController.h"

#include "Orvane/Strip/StripControlsView.h"
#include "Orvane/Strip/StripOverlayModel.h"
#include "Orvane/Strip/StripPanel.h"
#include "Orvane/Strip/StripView.h"

#include <cmath>

namespace orvane {

void StripController::rebuildControls() {
    // isHidden tells of the widget's own hiding, not of a panel off screen, so the state carries
    // over to the new controls; the first ones start hidden. Deleting the old ones also ends their
    // connections.
    const bool hidden = !controlsHost_ || controlsHost_->isHidden();
    delete controlsHost_;
    controlsHost_ = new StripControlsView(overlay(), container_);
    controlsHost_->setVisible(!hidden);
    // A change of what the controls show changes their size, and with it where the pointer is taken.
    for (auto signal : {&StripOverlayModel::searchingChanged, &StripOverlayModel::modeChanged,
                        &StripOverlayModel::showsModeSwitchChanged, &StripOverlayModel::clipCountChanged,
                        &StripOverlayModel::hasClipsChanged, &StripOverlayModel::offersStripsChanged,
                        &StripOverlayModel::stripChoicesChanged})
        connect(&overlay(), signal, controlsHost_, [this] { layoutOverlay(); });
}

bool StripController::controlsVisible() const {
    return overlay().mode() == StripMode::clipboard || overlay().isSearching() || overlay().showsModeSwitch();
}

void StripController::placeControls() {
    controlsHost_->setVisible(controlsVisible());
    const double card = cardDepth();
    // Under a card 120 high this is 193.5, which rounds to 194; without a card it is 37.5, which
    // rounds to 38.
    const double top = card > 0 ? card + 48 + 25.5 : 37.5;
    controlsHost_->adjustSize();
    const QSize size = controlsHost_->sizeHint();
    controlsHost_->setGeometry(int(std::round((container_->width() - size.width()) / 2.0)), int(std::round(top)),
                               size.width(), size.height());
    controlsHost_->raise();
    // The panel follows the controls' depth, so a tall answer card is never cut off.
    if (screen_ && panel_->height() != panelHeight()) {
        QRect frame = panel_->geometry();
        frame.setHeight(panelHeight());
        panel_->setGeometry(frame);
        container_->resize(frame.size());
        view_->resize(container_->size());
    }
}

} // namespace orvane
