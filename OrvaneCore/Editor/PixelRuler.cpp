/*
 * Measures how far similar values reach on both sides of a pixel. span takes one run along the row
 * and one along the column, and each run is two calls of extent from the same start, one downwards
 * and one upwards.
 */
#include "OrvaneCore/Editor/PixelRuler.h"

#include <cmath>
#include <utility>

namespace orvane::PixelRuler {
namespace {

std::pair<std::int64_t, std::int64_t> run(const std::vector<double>& values, std::int64_t at, double tolerance) {
    return {extent(values, at, -1, tolerance), extent(values, at, +1, tolerance)};
}

} // namespace

std::int64_t extent(const std::vector<double>& values, std::int64_t start, std::int64_t step, double tolerance) {
    const auto count = static_cast<std::int64_t>(values.size());
    // A step of 0 would otherwise never leave the start.
    if (step == 0 || start < 0 || start >= count) return start;
    const double reference = values[static_cast<std::size_t>(start)];
    std::int64_t current = start;
    for (;;) {
        const std::int64_t candidate = current + step;
        if (candidate < 0 || candidate >= count) return current;
        // Written so that a value that is no number fails the test and ends the run.
        if (!(std::fabs(values[static_cast<std::size_t>(candidate)] - reference) <= tolerance)) return current;
        // Only the position moves, not the reference: with values 0.50, 0.58, 0.66 and a tolerance
        // of 0.1, a walk from index 0 ends at index 1.
        current = candidate;
    }
}

RulerSpan span(const std::vector<double>& row, const std::vector<double>& column, std::int64_t x, std::int64_t y,
               double tolerance) {
    const auto [left, right] = run(row, x, tolerance);
    const auto [top, bottom] = run(column, y, tolerance);
    return {left, right, top, bottom};
}

} // namespace orvane::PixelRuler
