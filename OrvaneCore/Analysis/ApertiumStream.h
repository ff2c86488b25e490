#pragma once
#include "OrvaneCore/Analysis/LineTranslation.h"

#include <string>
#include <string_view>
#include <vector>

// The text Apertium reads and writes in its raw stream format, one line per segment, segments
// ended by a NUL so that each line is translated on its own.
namespace orvane::ApertiumStream {

// Each line escaped for the stream and closed as a sentence, then a NUL. Line breaks, tabs and
// other control characters inside a line become spaces: a NUL in a line would split it.
std::string encode(const std::vector<std::string>& lines);

// The translated segments, identified by their position among the lines; segments past the
// last line (Apertium ends its output with spare NULs) are dropped.
std::vector<LineTranslation::Response> decode(std::string_view output, std::size_t lineCount);

} // namespace orvane::ApertiumStream
