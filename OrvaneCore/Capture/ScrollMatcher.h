#pragma once
#include "OrvaneCore/Capture/RowProfile.h"
#include "OrvaneCore/Capture/ScrollStep.h"

namespace orvane::ScrollMatcher {

// Rows at the top and bottom that stayed in place between two frames (toolbars, footers).
struct FixedEdges {
    int top = 0;
    int bottom = 0;
    friend bool operator==(const FixedEdges&, const FixedEdges&) = default;
};

inline constexpr float kSameRowLimit = 2.5f;
inline constexpr int kMinimumUsableRows = 16;
inline constexpr int kCoarseStride = 4;
inline constexpr int kRefinedCandidates = 6;
inline constexpr float kAcceptanceLimit = 6.0f;
inline constexpr int kRivalDistance = 6;
inline constexpr float kVariationLimit = 5.0f;

// Mean absolute difference of two rows' samples.
float rowDifference(const ProfileRow& a, const ProfileRow& b);

// How badly `current` matches `previous` moved by `shift` rows, comparing every
// `stride`-th overlapping row; +infinity when the two do not overlap. Lower is better.
float score(const RowProfile& previous, const RowProfile& current, int shift, int stride);

FixedEdges fixedEdges(const RowProfile& previous, const RowProfile& current);

ScrollStep match(const RowProfile& previous, const RowProfile& current, int top, int bottom);

// Whether the profile shows any content, rather than one flat colour.
bool varies(const RowProfile& profile);

} // namespace orvane::ScrollMatcher
