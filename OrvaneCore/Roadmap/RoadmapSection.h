#pragma once
#include "OrvaneCore/Roadmap/RoadmapPayload.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace orvane {

// One group of the roadmap as it is shown: features this user asked for that shipped, then work
// in progress by interest, then what shipped for others.
struct RoadmapSection {
    enum class Kind { newForYou, building, beta, planned, idea, shipped };

    Kind kind = Kind::idea;
    std::vector<RoadmapFeature> features;
    friend bool operator==(const RoadmapSection&, const RoadmapSection&) = default;

    // The non-empty sections of the features, in the order of `Kind`. Declined features are in
    // none; a shipped one is in `newForYou` when voted, else in `shipped`.
    static std::vector<RoadmapSection> sections(const std::vector<RoadmapFeature>& features);

    // The same sections as positions in `features`, copying none: a roadmap of thousands of
    // described features is megabytes, which a view that shows a screen of them need not copy.
    struct Positions {
        Kind kind = Kind::idea;
        std::vector<std::size_t> features;
        friend bool operator==(const Positions&, const Positions&) = default;
    };
    static std::vector<Positions> positions(const std::vector<RoadmapFeature>& features);
};

template <> struct RawCases<RoadmapSection::Kind> {
    static constexpr std::array<std::pair<RoadmapSection::Kind, std::string_view>, 6> cases{{
        {RoadmapSection::Kind::newForYou, "newForYou"},
        {RoadmapSection::Kind::building, "building"},
        {RoadmapSection::Kind::beta, "beta"},
        {RoadmapSection::Kind::planned, "planned"},
        {RoadmapSection::Kind::idea, "idea"},
        {RoadmapSection::Kind::shipped, "shipped"},
    }};
};

} // namespace orvane
