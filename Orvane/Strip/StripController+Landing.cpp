// The strip's side of a new lantern's landing: the hub runs the choreography, the lantern's
// layer plays its parts.
#include "Orvane/Strip/StripController.h"

#include "LayerKit/Animation/BasicAnimation.h"
#include "LayerKit/Animation/Transaction.h"
#include "Orvane/Strip/StripView.h"

namespace orvane {

bool StripController::landLantern(const LanternID& id, const layerkit::Animation* landing, double sway) {
    LanternLayer* layer = view_->lanternLayer(id);
    if (!layer) return false;
    layer->setHidden(view_->mode() == StripMode::clipboard);
    layer->finishLanding(landing);
    layer->ignite("ignite", true, 1.6, layer->lightLevel());
    if (sway != 0) layer->sway(0, sway);
    // The lantern was kept out of the pointer's way while it landed; nothing lays the strip out again.
    updateInputRegion();
    return true;
}

void StripController::beginLanding(const LanternID& id) {
    LanternLayer* layer = view_->lanternLayer(id);
    if (!layer) return;
    layerkit::Transaction transaction;
    layer->beginLanding();
}

void StripController::hangLantern(const LanternID& id) {
    if (LanternLayer* layer = view_->lanternLayer(id)) layer->animateHang();
}

void StripController::appearLantern(const LanternID& id) {
    LanternLayer* layer = view_->lanternLayer(id);
    if (!layer) return;
    layer->animateHang();
    layerkit::BasicAnimation appear(layerkit::KeyPath("opacity"), 0.0, 1.0, 0.28);
    appear.timingFunction = layerkit::TimingFunction::easeOut();
    layer->addAnimation(appear, "appear");
}

} // namespace orvane
