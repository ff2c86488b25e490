/*
 * Passes the menu on to the context's callback, when one is set.
 */
#include "Orvane/DataExtraction/DataExtractionFeature.h"

namespace orvane {

void DataExtractionFeature::addMenuItems(QMenu& menu, const Lantern& lantern, const std::vector<Lantern>&) {
    if (context_.menuItems) context_.menuItems(menu, lantern);
}

} // namespace orvane
