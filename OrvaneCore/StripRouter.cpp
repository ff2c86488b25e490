/*
 * Chooses a capture's strip by scanning the strips' app rules in order; an unknown source app goes
 * straight to the fallback.
 */
#include "OrvaneCore/StripRouter.h"

#include <algorithm>

namespace orvane {

StripID StripRouter::route(const std::optional<std::string>& sourceApp, const std::vector<Strip>& strips,
                           const StripID& fallback) {
    if (!sourceApp) return fallback;
    for (const auto& strip : strips)
        if (std::ranges::find(strip.appRules, *sourceApp) != strip.appRules.end()) return strip.id;
    return fallback;
}

} // namespace orvane
