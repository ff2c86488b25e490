/*
 * Holds a title and a description for one lantern, compares them field by field and hashes the
 * same four fields, so equal summaries hash alike. The table of raw names ties each origin to its
 * text.
 */
#pragma once
#include "OrvaneCore/Model/LanternID.h"
#include "OrvaneCore/Support/HashCombine.h"
#include "OrvaneCore/Support/RawEnum.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace orvane {

// A lantern's generated title and description of the image, and who made them.
struct LanternSummary {
    enum class Origin { model, text };

    LanternID lanternID;
    std::string title;
    std::string altText;
    // Stays `text` unless the maker of the summary sets it.
    Origin origin = Origin::text;

    friend bool operator==(const LanternSummary&, const LanternSummary&) = default;
};

template <> struct RawCases<LanternSummary::Origin> {
    static constexpr std::array<std::pair<LanternSummary::Origin, std::string_view>, 2> cases{
        {{LanternSummary::Origin::model, "model"}, {LanternSummary::Origin::text, "text"}}};
};

} // namespace orvane

template <> struct std::hash<orvane::LanternSummary> {
    std::size_t operator()(const orvane::LanternSummary& s) const noexcept {
        std::size_t seed = 0;
        orvane::hashCombine(seed, s.lanternID);
        orvane::hashCombine(seed, s.title);
        orvane::hashCombine(seed, s.altText);
        // Hashed by its raw name rather than its number, so reordering the enumerators leaves this
        // input unchanged.
        orvane::hashCombine(seed, std::string(orvane::toRaw(s.origin)));
        return seed;
    }
};
