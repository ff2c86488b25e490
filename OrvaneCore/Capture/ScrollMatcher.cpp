#include "OrvaneCore/Capture/ScrollMatcher.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace orvane::ScrollMatcher {

float rowDifference(const ProfileRow& a, const ProfileRow& b) {
    float sum = 0;
    for (std::size_t j = 0; j < a.size(); ++j) sum += std::fabs(a[j] - b[j]);
    return sum / static_cast<float>(a.size());
}

float score(const RowProfile& previous, const RowProfile& current, int shift, int stride) {
    const long overlap = static_cast<long>(previous.size()) - shift;
    if (overlap < 1) return std::numeric_limits<float>::infinity();
    // A shorter current profile would otherwise be read past its end.
    const long limit = std::min<long>(overlap, static_cast<long>(current.size()));
    const long step = std::max(stride, 1);
    float sum = 0;
    long compared = 0;
    for (long j = 0; j < limit; j += step) {
        sum += rowDifference(previous[j + shift], current[j]);
        ++compared;
    }
    return sum / static_cast<float>(std::max(compared, 1L));
}

namespace {

bool hasSignatures(const Registration& registration, std::size_t previous, std::size_t current) {
    return registration.previous && registration.current && registration.previous->size() == previous &&
           registration.current->size() == current;
}

} // namespace

FixedEdges fixedEdges(const RowProfile& previous, const RowProfile& current, const Registration& registration) {
    const int n = static_cast<int>(std::min(previous.size(), current.size()));
    if (n < 4) return {};
    const int cap = n / 4;
    const bool exact = hasSignatures(registration, previous.size(), current.size());
    const std::size_t pn = previous.size(), cn = current.size();
    const auto same = [&](std::size_t i, std::size_t j) {
        return rowDifference(previous[i], current[j]) < kSameRowLimit &&
               (!exact || (*registration.previous)[i] == (*registration.current)[j]);
    };
    FixedEdges edges;
    while (edges.top < cap && same(edges.top, edges.top)) ++edges.top;
    while (edges.bottom < cap && same(pn - 1 - edges.bottom, cn - 1 - edges.bottom)) ++edges.bottom;
    return edges;
}

double rowMismatch(const RowSignatures& previous, const RowSignatures& current, int shift) {
    const long overlap = std::min(static_cast<long>(previous.size()) - shift, static_cast<long>(current.size()));
    if (shift < 0 || overlap < 1) return 1;
    long differing = 0;
    for (long j = 0; j < overlap; ++j) differing += previous[j + shift] != current[j];
    return static_cast<double>(differing) / static_cast<double>(overlap);
}

namespace {

struct Candidate {
    int shift;
    float coarse;
    float fine = 0;
};

// Among shifts that fit equally well, the one the wheel's clicks point at: none unless one is
// clearly nearer the expected shift than any other is.
std::optional<int> nearestExpected(std::vector<int> shifts, std::optional<int> expected) {
    if (!expected || shifts.empty()) return std::nullopt;
    std::sort(shifts.begin(), shifts.end(),
              [&](int a, int b) { return std::abs(a - *expected) < std::abs(b - *expected); });
    if (shifts.size() == 1) return shifts.front();
    const int nearest = std::abs(shifts[0] - *expected), next = std::abs(shifts[1] - *expected);
    if (2 * nearest >= next) return std::nullopt;
    return shifts.front();
}

// The shift read from the rows' signatures: the one at which the most rows are the same to the pixel.
// None when no shift makes nearly every row the same (the content changes as it scrolls, or was
// drawn a little differently), for the profiles to decide; unsure when content repeats so exactly
// that shifts a line or more apart fit as well and the wheel's clicks do not tell them apart.
std::optional<ScrollStep> matchSignatures(const RowSignatures& previous, const RowSignatures& current,
                                          const RowProfile& p, const RowProfile& c, int largestShift,
                                          std::optional<int> expected) {
    std::vector<double> mismatch(largestShift + 1, 1);
    double fewest = 1;
    for (int s = 1; s <= largestShift; ++s) fewest = std::min(fewest, mismatch[s] = rowMismatch(previous, current, s));
    if (fewest > kExactRowShare) return std::nullopt;
    // Shifts within a few rows of each other are one place (blank rows between lines fit either
    // way); each place is represented by its best shift, the profiles telling ties apart.
    struct Place {
        int shift;
        double mismatch;
        float difference;
    };
    std::vector<Place> places;
    int lastFitting = -largestShift;
    for (int s = 1; s <= largestShift; ++s) {
        if (mismatch[s] > fewest + kRivalRowShare) continue;
        const Place here{s, mismatch[s], score(p, c, s, 1)};
        const bool samePlace = s - lastFitting <= kRivalDistance;
        lastFitting = s;
        if (samePlace) {
            Place& last = places.back();
            if (here.mismatch < last.mismatch || (here.mismatch == last.mismatch && here.difference < last.difference))
                last = here;
            continue;
        }
        places.push_back(here);
    }
    const auto best = std::min_element(places.begin(), places.end(), [](const Place& a, const Place& b) {
        return a.mismatch != b.mismatch ? a.mismatch < b.mismatch : a.difference < b.difference;
    });
    int shift = best->shift;
    if (places.size() > 1) {
        std::vector<int> shifts;
        for (const Place& place : places) shifts.push_back(place.shift);
        const auto chosen = nearestExpected(shifts, expected);
        if (!chosen) return ScrollStep::unsure();
        shift = *chosen;
    }
    const int m = static_cast<int>(std::min(p.size(), c.size()));
    const RowProfile overlap(c.begin(), c.begin() + (m - shift));
    return varies(overlap) ? ScrollStep::moved(shift) : ScrollStep::unsure();
}

} // namespace

ScrollStep match(const RowProfile& previous, const RowProfile& current, int top, int bottom,
                 const Registration& registration) {
    const int n = static_cast<int>(std::min(previous.size(), current.size()));
    const int m = n - top - bottom;
    if (m < kMinimumUsableRows || top < 0 || bottom < 0) return ScrollStep::unsure();
    const RowProfile p(previous.begin() + top, previous.begin() + (n - bottom));
    const RowProfile c(current.begin() + top, current.begin() + (n - bottom));

    const bool exact = hasSignatures(registration, previous.size(), current.size());
    RowSignatures ps, cs;
    if (exact) {
        ps.assign(registration.previous->begin() + top, registration.previous->begin() + (n - bottom));
        cs.assign(registration.current->begin() + top, registration.current->begin() + (n - bottom));
    }

    float sameSum = 0;
    for (int i = 0; i < m; ++i) sameSum += rowDifference(p[i], c[i]);
    // Frames alike in their profiles may still differ line for line, when the page moved by whole
    // lines of near-identical text.
    if (sameSum / static_cast<float>(m) < kSameRowLimit && (!exact || rowMismatch(ps, cs, 0) <= kStillRowShare))
        return ScrollStep::unchanged();

    const int minimumOverlap = std::max(8, static_cast<int>(0.2 * static_cast<double>(m)));
    const int largestShift = m - minimumOverlap;
    if (largestShift <= 0) return ScrollStep::unsure();

    if (exact)
        if (const auto step = matchSignatures(ps, cs, p, c, largestShift, registration.expectedShift)) return *step;

    std::vector<Candidate> candidates;
    candidates.reserve(largestShift);
    for (int s = 1; s <= largestShift; ++s) candidates.push_back({s, score(p, c, s, kCoarseStride)});
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.coarse < b.coarse; });
    if (candidates.size() > kRefinedCandidates) candidates.resize(kRefinedCandidates);
    for (auto& candidate : candidates) candidate.fine = score(p, c, candidate.shift, 1);

    const Candidate* best = &candidates.front();
    for (const auto& candidate : candidates)
        if (candidate.fine < best->fine) best = &candidate;
    if (best->fine >= kAcceptanceLimit) return ScrollStep::unsure();

    const float margin = 1.25f * best->fine + 0.4f;
    int shift = best->shift;
    std::vector<int> rivals{best->shift};
    for (const auto& candidate : candidates)
        if (candidate.fine <= margin && std::none_of(rivals.begin(), rivals.end(), [&](int rival) {
                return std::abs(candidate.shift - rival) <= kRivalDistance;
            }))
            rivals.push_back(candidate.shift);
    if (rivals.size() > 1) {
        if (!registration.expectedShift) return ScrollStep::unsure();
        // The few best candidates need not hold the one the clicks point at: every shift that fits as well counts.
        // Each run of neighbouring shifts is one place, at its best shift.
        std::vector<int> fitting;
        float placeScore = 0;
        int lastFitting = -largestShift;
        for (int s = 1; s <= largestShift; ++s) {
            const float fit = score(p, c, s, 1);
            if (fit > margin) continue;
            if (s - lastFitting > kRivalDistance) {
                fitting.push_back(s);
                placeScore = fit;
            } else if (fit < placeScore) {
                fitting.back() = s;
                placeScore = fit;
            }
            lastFitting = s;
        }
        const auto chosen = nearestExpected(fitting, registration.expectedShift);
        if (!chosen) return ScrollStep::unsure();
        shift = *chosen;
    }

    const RowProfile overlap(c.begin(), c.begin() + (m - shift));
    return varies(overlap) ? ScrollStep::moved(shift) : ScrollStep::unsure();
}

bool varies(const RowProfile& profile) {
    if (profile.empty()) return false;
    return std::any_of(profile.begin(), profile.end(), [&](const ProfileRow& row) {
        return rowDifference(row, profile.front()) > kVariationLimit;
    });
}

} // namespace orvane::ScrollMatcher
