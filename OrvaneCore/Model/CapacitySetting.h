#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace orvane {

// How many lit unpinned lanterns a strip holds: as many as fit the screen, or a fixed number.
// Settings keep it as an integer, 0 meaning fitScreen.
struct CapacitySetting {
    // None means fitScreen.
    std::optional<std::int64_t> fixedCount;

    static CapacitySetting fitScreen() { return {}; }
    static CapacitySetting fixed(std::int64_t n) { return {n}; }
    bool isFitScreen() const { return !fixedCount.has_value(); }

    // The fixed capacities the settings and the status menu offer.
    static const std::vector<std::int64_t>& fixedChoices();

    friend bool operator==(const CapacitySetting&, const CapacitySetting&) = default;
};

} // namespace orvane

template <> struct std::hash<orvane::CapacitySetting> {
    std::size_t operator()(const orvane::CapacitySetting& s) const noexcept {
        std::size_t seed = s.isFitScreen() ? 0 : 1;
        if (s.fixedCount) seed = seed * 31 + std::hash<std::int64_t>{}(*s.fixedCount);
        return seed;
    }
};
