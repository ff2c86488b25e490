/*
 * Finds where two luminance grids differ and returns a few rectangles as fractions of the grid.
 * Changed cells become a mask, touching cells become components, and their boxes are merged when
 * close, then joined further until few enough are left. All of this works in cell units; margins,
 * clipping and sorting follow, and the scaling to fractions comes last.
 */
#include "OrvaneCore/Capture/ChangeRegions.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace orvane::ChangeRegions {

namespace {

// The share of changed cells from which no regions are given: 60 of 100 cells is already too many.
constexpr double changeCeiling = 0.6;

Rect grown(const Rect& r, double by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

Rect united(const Rect& a, const Rect& b) {
    const double x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.maxX(), b.maxX()) - x, std::max(a.maxY(), b.maxY()) - y};
}

// Rectangles that only share an edge or a corner do not overlap.
bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.maxX() && b.x < a.maxX() && a.y < b.maxY() && b.y < a.maxY();
}

// Expects a rectangle that reaches into the area; one wholly outside would get a negative size.
Rect clipped(const Rect& r, double width, double height) {
    const double x = std::max(0.0, r.x), y = std::max(0.0, r.y);
    return {x, y, std::min(width, r.maxX()) - x, std::min(height, r.maxY()) - y};
}

double area(const Rect& r) { return r.width * r.height; }

// Joins the pair whose holding rectangle wastes least, until `maxRegions` are left.
void reduce(std::vector<Rect>& boxes, int maxRegions) {
    while (boxes.size() > std::size_t(maxRegions)) {
        double best = std::numeric_limits<double>::infinity();
        std::size_t bi = 0, bj = 1;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                // Two 2 by 2 boxes in the same rows, at x 0 and x 4, are held by a 6 by 2 box: 12
                // − 4 − 4 leaves a waste of 4.
                const double waste = area(united(boxes[i], boxes[j])) - area(boxes[i]) - area(boxes[j]);
                // The strict comparison keeps the earliest pair on a tie, so the result does not
                // vary between runs.
                if (waste < best) best = waste, bi = i, bj = j;
            }
        boxes[bi] = united(boxes[bi], boxes[bj]);
        // bj is always greater than bi, so erasing it does not move the joined box.
        boxes.erase(boxes.begin() + std::ptrdiff_t(bj));
        // The joined box may now cover others, which are taken in before the next count.
        merge(boxes, 0);
    }
}

} // namespace

std::vector<bool> changedMask(const LuminanceGrid& older, const LuminanceGrid& newer, int threshold) {
    const auto& a = older.values();
    const auto& b = newer.values();
    // Sized to the shorter grid, so grids of different sizes are not read past their end.
    std::vector<bool> mask(std::min(a.size(), b.size()));
    for (std::size_t i = 0; i < mask.size(); ++i) mask[i] = cellChanged(a[i], b[i], threshold);
    return mask;
}

std::size_t changedCount(std::span<const std::uint8_t> older, std::span<const std::uint8_t> newer, int threshold) {
    const std::size_t n = std::min(older.size(), newer.size());
    std::size_t count = 0;
    for (std::size_t i = 0; i < n; ++i) count += cellChanged(older[i], newer[i], threshold) ? 1 : 0;
    return count;
}

// Flood fill with an explicit stack, in which diagonal neighbours count as touching. The mask must
// be row by row and hold width times height cells, as indices are turned into x and y and back.
std::vector<Component> components(const std::vector<bool>& mask, int width, int height) {
    std::vector<bool> visited(mask.size());
    std::vector<Component> found;
    std::vector<std::size_t> stack;
    for (std::size_t start = 0; start < mask.size(); ++start) {
        if (!mask[start] || visited[start]) continue;
        visited[start] = true;
        stack.assign(1, start);
        int minX = width, minY = height, maxX = -1, maxY = -1, cells = 0;
        while (!stack.empty()) {
            const std::size_t index = stack.back();
            stack.pop_back();
            const int x = int(index % std::size_t(width)), y = int(index / std::size_t(width));
            minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
            ++cells;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                    const std::size_t next = std::size_t(nx) + std::size_t(ny) * std::size_t(width);
                    if (!mask[next] || visited[next]) continue;
                    // Marked when pushed, not when popped, so that a cell with several changed
                    // neighbours enters the stack and the count once.
                    visited[next] = true;
                    stack.push_back(next);
                }
        }
        // The far edge lies one past the last cell: columns 3 to 5 give x 3 and width 3.
        found.push_back({Rect{double(minX), double(minY), double(maxX - minX + 1), double(maxY - minY + 1)}, cells});
    }
    return found;
}

void merge(std::vector<Rect>& boxes, double gap) {
    // The scan starts over after each join, since a grown box may now reach ones already passed.
    // Each join removes a box, so the loop ends.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < boxes.size() && !joined; ++i)
            for (std::size_t j = i + 1; j < boxes.size() && !joined; ++j)
                if (overlaps(grown(boxes[i], gap), boxes[j])) {
                    boxes[i] = united(boxes[i], boxes[j]);
                    boxes.erase(boxes.begin() + std::ptrdiff_t(j));
                    joined = true;
                }
    }
}

std::vector<Rect> regions(const LuminanceGrid& older, const LuminanceGrid& newer, int threshold, int maxRegions) {
    if (older.width() != newer.width() || older.height() != newer.height() || maxRegions <= 0) return {};
    const int width = older.width(), height = older.height();
    const auto mask = changedMask(older, newer, threshold);
    const auto changed = std::count(mask.begin(), mask.end(), true);
    // The zero test comes first, so an empty mask never leads to a division by zero.
    if (changed == 0 || double(changed) / double(mask.size()) >= changeCeiling) return {};

    std::vector<Rect> boxes;
    // A lone changed cell is dropped as too small to make a region.
    for (const auto& component : components(mask, width, height))
        if (component.cells >= 2) boxes.push_back(component.box);
    if (boxes.empty()) return {};
    merge(boxes, 2);
    reduce(boxes, maxRegions);

    // The margin of one cell is added after merging, so it does not cause further joins; clipping
    // keeps it inside the grid.
    for (auto& box : boxes) box = clipped(grown(box, 1), width, height);
    // Top to bottom, then left to right.
    std::stable_sort(boxes.begin(), boxes.end(),
                     [](const Rect& a, const Rect& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    for (auto& box : boxes) box = {box.x / width, box.y / height, box.width / width, box.height / height};
    return boxes;
}

} // namespace orvane::ChangeRegions
