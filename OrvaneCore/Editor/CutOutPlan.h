#pragma once
#include <cstdint>
#include <vector>

// Which ranges of an image's rows (or columns) remain once bands are cut out of it: drawn next to
// each other, they join the image across each removed band.
namespace orvane::CutOutPlan {

// lower ..< upper, in pixels.
struct Range {
    std::int64_t lower = 0;
    std::int64_t upper = 0;

    std::int64_t length() const { return upper - lower; }
    friend bool operator==(const Range&, const Range&) = default;
};

// The ranges of 0 ..< length that no cut touches, ascending, each non-empty. Cuts may reach outside
// the length, overlap, touch, be empty and come in any order; a cut outside removes nothing. Empty
// for a length of 0 or less.
std::vector<Range> keptRanges(std::int64_t length, std::vector<Range> cuts);
// The sum of the kept ranges' lengths.
std::int64_t keptLength(std::int64_t length, const std::vector<Range>& cuts);

} // namespace orvane::CutOutPlan
