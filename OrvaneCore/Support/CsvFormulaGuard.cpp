#include "OrvaneCore/Support/CsvFormulaGuard.h"

#include "OrvaneCore/Support/AsciiDigit.h"

namespace orvane {

namespace {

std::size_t skipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && isAsciiDigit(text[at])) ++at;
    return at;
}

// A sign, digits with an optional fraction (or a fraction alone) and an optional exponent, read
// in one pass: a cell may be as long as a recognised text, and no number form needs more.
bool isDecimalNumber(std::string_view text) {
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    const std::size_t integerEnd = skipDigits(text, at);
    std::size_t mantissaDigits = integerEnd - at;
    at = integerEnd;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fractionEnd = skipDigits(text, at + 1);
        mantissaDigits += fractionEnd - (at + 1);
        at = fractionEnd;
    }
    if (mantissaDigits == 0) return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        const std::size_t exponentEnd = skipDigits(text, at);
        if (exponentEnd == at) return false;
        at = exponentEnd;
    }
    return at == text.size();
}

// Spreadsheets start a formula at these; a tab or CR in front is skipped by some of them, so
// those lead to a formula as well.
bool startsFormula(std::string_view cell) {
    return !cell.empty() && std::string_view("=+-@\t\r").find(cell.front()) != std::string_view::npos &&
           !isDecimalNumber(cell);
}

} // namespace

std::string guardingFormula(std::string_view cell) {
    if (!startsFormula(cell)) return std::string(cell);
    std::string guarded(1, '\'');
    guarded += cell;
    return guarded;
}

} // namespace orvane
