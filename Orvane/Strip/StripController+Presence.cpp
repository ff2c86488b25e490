// What the hub's reveal drives in the strip view at every pointer tick and after each show.
#include "Orvane/Strip/StripController.h"

#include "Orvane/Strip/StripView.h"

namespace orvane {

void StripController::setHoldsGaps(bool holds) { view_->setHoldsGaps(holds); }
bool StripController::holdsGaps() const { return view_->holdsGaps(); }
void StripController::closeGaps() { view_->closeGaps(); }
void StripController::breeze() { view_->breeze(); }
void StripController::scrollToLantern(const LanternID& id) { view_->scrollToLantern(id); }

} // namespace orvane
