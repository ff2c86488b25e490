/*
 * Cuts a comma-separated word list into terms and looks for them in recognised text. The list goes
 * through terms() and the text through preparedText(); both fold and then join words with single
 * spaces, so a plain substring search can compare them. A caller testing one text against several
 * lists can prepare it once and call containsAny for each.
 */
#include "OrvaneCore/Rules/RuleText.h"

#include "OrvaneCore/Support/TextFolding.h"
#include "OrvaneCore/Support/UnicodeText.h"

#include <algorithm>

namespace orvane::RuleText {

namespace {

// Gives both sides the same spacing: a phrase broken over two lines in the text still matches a
// term typed with one space.
std::string joinedWords(std::string_view folded) {
    std::string out;
    for (const std::string& word : splitAtWhiteSpace(folded)) {
        if (!out.empty()) out += ' ';
        out += word;
    }
    return out;
}

} // namespace

std::string bounded(std::string_view text) {
    if (text.size() <= maximumBytes) return std::string(text);
    std::size_t cut = 0;
    for (std::string_view separator : separators) {
        // The search start is moved back by the separator's own length so that it ends within the
        // bound: an ASCII comma may start at byte 9999 at the latest, a three-byte one at 9997.
        const std::size_t at = text.rfind(separator, maximumBytes - separator.size());
        if (at != std::string_view::npos) cut = std::max(cut, at);
    }
    // No separator: whole characters.
    if (cut == 0) return std::string(prefixBytes(text, maximumBytes));
    // The separator at the cut is left out as well, so no half word and no trailing comma remains.
    return std::string(text.substr(0, cut));
}

std::string normalize(std::string_view text) { return foldText(text); }

std::vector<std::string> parts(std::string_view text) {
    std::vector<std::string> pieces;
    std::string piece;
    // UTF-8 never puts a character's lead byte inside another character, so a separator's bytes
    // found here are that separator.
    for (std::size_t i = 0; i < text.size();) {
        const auto separator = std::find_if(separators.begin(), separators.end(),
                                            [&](std::string_view s) { return text.substr(i).starts_with(s); });
        if (separator == separators.end()) {
            piece += text[i++];
            continue;
        }
        // Leading, doubled and trailing separators leave no empty piece: ",a,,b," gives "a" and
        // "b".
        if (!piece.empty()) pieces.push_back(std::move(piece));
        // A moved-from string has an unspecified value, so it is emptied before the next piece is
        // gathered.
        piece.clear();
        i += separator->size();
    }
    if (!piece.empty()) pieces.push_back(std::move(piece));
    return pieces;
}

std::vector<std::string> terms(std::string_view text) {
    std::vector<std::string> out;
    // "Invoice,  Hoá  đơn, " gives "invoice" and "hoa don". The blank third piece must go, because
    // an empty term would be found in every text.
    for (const std::string& piece : parts(text))
        if (std::string term = joinedWords(normalize(piece)); !term.empty()) out.push_back(std::move(term));
    return out;
}

std::string preparedText(std::string_view text) { return joinedWords(normalize(text)); }

// Both arguments must already be prepared; a raw term with a capital or a double space would not
// be found in prepared text.
bool containsAny(std::string_view prepared, const std::vector<std::string>& terms) {
    return std::any_of(terms.begin(), terms.end(),
                       [&](const std::string& term) { return prepared.find(term) != std::string_view::npos; });
}

bool matches(std::string_view text, const std::vector<std::string>& terms) {
    // Checking for no terms first spares the folding of a possibly long text.
    return !terms.empty() && containsAny(preparedText(text), terms);
}

// Identical bytes settle the common case without normalizing either text.
bool same(std::string_view a, std::string_view b) { return a == b || nfcNormalized(a) == nfcNormalized(b); }

bool same(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    // With both ends given, lists of different lengths are unequal; order counts too.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const std::string& x, const std::string& y) { return same(x, y); });
}

} // namespace orvane::RuleText
