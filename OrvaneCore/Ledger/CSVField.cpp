#include "OrvaneCore/Ledger/CSVField.h"

#include "OrvaneCore/Support/Decimal.h"

#include <unicode/unistr.h>

namespace orvane::CSVField {

namespace {

// Spreadsheets start a formula at these; a tab or CR in front is skipped by some of them, so
// those lead to a formula as well.
bool startsFormula(char c) { return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r'; }

bool needsQuotes(std::string_view text) {
    const auto s = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    for (int32_t i = 0; i < s.length(); i = s.moveIndex32(i, 1)) {
        const UChar32 c = s.char32At(i);
        if (c == ',' || c == '"' || (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029) return true;
    }
    return false;
}

} // namespace

std::string escaped(std::string_view input) {
    std::string text(input);
    if (!text.empty() && startsFormula(text.front()) && !Decimal::parse(text)) text.insert(0, "'");
    if (!needsQuotes(text)) return text;
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

} // namespace orvane::CSVField
