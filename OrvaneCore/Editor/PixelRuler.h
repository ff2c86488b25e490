#pragma once
#include "OrvaneCore/Editor/RulerSpan.h"

#include <cstdint>
#include <vector>

// The run of similar pixels through a point, as the magnifier measures it: values (the luma of
// each pixel of a row or a column) are compared with the value at the start, never with the
// neighbour, so a slow gradient ends the run once it has drifted past the tolerance.
namespace orvane::PixelRuler {

inline constexpr double defaultTolerance = 0.1;

// The farthest index reached from `start` in steps of `step` while each value stays within the
// tolerance of the start's; the start itself for a step of 0 or a start outside the values. A
// value that is no number ends the run.
std::int64_t extent(const std::vector<double>& values, std::int64_t start, std::int64_t step,
                    double tolerance = defaultTolerance);

// The run along the row through column x and along the column through row y; a point outside a
// line gives that line's bounds at the point itself.
RulerSpan span(const std::vector<double>& row, const std::vector<double>& column, std::int64_t x, std::int64_t y,
               double tolerance = defaultTolerance);

} // namespace orvane::PixelRuler
