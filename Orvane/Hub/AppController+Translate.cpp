#include "Orvane/Hub/AppController.h"
#include "Orvane/Hub/PremiumState.h"
#include "Orvane/Translate/TranslateFeature.h"

namespace orvane {

void AppController::installTranslate() {
    premium_->install(PremiumState::Slot::translate, std::make_unique<TranslateFeature>());
}

TranslateFeature* AppController::translateFeature() const {
    return dynamic_cast<TranslateFeature*>(premium_->feature(PremiumState::Slot::translate));
}

} // namespace orvane
