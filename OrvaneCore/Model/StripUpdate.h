#pragma once
#include "OrvaneCore/Model/LanternList.h"
#include "OrvaneCore/Model/StripChange.h"
#include "OrvaneCore/Model/StripID.h"

namespace orvane {

// One published change with a full snapshot taken after it. The snapshot's lists are immutable and
// shared: every subscriber, and every update until those lanterns change, holds the same storage.
struct StripUpdate {
    StripChange change;
    // The current strip's lit lanterns in display order.
    LanternList lanterns;
    // The basket, most recently put out first.
    LanternList basket;
    StripID stripID;

    friend bool operator==(const StripUpdate&, const StripUpdate&) = default;
};

} // namespace orvane

template <> struct std::hash<orvane::StripUpdate> {
    std::size_t operator()(const orvane::StripUpdate& update) const noexcept;
};
