#include "OrvaneCore/Analysis/LanternAnalysis.h"

#include "OrvaneCore/Support/HashCombine.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace orvane {

namespace {

// Blanks here are Unicode space separators and the tab; line breaks stay.
bool isBlank(UChar32 c) { return c == '\t' || u_charType(c) == U_SPACE_SEPARATOR; }

std::string_view trimBlanks(std::string_view s) {
    const auto* p = reinterpret_cast<const uint8_t*>(s.data());
    int32_t length = static_cast<int32_t>(s.size());
    int32_t start = 0;
    while (start < length) {
        int32_t next = start;
        UChar32 c;
        U8_NEXT(p, next, length, c);
        if (!isBlank(c)) break;
        start = next;
    }
    int32_t end = length;
    while (end > start) {
        int32_t previous = end;
        UChar32 c;
        U8_PREV(p, start, previous, c);
        if (!isBlank(c)) break;
        end = previous;
    }
    return s.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
}

template <class F> std::string joinLines(const std::vector<TextLine>& lines, char separator, F piece) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out += separator;
        out += piece(lines[i].text);
    }
    return out;
}

} // namespace

std::string LanternAnalysis::text() const {
    return joinLines(lines, '\n', [](const std::string& t) -> std::string_view { return t; });
}

std::string LanternAnalysis::spacedText() const {
    return joinLines(lines, ' ', [](const std::string& t) { return trimBlanks(t); });
}

} // namespace orvane

std::size_t std::hash<orvane::LanternAnalysis>::operator()(const orvane::LanternAnalysis& a) const noexcept {
    using namespace orvane;
    std::size_t seed = 0;
    hashCombine(seed, a.lanternID);
    hashCombine(seed, a.lines.size());
    for (const auto& line : a.lines) hashCombine(seed, line);
    hashCombine(seed, a.codes.size());
    for (const auto& code : a.codes) hashCombine(seed, code);
    for (auto tag : a.tags) hashCombine(seed, tag);
    hashCombine(seed, a.analyzedAt);
    return seed;
}
