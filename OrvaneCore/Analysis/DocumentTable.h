#pragma once
#include "OrvaneCore/Analysis/TextTable.h"

#include <optional>
#include <string>
#include <vector>

// Tables as a document recognizer reports them, and the one table a capture offers from them.
namespace orvane::DocumentTable {

// One recognised cell: inclusive row and column ranges (from 0) and its text as recognised.
struct Cell {
    int firstRow = 0;
    int lastRow = 0;
    int firstColumn = 0;
    int lastColumn = 0;
    std::string transcript;

    friend bool operator==(const Cell&, const Cell&) = default;
};

// The cells of one table, row by row and within a row in the recognizer's order.
using Recognized = std::vector<Cell>;

// A grid as large as the cells reach; each cell's text (line feeds as spaces, trimmed) at its
// top-left position, a later cell at one position replacing an earlier one; spanned and missing
// positions stay empty.
TextTable table(const Recognized& cells);

// Of the tables that look like tables, the one with the most positions (rows × first-row cells),
// the earlier on a tie; none when no table passes.
std::optional<TextTable> largestPlausible(const std::vector<Recognized>& tables);

} // namespace orvane::DocumentTable
