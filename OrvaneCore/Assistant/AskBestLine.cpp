/*
 * Scores each line of a capture by the keywords it holds and returns the best one. Keywords and
 * lines are folded the same way before they are compared. When a number is wanted, a line with a
 * keyword gains a bonus for an amount or a number, its own or the next line's.
 */
#include "OrvaneCore/Assistant/AskBestLine.h"

#include "OrvaneCore/Assistant/AskQuery.h"
#include "OrvaneCore/Support/IcuConversion.h"
#include "OrvaneCore/Support/IcuRegex.h"
#include "OrvaneCore/Support/UnicodeText.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <stdexcept>

namespace orvane::AskBestLine {

namespace {

// A line holding an amount weighs as much as three more keywords; a bare number half of that.
constexpr double amountBonus = 3;
constexpr double numberBonus = 1.5;

const std::vector<IcuRegex>& amountPatterns() {
    static const std::vector<IcuRegex> patterns = [] {
        std::vector<IcuRegex> out;
        // The word boundary after k makes "12k" an amount but not "12km". Separators and spaces
        // may stand between digits, so "45,000 VND" matches as a whole.
        for (const char* pattern : {R"(\d(?:[\d.,\s]*\d)?\s?(?:₫|đ|vnđ|vnd|k\b|usd|eur|\$|€|£|¥))",
                                    R"((?:\$|€|£|¥|₫|usd|vnd)\s?\d)"}) {
            try {
                out.emplace_back(pattern, UREGEX_CASE_INSENSITIVE);
            } catch (const std::logic_error&) {
                // An engine that cannot read a pattern finds amounts by the other one.
            }
        }
        return out;
    }();
    return patterns;
}

// The Unicode numeric type is wider than the digits 0 to 9: a character such as ½ counts too.
bool hasNumberCharacter(std::string_view text) {
    const icu::UnicodeString s = unicode(text);
    for (int32_t i = 0; i < s.length(); i = s.moveIndex32(i, 1))
        if (u_getIntPropertyValue(s.char32At(i), UCHAR_NUMERIC_TYPE) != U_NT_NONE) return true;
    return false;
}

// Counts the keywords found, not their occurrences: a keyword that appears twice in the line adds
// one.
std::size_t keywordsIn(const std::string& line, const std::vector<std::string>& folded) {
    const auto words = AskText::foldedWords(line);
    return static_cast<std::size_t>(std::count_if(folded.begin(), folded.end(), [&](const std::string& keyword) {
        return AskText::containsWords(words, keyword);
    }));
}

} // namespace

bool hasAmount(std::string_view text) {
    const icu::UnicodeString s = unicode(text);
    return std::ranges::any_of(amountPatterns(), [&](const IcuRegex& pattern) { return pattern.found(s); });
}

std::optional<std::string> pick(const std::vector<std::string>& rawLines, const std::vector<std::string>& keywords,
                                bool wantsNumber) {
    std::vector<std::string> folded;
    for (const auto& keyword : keywords) folded.push_back(AskText::fold(keyword));
    if (folded.empty()) return std::nullopt;
    std::vector<std::string> lines;
    // Blank lines keep their place, so the line after a label is its true neighbour; a blank one
    // there prevents the join.
    for (const auto& line : rawLines) lines.push_back(trimmingBlanks(line));

    std::optional<std::string> best;
    double bestScore = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.empty()) continue;
        const std::size_t matched = keywordsIn(line, folded);
        double score = static_cast<double>(matched);
        std::string answer = line;
        // Numbers only strengthen a line that already holds a keyword; alone they score nothing.
        if (wantsNumber && matched > 0) {
            const bool amount = hasAmount(line);
            const bool number = amount || hasNumberCharacter(line);
            if (amount)
                score += amountBonus;
            else if (number)
                score += numberBonus;
            // A label whose value stands on the next line: the two read as one answer.
            if (!number && i + 1 < lines.size()) {
                const std::string& next = lines[i + 1];
                const bool nextAmount = hasAmount(next);
                // A next line with a keyword of its own competes by itself instead. For the
                // keyword "total", the line "Total" followed by "45,000 VND" scores 1 + 3 = 4 and
                // answers "Total 45,000 VND".
                if ((nextAmount || hasNumberCharacter(next)) && keywordsIn(next, folded) == 0) {
                    score += nextAmount ? amountBonus : numberBonus;
                    answer = line + " " + next;
                }
            }
        }
        // The strict comparison keeps the earliest line when scores are equal.
        if (score > 0 && (!best || score > bestScore)) {
            best = std::move(answer);
            bestScore = score;
        }
    }
    return best;
}

} // namespace orvane::AskBestLine
