#pragma once
#include "OrvaneCore/Analysis/TextLine.h"
#include "OrvaneCore/Analysis/TextTable.h"

#include <functional>
#include <optional>
#include <vector>

// Rebuilds a table from the recognised lines of an image: lines split into cells where their
// words stand far apart, cells gather into visual rows, rows of several cells into blocks, and the
// columns of a block come from where its cells stand.
namespace orvane::TableReconstructor {

using Row = std::vector<TextLine>;   // left to right
using Block = std::vector<Row>;      // top to bottom

// The table of the block with the most cells that looks like a table, or none; only blocks
// `accepted` takes, when given.
std::optional<TextTable> reconstruct(const std::vector<TextLine>& lines,
                                     const std::function<bool(const Block&)>& accepted = {});

// The cells of the lines: a line splits where a gap between its words spans more than two of its
// characters, and at ruling (a word of bars, or of three or more dashes, equals signs or box
// corners), which is dropped with the bars at the ends of words. A line without word boxes, or
// whose boxes do not match its words (in number, or in width for their characters), stays whole
// unless it is all ruling.
std::vector<TextLine> cells(const std::vector<TextLine>& lines);

// Visual rows, top of the image first, each left to right; blank lines are dropped.
std::vector<Row> rows(const std::vector<TextLine>& lines);

// Runs of rows of several lines, cut where a gap exceeds 2.5 median line heights.
std::vector<Block> blocks(const std::vector<Row>& rows);

// The block's cells in the columns its multi-line rows cover; none with fewer than two columns.
std::optional<TextTable> table(const Block& block);

// Short cells, as tables have: under 30 % longer than 60 characters, median under 41.
bool cellsLookTabular(const TextTable& table);

} // namespace orvane::TableReconstructor
