#pragma once
#include <cstdint>
#include <span>
#include <vector>

// Plans how captures of the same scrolling content stack into one tall image: the rows two
// neighbours share are taken once, a header fixed at the top of every capture only at the top of
// the result, and a fixed footer only at its end. Rows are compared by signature, one number a row.
namespace orvane::StitchPlanner {

// The rows lower ..< upper of one capture, top first; empty when lower == upper.
struct RowRange {
    std::int64_t lower = 0;
    std::int64_t upper = 0;

    bool empty() const { return upper <= lower; }
    friend bool operator==(const RowRange&, const RowRange&) = default;
};

// A shared run shorter than this is no overlap.
inline constexpr std::int64_t minimumOverlap = 24;

// FNV-1a over the row's bytes, each divided by 4 first, so rows that differ only in the two lowest
// bits of their bytes (encoder noise) match.
std::int64_t rowSignature(std::span<const std::uint8_t> row);

std::int64_t commonPrefixLength(std::span<const std::int64_t> a, std::span<const std::int64_t> b);
std::int64_t commonSuffixLength(std::span<const std::int64_t> a, std::span<const std::int64_t> b);
// The largest number of rows, at least the minimum, at the end of a that repeat at the start of b;
// 0 when there is none.
std::int64_t overlap(std::span<const std::int64_t> a, std::span<const std::int64_t> b);

// One range per capture, in capture order. A capture that repeats the last one that gave rows
// exactly gives nothing, and the next capture is matched against that last contributor, whose
// footer it trims.
std::vector<RowRange> plan(const std::vector<std::vector<std::int64_t>>& signatures);
// Every capture whole.
std::vector<RowRange> plan(const std::vector<std::int64_t>& heights);

} // namespace orvane::StitchPlanner
