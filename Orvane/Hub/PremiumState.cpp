/*
 * Stops a replaced expiry timer before letting it go; passing null leaves no timer at all.
 */
#include "Orvane/Hub/PremiumState.h"

#include <QTimer>

namespace orvane {

PremiumState::PremiumState() = default;

PremiumState::~PremiumState() = default;

void PremiumState::setExpiryTimer(std::unique_ptr<QTimer> timer) {
    if (expiryTimer_) expiryTimer_->stop();
    expiryTimer_ = std::move(timer);
}

} // namespace orvane
