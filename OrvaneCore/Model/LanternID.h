/*
 * Gives lanterns an identifier type of their own around a Uuid, so a bare Uuid has to be wrapped
 * explicitly. Equality, order and hash all come from that Uuid.
 */
#pragma once
#include "OrvaneCore/Support/Uuid.h"

#include <string>

namespace orvane {

struct LanternID {
    Uuid rawValue;

    static LanternID make() { return LanternID{Uuid::random()}; }
    std::string description() const { return rawValue.text(); }

    friend bool operator==(const LanternID&, const LanternID&) = default;
    friend auto operator<=>(const LanternID&, const LanternID&) = default;
};

} // namespace orvane

template <> struct std::hash<orvane::LanternID> {
    std::size_t operator()(const orvane::LanternID& id) const noexcept { return std::hash<orvane::Uuid>{}(id.rawValue); }
};
