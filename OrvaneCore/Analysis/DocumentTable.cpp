/*
 * Turns recognised cells into text grids and picks one grid from several. table() first measures
 * how far the cells reach, then fills a grid of that size; largestPlausible() runs it on each
 * candidate and keeps the largest that passes looksLikeTable().
 */
#include "OrvaneCore/Analysis/DocumentTable.h"

#include "OrvaneCore/Support/UnicodeText.h"

#include <algorithm>

namespace orvane::DocumentTable {

namespace {

std::string cellText(std::string transcript) {
    std::replace(transcript.begin(), transcript.end(), '\n', ' ');
    return trimmingWhiteSpaceAndNewlines(transcript);
}

} // namespace

TextTable table(const Recognized& cells) {
    int rows = 0, columns = 0;
    for (const Cell& cell : cells) {
        // Last indices are inclusive, hence the added 1: a cell ending at row 2, column 1 needs a
        // grid of 3 rows and 2 columns.
        rows = std::max(rows, cell.lastRow + 1);
        columns = std::max(columns, cell.lastColumn + 1);
    }
    if (cells.empty() || rows <= 0 || columns <= 0) return TextTable{};
    std::vector<std::vector<std::string>> grid(static_cast<std::size_t>(rows),
                                               std::vector<std::string>(static_cast<std::size_t>(columns)));
    for (const Cell& cell : cells) {
        // The size comes from last indices, so a cell whose first index exceeds its last could
        // otherwise write outside the grid.
        if (cell.firstRow < 0 || cell.firstRow >= rows || cell.firstColumn < 0 || cell.firstColumn >= columns) continue;
        grid[std::size_t(cell.firstRow)][std::size_t(cell.firstColumn)] = cellText(cell.transcript);
    }
    return TextTable(std::move(grid));
}

std::optional<TextTable> largestPlausible(const std::vector<Recognized>& tables) {
    std::optional<TextTable> best;
    std::size_t bestArea = 0;
    for (const auto& cells : tables) {
        TextTable candidate = table(cells);
        if (!candidate.looksLikeTable()) continue;
        // Taken before the candidate is moved from below.
        const std::size_t area = candidate.rows().size() * candidate.columnCount();
        if (!best || area > bestArea) {
            best = std::move(candidate);
            bestArea = area;
        }
    }
    return best;
}

} // namespace orvane::DocumentTable
