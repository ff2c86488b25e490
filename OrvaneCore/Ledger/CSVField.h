#pragma once
#include <string>
#include <string_view>

namespace orvane::CSVField {

// One field ready to stand between commas: quoted when it holds a comma, a double quote or a line
// break, and led by an apostrophe when a spreadsheet would read it as a formula.
std::string escaped(std::string_view text);

} // namespace orvane::CSVField
