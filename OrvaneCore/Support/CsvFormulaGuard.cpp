#include "OrvaneCore/Support/CsvFormulaGuard.h"

#include <regex>

namespace orvane {

namespace {

bool isDecimalNumber(std::string_view text) {
    static const std::regex number(R"([+-]?(\d+(\.\d*)?|\.\d+)([eE][+-]?\d+)?)");
    return std::regex_match(text.begin(), text.end(), number);
}

} // namespace

std::string guardingFormula(std::string_view cell) {
    if (cell.empty() || std::string_view("=+-@\t\r").find(cell.front()) == std::string_view::npos || isDecimalNumber(cell))
        return std::string(cell);
    std::string guarded(1, '\'');
    guarded += cell;
    return guarded;
}

} // namespace orvane
