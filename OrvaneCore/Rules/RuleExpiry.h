#pragma once
#include "OrvaneCore/Support/RawEnum.h"

#include <array>
#include <string_view>
#include <utility>

namespace orvane {

// How long after its capture a lantern a rule matched goes out to the basket.
enum class RuleExpiry { hour, day, week };

template <> struct RawCases<RuleExpiry> {
    static constexpr std::array<std::pair<RuleExpiry, std::string_view>, 3> cases{{
        {RuleExpiry::hour, "hour"}, {RuleExpiry::day, "day"}, {RuleExpiry::week, "week"}}};
};

inline constexpr std::array<RuleExpiry, 3> allRuleExpiries{RuleExpiry::hour, RuleExpiry::day, RuleExpiry::week};

// Seconds.
inline double duration(RuleExpiry expiry) {
    switch (expiry) {
    case RuleExpiry::hour: return 3600;
    case RuleExpiry::day: return 86400;
    case RuleExpiry::week: return 604800;
    }
    return 3600;
}

} // namespace orvane
