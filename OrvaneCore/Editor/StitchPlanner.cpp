/*
 * Decides which rows of each capture go into the stitched image. plan walks the captures in order,
 * compares each with the last one that gave rows, sets aside their common top and bottom, and asks
 * overlap how much of the middle repeats. The earlier range then loses its footer, and the later
 * one its header and the shared rows.
 */
#include "OrvaneCore/Editor/StitchPlanner.h"

#include <algorithm>

namespace orvane::StitchPlanner {

std::int64_t rowSignature(std::span<const std::uint8_t> row) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (std::uint8_t byte : row) {
        // Bytes 200 and 203 both become 50 here, while 204 becomes 51.
        h ^= static_cast<std::uint64_t>(byte >> 2);
        h *= 0x100000001b3ULL;
    }
    return static_cast<std::int64_t>(h);
}

std::int64_t commonPrefixLength(std::span<const std::int64_t> a, std::span<const std::int64_t> b) {
    return std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin();
}

std::int64_t commonSuffixLength(std::span<const std::int64_t> a, std::span<const std::int64_t> b) {
    return std::mismatch(a.rbegin(), a.rend(), b.rbegin(), b.rend()).first - a.rbegin();
}

std::int64_t overlap(std::span<const std::int64_t> a, std::span<const std::int64_t> b) {
    const auto m = static_cast<std::int64_t>(std::min(a.size(), b.size()));
    // The longest candidate is tried first, so the first match is the answer.
    for (std::int64_t k = m; k >= minimumOverlap; --k)
        if (std::equal(a.end() - k, a.end(), b.begin())) return k;
    return 0;
}

std::vector<RowRange> plan(const std::vector<std::vector<std::int64_t>>& captures) {
    std::vector<RowRange> ranges;
    for (const auto& rows : captures) ranges.push_back({0, static_cast<std::int64_t>(rows.size())});
    std::size_t last = 0; // the latest capture that gave rows
    for (std::size_t j = 1; j < captures.size(); ++j) {
        const std::span<const std::int64_t> a = captures[last], b = captures[j];
        if (std::equal(a.begin(), a.end(), b.begin(), b.end())) {
            ranges[j] = {0, 0};
            continue;
        }
        const auto lengthA = static_cast<std::int64_t>(a.size()), lengthB = static_cast<std::int64_t>(b.size());
        const std::int64_t header = commonPrefixLength(a, b);
        // The footer may only claim rows the header has not: for signatures 1 1 1 and 1 1, prefix
        // and suffix are both 2, but 2 - 2 leaves a footer of 0.
        const std::int64_t footer = std::min(std::min(lengthA, lengthB) - header, commonSuffixLength(a, b));
        const std::int64_t end = lengthA - footer;
        const std::int64_t shared =
            overlap(a.subspan(header, end - header), b.subspan(header, lengthB - footer - header));
        // lower may have moved down when this capture was the later of a pair; the max leaves the
        // range empty, not inverted.
        ranges[last].upper = std::max(end, ranges[last].lower);
        // With 100 rows each, a header of 10, a footer of 5 and 40 shared rows, the earlier
        // capture ends at 95 and this one starts at 50.
        ranges[j] = {std::min(lengthB, header + shared), lengthB};
        last = j;
    }
    return ranges;
}

std::vector<RowRange> plan(const std::vector<std::int64_t>& heights) {
    std::vector<RowRange> ranges;
    for (std::int64_t height : heights) ranges.push_back({0, std::max<std::int64_t>(height, 0)});
    return ranges;
}

} // namespace orvane::StitchPlanner
