/*
 * Turns free text into FTS5 expressions in two strengths. Both split the text into words at
 * character boundaries and quote each word as a prefix phrase, so typed operators such as OR or
 * NEAR are plain words to the parser. The strict query joins words with AND and has the parser
 * check the result; the loose one joins all distinct spellings with OR.
 */
#include "OrvaneCore/Database/FullTextQuery.h"

#include "OrvaneCore/Database/FullTextTable.h"
#include "OrvaneCore/Support/IcuConversion.h"

#include <algorithm>
#include <memory>
#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace orvane {
namespace {

bool startsWordCharacter(UChar32 c) {
    return u_hasBinaryProperty(c, UCHAR_ALPHABETIC) || u_getIntPropertyValue(c, UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

// A word is whole characters, and a letter may join the character after it into one, so a
// double quote can stand inside a word: doubled, it stays part of the phrase.
void appendPrefixPhrase(std::string& out, std::string_view word) {
    out += '"';
    for (char c : word) {
        if (c == '"') out += '"';
        out += c;
    }
    // The star stands outside the closing quote, where FTS5 reads it as the prefix mark: `lan`
    // becomes `"lan"*`.
    out += "\"*";
}

} // namespace

std::vector<std::string> searchWords(std::string_view text) {
    icu::UnicodeString s = unicode(text);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> it(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) return {};
    it->setText(s);

    std::vector<std::string> words;
    icu::UnicodeString current;
    // Does nothing when no word is pending, so runs of separators produce no empty words.
    auto flush = [&] {
        if (current.isEmpty()) return;
        std::string w;
        current.toUTF8String(w);
        words.push_back(std::move(w));
        current.remove();
    };
    for (int32_t start = it->first(), end = it->next(); end != icu::BreakIterator::DONE; start = end, end = it->next()) {
        // Only the first code point of a character decides, so a combining mark stays with its
        // letter. For "ab, c1" the comma flushes "ab", the space flushes nothing, and the flush
        // after the loop adds "c1".
        if (startsWordCharacter(s.char32At(start)))
            current.append(s, start, end - start);
        else
            flush();
    }
    flush();
    return words;
}

namespace {

constexpr std::string_view dStroke = "\xC4\x91"; // đ

// `from` must not be empty, or `i` would never advance. Near the end substr gives a shorter piece,
// which cannot equal `from`.
std::string replacingAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        if (text.substr(i, from.size()) == from) {
            out += to;
            i += from.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

} // namespace

// The word "do" gives `("do"* OR "đo"*)`. The parentheses matter because AND binds tighter than OR
// in FTS5, and the caller joins terms with AND.
std::string fullTextTerm(std::string_view word) {
    const std::string alternative = replacingAll(word, "d", dStroke);
    std::string term = "(";
    appendPrefixPhrase(term, word);
    if (alternative != word) {
        term += " OR ";
        appendPrefixPhrase(term, alternative);
    }
    term += ')';
    return term;
}

std::optional<std::string> fullTextQuery(std::string_view text) {
    // Lowercasing comes first so that a typed "D" also gets its "đ" alternative, which looks for
    // the small letter only.
    const auto words = searchWords(lowercased(text));
    if (words.empty()) return std::nullopt;
    std::string expression;
    for (const auto& w : words) {
        if (!expression.empty()) expression += " AND ";
        expression += fullTextTerm(w);
    }
    if (!isValidFullTextQuery(expression)) return std::nullopt;
    return expression;
}

std::optional<std::string> keywordQuery(const std::vector<std::string>& terms) {
    std::vector<std::string> words;
    auto add = [&](std::string w) {
        if (std::find(words.begin(), words.end(), w) == words.end()) words.push_back(std::move(w));
    };
    for (const auto& term : terms) {
        for (const auto& word : searchWords(term)) {
            std::string w = lowercased(word);
            // Both spellings are derived before `w` is moved away. For "đi" they are "di" and "đi"
            // again; `add` drops the repeat, leaving two words.
            std::string plain = replacingAll(w, dStroke, "d");
            std::string stroked = replacingAll(w, "d", dStroke);
            add(std::move(w));
            add(std::move(plain));
            add(std::move(stroked));
        }
    }
    if (words.empty()) return std::nullopt;
    std::string query;
    for (const auto& w : words) {
        if (!query.empty()) query += " OR ";
        appendPrefixPhrase(query, w);
    }
    return query;
}

} // namespace orvane
