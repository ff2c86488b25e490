#include "Orvane/Hub/AppController.h"

#include <exception>

namespace orvane {

std::vector<Lantern> AppController::riverLanterns() const {
    try {
        return services_.store->river();
    } catch (const std::exception&) {
        return {};
    }
}

void AppController::showRiver(const std::optional<LanternID>&) {
    if (services_.logNotice) services_.logNotice("The river window is not available in this build");
}

} // namespace orvane
