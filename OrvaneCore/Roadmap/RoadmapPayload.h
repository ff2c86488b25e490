#pragma once
#include "OrvaneCore/Support/Date.h"
#include "OrvaneCore/Support/RawEnum.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvane {

// The records the roadmap service answers with, as plain values. The service is outside the
// application, so everything here is read strictly: a reply either decodes whole or not at all.

// Where a feature stands; the first four are open to votes.
enum class RoadmapStatus { idea, planned, building, beta, shipped, declined };

template <> struct RawCases<RoadmapStatus> {
    static constexpr std::array<std::pair<RoadmapStatus, std::string_view>, 6> cases{{
        {RoadmapStatus::idea, "idea"},
        {RoadmapStatus::planned, "planned"},
        {RoadmapStatus::building, "building"},
        {RoadmapStatus::beta, "beta"},
        {RoadmapStatus::shipped, "shipped"},
        {RoadmapStatus::declined, "declined"},
    }};
};

constexpr bool isOpenForVotes(RoadmapStatus status) {
    return status == RoadmapStatus::idea || status == RoadmapStatus::planned || status == RoadmapStatus::building ||
           status == RoadmapStatus::beta;
}

struct RoadmapFeature {
    std::int64_t id = 0;
    std::string title;
    std::string body;
    RoadmapStatus status = RoadmapStatus::idea;
    std::optional<std::string> target;
    std::optional<std::string> release;
    std::optional<Date> shippedAt;
    std::int64_t heat = 0;
    bool voted = false;
    friend bool operator==(const RoadmapFeature&, const RoadmapFeature&) = default;
};

// A feature named by a post or a suggestion.
struct RoadmapFeatureReference {
    std::int64_t id = 0;
    std::string title;
    friend bool operator==(const RoadmapFeatureReference&, const RoadmapFeatureReference&) = default;
};

// A developer's dev-log post.
struct RoadmapPost {
    std::int64_t id = 0;
    Date date;
    std::string text;
    std::optional<RoadmapFeatureReference> feature;
    friend bool operator==(const RoadmapPost&, const RoadmapPost&) = default;
};

// A suggestion this user sent, as the service now sees it.
struct RoadmapSuggestion {
    enum class State { fresh, linked, declined };

    // The allowed length of a suggestion, in Unicode scalars.
    static constexpr std::size_t minimumLength = 10;
    static constexpr std::size_t maximumLength = 1000;

    std::int64_t id = 0;
    Date date;
    std::string text;
    State state = State::fresh;
    std::optional<std::string> reply;
    std::optional<RoadmapFeatureReference> feature;
    friend bool operator==(const RoadmapSuggestion&, const RoadmapSuggestion&) = default;

    // The Unicode scalars of a draft once white space and line breaks are trimmed from its ends.
    static std::size_t trimmedLength(std::string_view draft);
    // Whether a draft may be sent: its trimmed length lies within the allowed range.
    static bool isAcceptable(std::string_view draft);
};

template <> struct RawCases<RoadmapSuggestion::State> {
    static constexpr std::array<std::pair<RoadmapSuggestion::State, std::string_view>, 3> cases{{
        {RoadmapSuggestion::State::fresh, "new"},
        {RoadmapSuggestion::State::linked, "linked"},
        {RoadmapSuggestion::State::declined, "declined"},
    }};
};

struct RoadmapPayload {
    std::vector<RoadmapFeature> features;
    std::vector<RoadmapPost> posts;
    std::vector<RoadmapSuggestion> suggestions;
    std::int64_t suggestionsLeft = 5;
    friend bool operator==(const RoadmapPayload&, const RoadmapPayload&) = default;

    // The roadmap reply's JSON text. Every date is a number of milliseconds since 1970; integers
    // must be whole numbers within 64 bits (3.0 is 3, 2.5 is refused). An unknown status reads as
    // an idea and an unknown state as new; anything else out of form makes the whole reply none.
    static std::optional<RoadmapPayload> decode(std::string_view text);

    // What the pane shows of the service's texts: titles and versions up to `maximumTitleBytes`,
    // descriptions, posts, suggestions and replies up to `maximumTextBytes`, each cut where a
    // character ends and marked with "…". One text of megabytes would hold the window for
    // seconds while it is laid out.
    static constexpr std::size_t maximumTitleBytes = 1'000;
    static constexpr std::size_t maximumTextBytes = 20'000;
    void boundTexts();
};

// Sets `voted` of the first feature with the id, touching nothing else; an unknown id changes nothing.
void setVoted(std::vector<RoadmapFeature>& features, bool voted, std::int64_t id);

} // namespace orvane
