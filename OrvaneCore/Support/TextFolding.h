#pragma once
#include <string>
#include <string_view>

namespace orvane {

// The one folding every matcher of typed or recognised words uses: "đ"/"Đ" become
// "d"/"D" (they have no decomposition, so diacritic folding alone keeps them apart),
// then case and diacritics are folded and the result is lower-cased. UTF-8 in and out.
std::string foldText(std::string_view text);

} // namespace orvane
