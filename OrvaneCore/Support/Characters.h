#pragma once
#include <cstddef>
#include <string_view>

namespace orvane {

// The number of user-perceived characters (extended grapheme clusters) of a UTF-8 text: the
// unit every length limit and position of recognised or typed text is counted in.
std::size_t characterCount(std::string_view utf8);

} // namespace orvane
