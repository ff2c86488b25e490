#pragma once
#include <string>
#include <string_view>

namespace orvane {

// Whether full-width and half-width forms read as their ordinary twins ("Ａ" as "A", the
// ideographic space as a space). Matchers of the user's own typing over recognised text fold them;
// the others keep them apart.
enum class WidthFolding { keep, fold };

// The one folding every matcher of typed or recognised words uses: "đ"/"Đ" become
// "d"/"D" (they have no decomposition, so diacritic folding alone keeps them apart),
// then case and diacritics (and width, when asked) are folded and the result is lower-cased.
// UTF-8 in and out.
std::string foldText(std::string_view text, WidthFolding width = WidthFolding::keep);

} // namespace orvane
