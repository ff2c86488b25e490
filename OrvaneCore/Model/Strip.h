#pragma once
#include "OrvaneCore/Model/StripID.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// A named strip; captures taken while one of `appRules` is in front go to it.
struct Strip {
    StripID id;
    std::string name;
    // Place in the list of strips, smallest first.
    std::int64_t position = 0;
    // Application identifiers in the user's order.
    std::vector<std::string> appRules;
    // The shared strip this one is linked to.
    std::optional<std::string> shareID;

    bool isShared() const { return shareID.has_value(); }

    friend bool operator==(const Strip&, const Strip&) = default;
};

} // namespace orvane

template <> struct std::hash<orvane::Strip> {
    std::size_t operator()(const orvane::Strip& strip) const noexcept;
};
