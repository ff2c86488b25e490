/*
 * Lets the context's callback, when set, fill the menu for one lantern.
 */
#include "Orvane/SmartActions/SmartActionsFeature.h"

namespace orvane {

void SmartActionsFeature::addMenuItems(QMenu& menu, const Lantern& lantern, const std::vector<Lantern>&) {
    if (context_.menuItems) context_.menuItems(menu, lantern);
}

} // namespace orvane
