#pragma once
#include "OrvaneCore/Shared/SharedCapture.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// What changed on a shared strip since a token.
struct SharedZoneChanges {
    std::vector<SharedCapture> captures;
    std::vector<std::string> deleted;
    // The zone's new token, opaque.
    std::optional<std::vector<std::uint8_t>> token;
    friend bool operator==(const SharedZoneChanges&, const SharedZoneChanges&) = default;
};

} // namespace orvane
