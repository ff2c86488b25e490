#pragma once
#include "OrvaneCore/Capture/RowProfile.h"
#include "OrvaneCore/Capture/ScrollStep.h"

#include <cstdint>
#include <optional>
#include <vector>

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

// Every pixel row (or column) of a frame at full resolution, reduced to a hash of its gray levels.
// The profile's 64 samples blur a row of text into its neighbours' look: on a page of near-identical
// lines (a log, a table of similar rows) every whole-line shift then matches about as well as the
// true one. The screen draws the same content the same way each time, so at the true shift nearly
// every row is identical to the pixel, while a line off differs wherever two lines do, however little.
// Each row's signature is the one the editor's stitching of captures gives a row (StitchPlanner).
using RowSignatures = std::vector<std::int64_t>;
inline constexpr double kStillRowShare = 0.05;  // rows that may differ (a caret, a spinner) in frames that did not move
inline constexpr double kExactRowShare = 0.1;   // rows that may differ at a shift read from the signatures
inline constexpr double kRivalRowShare = 0.02;  // how much worse a rival shift may be and still tie

// What else a match may go on besides the profiles.
struct Registration {
    // Both frames' signatures, as long as their profiles; without them only the profiles decide.
    const RowSignatures* previous = nullptr;
    const RowSignatures* current = nullptr;
    // The shift the wheel's clicks since the previous frame should have made, when known: among
    // shifts that fit equally well (content that repeats exactly), the one nearest it is taken.
    std::optional<int> expectedShift;
};

// Mean absolute difference of two rows' samples.
float rowDifference(const ProfileRow& a, const ProfileRow& b);

// How badly `current` matches `previous` moved by `shift` rows, comparing every
// `stride`-th overlapping row; +infinity when the two do not overlap. Lower is better.
float score(const RowProfile& previous, const RowProfile& current, int shift, int stride);

// With signatures a row is fixed only when it is also the same to the pixel: near-identical lines
// that scrolled by whole lines would otherwise pass for a toolbar.
FixedEdges fixedEdges(const RowProfile& previous, const RowProfile& current, const Registration& registration = {});

// The share of the overlapping rows whose signatures differ when `current` is `previous` moved by `shift`.
double rowMismatch(const RowSignatures& previous, const RowSignatures& current, int shift);

ScrollStep match(const RowProfile& previous, const RowProfile& current, int top, int bottom,
                 const Registration& registration = {});

// Whether the profile shows any content, rather than one flat colour.
bool varies(const RowProfile& profile);

} // namespace orvane::ScrollMatcher
