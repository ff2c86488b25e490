#include "Orvane/DataExtraction/DataExtractionFeature.h"

#include "Orvane/Hub/AppController.h"

namespace orvane {

void DataExtractionFeature::addMenuItems(QMenu& menu, const Lantern& lantern, const std::vector<Lantern>&) {
    hub_.dataExtractionMenuItems(menu, lantern);
}

} // namespace orvane
