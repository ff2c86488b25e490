#include "Orvane/Context/ContextFeature.h"

#include "Orvane/Hub/AppController.h"
#include "OrvaneCore/Database/SQLiteContextIndex.h"
#include "OrvaneSystem/Desktop/BrowserContextReader.h"

namespace orvane {

ContextFeature::ContextFeature(AppController& hub) : hub_(hub) {}

ContextFeature::~ContextFeature() = default;

void ContextFeature::addMenuItems(QMenu& menu, const Lantern& lantern, const std::vector<Lantern>&) {
    hub_.returnToSourceMenuItems(menu, lantern);
}

} // namespace orvane
