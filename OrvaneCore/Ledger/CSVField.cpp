/*
 * Prepares one CSV field in two steps: the formula guard first, then quoting, so that the quotes
 * enclose whatever the guard added.
 */
#include "OrvaneCore/Ledger/CSVField.h"

#include "OrvaneCore/Support/CsvFormulaGuard.h"

#include <unicode/unistr.h>

namespace orvane::CSVField {

namespace {

bool needsQuotes(std::string_view text) {
    const auto s = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    // Steps by whole code points, so a surrogate pair is never read as two characters.
    for (int32_t i = 0; i < s.length(); i = s.moveIndex32(i, 1)) {
        const UChar32 c = s.char32At(i);
        if (c == ',' || c == '"' || (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029) return true;
    }
    return false;
}

} // namespace

std::string escaped(std::string_view input) {
    const std::string text = guardingFormula(input);
    if (!needsQuotes(text)) return text;
    std::string out = "\"";
    // Inner quotes are doubled: a"b becomes "a""b".
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

} // namespace orvane::CSVField
