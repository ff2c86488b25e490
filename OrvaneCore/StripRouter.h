#pragma once
#include "OrvaneCore/Model/Strip.h"

#include <optional>
#include <string>
#include <vector>

namespace orvane {

// Picks the strip a capture goes to from the application that was in front.
struct StripRouter {
    // The first strip, in the given order, with a rule exactly equal to `sourceApp`; else the fallback.
    static StripID route(const std::optional<std::string>& sourceApp, const std::vector<Strip>& strips,
                         const StripID& fallback);
};

} // namespace orvane
