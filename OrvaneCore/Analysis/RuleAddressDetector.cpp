/*
 * Runs two regular expressions over the text as UTF-16, keeps the findings that do not overlap,
 * and returns them in text order as UTF-8 offsets. The expressions are assembled from the word
 * lists of AddressPhrases and compiled on first use, then shared by later calls.
 */
#include "OrvaneCore/Analysis/RuleAddressDetector.h"

#include "OrvaneCore/Analysis/AddressPhrases.h"
#include "OrvaneCore/Support/IcuConversion.h"
#include "OrvaneCore/Support/IcuRegex.h"

#include <algorithm>
#include <string>

namespace orvane {

namespace {

std::string phraseAlternation(std::vector<std::string_view> words) {
    // The regex tries alternatives from left to right, so a longer word has to come before a
    // shorter one it begins with.
    std::stable_sort(words.begin(), words.end(), [](auto a, auto b) { return a.size() > b.size(); });
    std::string out;
    for (auto w : words) {
        out += out.empty() ? "" : "|";
        // A space in a phrase matches any run of white space, line breaks included.
        for (char c : w) out += c == ' ' ? std::string("\\s+") : c == '#' ? std::string("\\#") : std::string(1, c);
    }
    return "(?:" + out + ")";
}

const std::vector<IcuRegex>& addressPatterns() {
    static const std::vector<IcuRegex> list = [] {
        std::vector<IcuRegex> out;
        // House number, up to four name words, a street suffix; a unit; "City, ST 12345".
        out.emplace_back(R"(\b\d{1,6}[a-z]?[ \t]+(?:[\p{L}][\p{L}'.\-]*[ \t]+){0,4}?)" +
                             phraseAlternation(AddressPhrases::streetSuffixes()) +
                             R"(\b\.?(?:,?[ \t]*)" + phraseAlternation(AddressPhrases::unitWords()) +
                             R"([ \t]*[\w\-]+)?(?:,?\s*[\p{L}][\p{L} .']*,[ \t]*[a-z]{2}[ \t]+\d{5}(?:-\d{4})?)?)",
                         UREGEX_CASE_INSENSITIVE);
        // "[Số] 12[/3] đường X" and the comma-separated parts after it on the same line.
        out.emplace_back(R"((?:\bsố[ \t]*)?\b\d+[a-z]?(?:/\d+[a-z]?)*[ \t]+)" +
                             phraseAlternation(AddressPhrases::vietnameseStreetWords()) +
                             R"([ \t]+[^,\n]+(?:,[^,\n]+){0,4})",
                         UREGEX_CASE_INSENSITIVE);
        return out;
    }();
    return list;
}

} // namespace

std::vector<AddressMatch> RuleAddressDetector::matches(std::string_view utf8) const {
    const auto text = icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    std::vector<IcuRegex::Range> found;
    // Patterns run in list order, so an English finding keeps out a Vietnamese one that overlaps
    // it. The end of a range is excluded, so two that merely touch are both kept.
    for (const auto& pattern : addressPatterns())
        for (const auto& m : pattern.findAll(text))
            if (std::none_of(found.begin(), found.end(),
                             [&](const IcuRegex::Range& r) { return m.whole.start < r.end && r.start < m.whole.end; }))
                found.push_back(m.whole);
    // Findings come grouped by pattern; sorting restores the order of the text.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.start < b.start; });
    std::vector<AddressMatch> out;
    for (const auto& r : found) out.push_back({utf8Offset(text, r.start), utf8Offset(text, r.end)});
    return out;
}

} // namespace orvane
