/*
 * Menu requests are forwarded to the callback given at construction; without one nothing is added,
 * and the other chosen lanterns are ignored.
 */
#include "Orvane/Context/ContextFeature.h"

#include "OrvaneCore/Database/SQLiteContextIndex.h"
#include "OrvaneSystem/Desktop/BrowserContextReader.h"

namespace orvane {

ContextFeature::ContextFeature(Context context) : context_(std::move(context)) {}

ContextFeature::~ContextFeature() = default;

void ContextFeature::addMenuItems(QMenu& menu, const Lantern& lantern, const std::vector<Lantern>&) {
    if (context_.menuItems) context_.menuItems(menu, lantern);
}

} // namespace orvane
