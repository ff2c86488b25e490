#pragma once
#include "OrvaneCore/Capture/LuminanceGrid.h"
#include "OrvaneCore/Support/Rect.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

// Where two pictures of the same size differ, as a few rectangles in reading order.
namespace orvane::ChangeRegions {

// At most `maxRegions` rectangles normalised to the grid (origin at its first row and column, y
// downward) around the cells whose gray levels differ by more than `threshold`, each grown by one
// cell. Empty when the grids differ in size, `maxRegions` is not positive, nothing changed or 60 %
// or more of the cells changed (a new picture, not a change in one). Lone changed cells are noise.
std::vector<Rect> regions(const LuminanceGrid& older, const LuminanceGrid& newer, int threshold, int maxRegions);

// A cell changed when its two gray levels differ by more than `threshold`; equal to it is still.
inline bool cellChanged(std::uint8_t older, std::uint8_t newer, int threshold) {
    return std::abs(int(older) - int(newer)) > threshold;
}

// How many cells changed, over the shorter of the two runs of gray levels.
std::size_t changedCount(std::span<const std::uint8_t> older, std::span<const std::uint8_t> newer, int threshold);

// Whether each cell differs by more than `threshold`.
std::vector<bool> changedMask(const LuminanceGrid& older, const LuminanceGrid& newer, int threshold);

struct Component {
    Rect box; // in cells
    int cells = 0;
};

// The eight-connected groups of changed cells, in the order of their first cell row by row.
std::vector<Component> components(const std::vector<bool>& mask, int width, int height);

// Unites, pair by pair from the first, boxes that overlap once the first is grown by `gap` cells.
void merge(std::vector<Rect>& boxes, double gap);

} // namespace orvane::ChangeRegions
