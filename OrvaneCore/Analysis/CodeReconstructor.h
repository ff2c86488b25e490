#pragma once
#include "OrvaneCore/Analysis/TextLine.h"

#include <string>
#include <vector>

// Rebuilds plain source code from the recognised lines of a code screenshot: pieces of a row are
// joined with the blanks their gaps span, a column of consecutive line numbers is removed,
// offsets become indentation in steps of 4, 2 or 1, and wide vertical gaps keep a blank line.
namespace orvane::CodeReconstructor {

// The code text; empty when nothing is left.
std::string reconstruct(const std::vector<TextLine>& lines);

} // namespace orvane::CodeReconstructor
