/*
 * Keeps one current pill, on the screen under the pointer. Showing an item updates that pill if it
 * is on this screen; otherwise it dismisses it and presents a new one whose stop callback leads
 * back here.
 */
#include "Orvane/PasteQueue/PasteQueueHUD.h"

#include "Orvane/PasteQueue/PasteQueuePanel.h"
#include "OrvaneSystem/Desktop/ScreenUtilities.h"

#include <QScreen>

namespace orvane {

PasteQueueHUD::PasteQueueHUD(QObject* parent) : QObject(parent) {}

PasteQueueHUD::~PasteQueueHUD() {
    if (panel_) delete panel_.data();
}

PasteQueuePanel* PasteQueueHUD::panel() const { return panel_; }

void PasteQueueHUD::show(int position, int count, const std::optional<QImage>& picture, const std::string& detail) {
    QScreen* screen = ScreenUtilities::underMouse();
    // No screen: nothing is shown, the queue still runs.
    if (!screen) return;
    if (panel_ && panel_->matches(*screen)) {
        panel_->update(position, count, picture, detail);
        return;
    }
    hide();
    panel_ = new PasteQueuePanel(*screen, position, count, picture, detail);
    QPointer<PasteQueueHUD> self(this);
    panel_->onStop = [self] {
        if (self) self->onStop();
    };
    panel_->present();
}

void PasteQueueHUD::hide() {
    if (!panel_) return;
    PasteQueuePanel* leaving = panel_;
    // Forgotten before it fades, so an item shown during the fade gets a new pill.
    panel_.clear();
    leaving->dismiss();
}

} // namespace orvane
