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

FixedEdges fixedEdges(const RowProfile& previous, const RowProfile& current) {
    const int n = static_cast<int>(std::min(previous.size(), current.size()));
    if (n < 4) return {};
    const int cap = n / 4;
    FixedEdges edges;
    while (edges.top < cap && rowDifference(previous[edges.top], current[edges.top]) < kSameRowLimit)
        ++edges.top;
    const std::size_t pn = previous.size(), cn = current.size();
    while (edges.bottom < cap &&
           rowDifference(previous[pn - 1 - edges.bottom], current[cn - 1 - edges.bottom]) < kSameRowLimit)
        ++edges.bottom;
    return edges;
}

namespace {

struct Candidate {
    int shift;
    float coarse;
    float fine = 0;
};

} // namespace

ScrollStep match(const RowProfile& previous, const RowProfile& current, int top, int bottom) {
    const int n = static_cast<int>(std::min(previous.size(), current.size()));
    const int m = n - top - bottom;
    if (m < kMinimumUsableRows || top < 0 || bottom < 0) return ScrollStep::unsure();
    const RowProfile p(previous.begin() + top, previous.begin() + (n - bottom));
    const RowProfile c(current.begin() + top, current.begin() + (n - bottom));

    float sameSum = 0;
    for (int i = 0; i < m; ++i) sameSum += rowDifference(p[i], c[i]);
    if (sameSum / static_cast<float>(m) < kSameRowLimit) return ScrollStep::unchanged();

    const int minimumOverlap = std::max(8, static_cast<int>(0.2 * static_cast<double>(m)));
    const int largestShift = m - minimumOverlap;
    if (largestShift <= 0) return ScrollStep::unsure();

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
    for (const auto& candidate : candidates)
        if (std::abs(candidate.shift - best->shift) > kRivalDistance && candidate.fine <= margin)
            return ScrollStep::unsure();

    const RowProfile overlap(c.begin(), c.begin() + (m - best->shift));
    return varies(overlap) ? ScrollStep::moved(best->shift) : ScrollStep::unsure();
}

bool varies(const RowProfile& profile) {
    if (profile.empty()) return false;
    return std::any_of(profile.begin(), profile.end(), [&](const ProfileRow& row) {
        return rowDifference(row, profile.front()) > kVariationLimit;
    });
}

} // namespace orvane::ScrollMatcher
