#pragma once
#include "OrvaneCore/Brand/BrandPreset.h"
#include "OrvaneCore/Support/RawEnum.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace orvane {

// The four variations the studio offers beside a look, in the order it shows them.
enum class LookVariationKind { painted, matching, bold, paper };

template <> struct RawCases<LookVariationKind> {
    static constexpr std::array<std::pair<LookVariationKind, std::string_view>, 4> cases{{
        {LookVariationKind::painted, "painted"},
        {LookVariationKind::matching, "matching"},
        {LookVariationKind::bold, "bold"},
        {LookVariationKind::paper, "paper"},
    }};
};

// One variation of a look: its kind and the varied look.
struct LookVariation {
    LookVariationKind kind = LookVariationKind::painted;
    BrandPreset preset;

    // The kind's raw text, "-" and the look's id, e.g. "bold-6F9619FF-8B86-4011-B42D-00C04FC964FF".
    std::string id() const { return std::string(toRaw(kind)) + "-" + preset.id.text(); }

    friend bool operator==(const LookVariation&, const LookVariation&) = default;
};

} // namespace orvane
