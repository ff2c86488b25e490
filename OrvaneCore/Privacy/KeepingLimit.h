#pragma once
#include <cstdint>

namespace orvane {

// How long, or how many, the application keeps of something, as the settings store it (the
// river's days, the basket's days, the copied texts kept); 0 or less keeps everything for ever.
// Pure; any thread.
struct KeepingLimit {
    // Whether `after` keeps less than `before`: what lies past the new limit goes at once.
    static bool keepsLess(std::int64_t before, std::int64_t after);
};

} // namespace orvane
