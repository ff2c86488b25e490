/*
 * Joins the recognised lines into one text, either raw with line feeds or trimmed with spaces, and
 * hashes the record from the same fields its equality compares.
 */
#include "OrvaneCore/Analysis/LanternAnalysis.h"

#include "OrvaneCore/Support/HashCombine.h"
#include "OrvaneCore/Support/UnicodeText.h"

namespace orvane {

namespace {

template <class F> std::string joinLines(const std::vector<TextLine>& lines, char separator, F piece) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The index decides, not whether out is empty, so an empty first line still gets its
        // separator: "" and "a" give two lines.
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
    return joinLines(lines, ' ', [](const std::string& t) { return trimmingBlanks(t); });
}

} // namespace orvane

std::size_t std::hash<orvane::LanternAnalysis>::operator()(const orvane::LanternAnalysis& a) const noexcept {
    using namespace orvane;
    std::size_t seed = 0;
    hashCombine(seed, a.lanternID);
    // The counts mark where the lines end and the codes begin.
    hashCombine(seed, a.lines.size());
    for (const auto& line : a.lines) hashCombine(seed, line);
    hashCombine(seed, a.codes.size());
    for (const auto& code : a.codes) hashCombine(seed, code);
    for (auto tag : a.tags) hashCombine(seed, tag);
    hashCombine(seed, a.analyzedAt);
    return seed;
}
