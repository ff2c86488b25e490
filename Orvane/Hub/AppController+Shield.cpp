// The secret shield's wiring: what its covered copies may reach of the hub.
#include "Orvane/Hub/AppController.h"

#include "Orvane/Hub/PremiumState.h"
#include "Orvane/ShieldFeature/ShieldFeature.h"

namespace orvane {

void AppController::installShield() {
    ShieldFeature::Context context;
    context.settings = &settings_;
    context.analysis = services_.analysis;
    context.frontApplication = services_.frontApplication;
    context.showCopied = [this](const LanternID& id) { showCopiedHUD(id); };
    premium_->install(PremiumState::Slot::shield, std::make_unique<ShieldFeature>(std::move(context)));
}

ShieldFeature* AppController::shield() const {
    return dynamic_cast<ShieldFeature*>(premium_->feature(PremiumState::Slot::shield));
}

} // namespace orvane
