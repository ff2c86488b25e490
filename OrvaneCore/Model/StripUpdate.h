#pragma once
#include "OrvaneCore/Model/Lantern.h"
#include "OrvaneCore/Model/StripChange.h"
#include "OrvaneCore/Model/StripID.h"

#include <vector>

namespace orvane {

// One published change with a full snapshot taken after it.
struct StripUpdate {
    StripChange change;
    // The current strip's lit lanterns in display order.
    std::vector<Lantern> lanterns;
    // The basket, most recently put out first.
    std::vector<Lantern> basket;
    StripID stripID;

    friend bool operator==(const StripUpdate&, const StripUpdate&) = default;
};

} // namespace orvane

template <> struct std::hash<orvane::StripUpdate> {
    std::size_t operator()(const orvane::StripUpdate& update) const noexcept;
};
