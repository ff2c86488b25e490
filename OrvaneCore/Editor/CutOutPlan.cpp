/*
 * Clamps, filters and sorts the cuts, then sweeps a cursor along the length and collects the gaps
 * between them.
 */
#include "OrvaneCore/Editor/CutOutPlan.h"

#include <algorithm>

namespace orvane::CutOutPlan {

std::vector<Range> keptRanges(std::int64_t length, std::vector<Range> cuts) {
    if (length <= 0) return {};
    for (Range& cut : cuts) cut = {std::max<std::int64_t>(cut.lower, 0), std::min(cut.upper, length)};
    std::erase_if(cuts, [](const Range& cut) { return cut.lower >= cut.upper; });
    std::sort(cuts.begin(), cuts.end(), [](const Range& a, const Range& b) { return a.lower < b.lower; });
    std::vector<Range> kept;
    std::int64_t cursor = 0;
    for (const Range& cut : cuts) {
        if (cursor < cut.lower) kept.push_back({cursor, cut.lower});
        // The maximum matters when a cut lies inside an earlier one: for length 100, cuts 10 to 50
        // and 20 to 30 leave the cursor at 50, so 0 to 10 and 50 to 100 are kept.
        cursor = std::max(cursor, cut.upper);
    }
    if (cursor < length) kept.push_back({cursor, length});
    return kept;
}

std::int64_t keptLength(std::int64_t length, const std::vector<Range>& cuts) {
    std::int64_t sum = 0;
    for (const Range& range : keptRanges(length, cuts)) sum += range.length();
    return sum;
}

} // namespace orvane::CutOutPlan
