#include "Orvane/Strip/StripController.h"

#include "Orvane/Layers/LanternLayer.h"
#include "Orvane/Strip/StripView.h"

#include <QCoreApplication>

namespace orvane {

void StripController::showCopied(const LanternID& id) {
    LanternLayer* card = view_ ? view_->lanternLayer(id) : nullptr;
    if (!card) return;
    card->pulse("pulse", 0.7, card->lightLevel());
    card->showCopiedPill(QCoreApplication::translate("AppController", "Copied", "HUD under a lantern after click-to-copy"),
                         1.1);
    card->sway(card->swayStart().target, 10);
}

void StripController::setToolTips(ToolTips text) {
    if (!view_) return;
    view_->setToolTips(std::move(text));
    // The strip never takes the focus from the application in front: its tooltips show regardless.
    view_->window()->setAttribute(Qt::WA_AlwaysShowToolTips, true);
}

} // namespace orvane
