/*
 * Splits a text into two-character tags, two-character lengths and values, and computes a 16-bit
 * checksum. parse() walks the characters once and gives up on the whole text at the first
 * malformed field, so callers never get a partial list. crc() works on bytes instead and does not
 * depend on parse().
 */
#include "OrvaneCore/Analysis/EMVTLV.h"

#include "OrvaneCore/Support/IcuText.h"

#include <cstdint>
#include <cstdio>

namespace orvane::EMVTLV {

namespace {

// A decimal length of two characters, an optional sign then digits; none for anything else.
std::optional<int> length(const std::string& text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == text.size()) return std::nullopt;
    int value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return negative ? -value : value;
}

bool isASCII(const std::string& character) { return character.size() == 1 && static_cast<unsigned char>(character[0]) < 0x80; }

} // namespace

std::optional<std::vector<Field>> parse(std::string_view text) {
    const IcuText characters(text);
    const int32_t count = characters.characterCount();
    std::vector<Field> fields;
    int32_t p = 0;
    // "000201" gives tag "00", length 2 and value "01"; a length of "00" gives an empty value.
    while (p < count) {
        if (count - p < 4) return std::nullopt;
        auto n = length(characters.characters(p + 2, p + 4));
        // length() accepts a sign, so "-5" has to be refused here, while "+5" counts as 5.
        if (!n || *n < 0) return std::nullopt;
        if (!isASCII(characters.characters(p, p + 1)) || !isASCII(characters.characters(p + 1, p + 2)))
            return std::nullopt;
        // Checked before slicing, so a value cannot run past the end.
        if (*n > count - (p + 4)) return std::nullopt;
        fields.push_back({characters.characters(p, p + 2), characters.characters(p + 4, p + 4 + *n)});
        p += 4 + *n;
    }
    if (fields.empty()) return std::nullopt;
    return fields;
}

std::string crc(std::string_view text) {
    uint16_t value = 0xFFFF;
    for (unsigned char byte : text) {
        // The byte enters at the high end because the loop below tests the top bit first.
        value ^= static_cast<uint16_t>(byte << 8);
        for (int bit = 0; bit < 8; ++bit)
            value = (value & 0x8000) ? static_cast<uint16_t>((value << 1) ^ 0x1021) : static_cast<uint16_t>(value << 1);
    }
    char out[5];
    // Leading zeros are kept: 0xA3 becomes "00A3".
    std::snprintf(out, sizeof out, "%04X", value);
    return out;
}

} // namespace orvane::EMVTLV
