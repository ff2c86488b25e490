#include "Orvane/SmartActions/SmartActionsFeature.h"

#include "Orvane/Hub/AppController.h"

namespace orvane {

void SmartActionsFeature::addMenuItems(QMenu& menu, const Lantern& lantern, const std::vector<Lantern>&) {
    hub_.smartActionMenuItems(menu, lantern);
}

} // namespace orvane
