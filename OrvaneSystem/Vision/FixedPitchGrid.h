#pragma once
#include "OrvaneSystem/Vision/TextRecognizer.h"

#include <QImage>

#include <optional>
#include <vector>

namespace orvane {

// The columns of text set in a fixed-pitch font. The engine reads the characters of such text
// well, but not the blanks between them: it takes two blanks for one, an indent of five for four,
// and an underscore, drawn below the letters, for a blank. Every character of such a font stands
// in a cell of the same width, so where the engine put a character tells its column.
namespace FixedPitchGrid {

struct Grid {
    double pitch = 0; // the width of a cell, in pixels
    double phase = 0; // where, in cells, the middle of a character stands past a multiple of the pitch
};

// The grid of the page's characters, when most of its characters side by side in a word stand one
// pitch apart; none for a proportional font or too few characters to tell.
std::optional<Grid> find(const std::vector<RecognizedLine>& lines);

// Rewrites the lines whose characters keep the grid: each character in its column, a blank for
// each empty column between them, an underscore where an empty column has a stroke below the
// baseline and nothing above it on `page` (dark text on light, Format_Grayscale8, in the lines'
// pixels); their words and box are then those of the columns. Where the engine reads one of a pair
// of characters of like shape (S and $, 9 or 6 and 0, L and l), or two glyphs over one cell, the
// cell's own ink decides, as it does for a full stop or a quote the engine left out of a line. Other
// lines are left as they are.
void place(const QImage& page, const Grid& grid, std::vector<RecognizedLine>& lines);

} // namespace FixedPitchGrid

} // namespace orvane
