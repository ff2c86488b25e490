/*
 * Turns a typed question into content words, a date span and a number flag, and supplies the
 * folding, word cutting and prefix matching that ranking and retrieval reuse. AskQuery::fromText
 * trims the text, lets QueryParser take out the date words, cuts the rest into tokens and drops
 * question phrases and stop words. searchText builds on fromText and puts the date words back, so
 * that an ordinary search can read them again. The phrase and word tables are built on first use
 * and not changed afterwards; each entry must be written in the form it is compared with, folded
 * or merely lowercased.
 */
#include "OrvaneCore/Assistant/AskQuery.h"

#include "OrvaneCore/Analysis/QueryParser.h"
#include "OrvaneCore/Support/IcuConversion.h"
#include "OrvaneCore/Support/TextFolding.h"
#include "OrvaneCore/Support/UnicodeText.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <set>
#include <sstream>

namespace orvane {

namespace {

bool isQuestionMark(UChar32 c) { return c == U'?' || c == 0xFF1F || c == 0x061F; }

// The mask has one bit set, for the character's general category, so a single AND tests every kind
// of letter and number at once.
bool isWordCharacter(UChar32 c) {
    const auto mask = U_GET_GC_MASK(c);
    return (mask & (U_GC_L_MASK | U_GC_N_MASK)) != 0;
}

bool isMark(UChar32 c) { return (U_GET_GC_MASK(c) & U_GC_M_MASK) != 0; }

std::vector<std::string> splitAtSpaces(std::string_view text) {
    std::vector<std::string> out;
    std::istringstream in{std::string(text)};
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

std::string spaceJoined(const std::vector<std::string>& words) {
    std::string out;
    for (const auto& word : words) {
        if (!out.empty()) out += ' ';
        out += word;
    }
    return out;
}

// With `folded` set, the words are compared with the folded tokens, so accents may be left out;
// otherwise they are compared with the lowercased tokens and the accents must match. "mấy" needs
// the second form, because folded it would be "may" and would also match "máy".
struct QuestionPhrase {
    std::vector<std::string> words;
    bool folded;
    bool asksNumber;
};

// Question words and idioms; longer phrases first.
const std::vector<QuestionPhrase>& questionPhrases() {
    static const std::vector<QuestionPhrase> table = [] {
        const std::tuple<const char*, bool, bool> written[] = {
            {"nhu the nao", true, false}, {"bao nhieu", true, true}, {"la bao nhieu", true, true},
            {"khi nao", true, false},     {"o dau", true, false},    {"bao gio", true, false},
            {"the nao", true, false},     {"tai sao", true, false},  {"la gi", true, false},
            {"how much", true, true},     {"how many", true, true},  {"what time", true, false},
            {"mấy giờ", false, false},    {"là mấy", false, true},   {"mấy", false, true},
        };
        std::vector<QuestionPhrase> out;
        for (const auto& [text, folded, asksNumber] : written) out.push_back({splitAtSpaces(text), folded, asksNumber});
        std::stable_sort(out.begin(), out.end(),
                         [](const QuestionPhrase& a, const QuestionPhrase& b) { return a.words.size() > b.words.size(); });
        return out;
    }();
    return table;
}

// Written folded. These phrases only set wantsNumber; their words stay among the keywords.
const std::vector<std::vector<std::string>>& numberPhrases() {
    static const std::vector<std::vector<std::string>> table{{"so", "du"}, {"so", "tien"}};
    return table;
}

// Compared with folded tokens, so "giá" is found as "gia". A match sets wantsNumber and leaves the
// word in the keywords.
const std::set<std::string>& numberWords() {
    static const std::set<std::string> table{"gia", "tien",  "tong", "phi", "otp", "total",
                                             "price", "cost", "amount", "sum", "fee", "balance"};
    return table;
}

// Compared with lowercased tokens that still have their accents: "là" is dropped while "la" stays.
const std::set<std::string>& stopWords() {
    static const std::set<std::string> table{
        "gì",   "nào",  "là",    "của",   "sao",   "vậy",  "nhỉ",   "hả",   "à",     "ạ",    "không", "có",
        "ai",   "đâu",  "đã",    "được",  "này",   "tôi",  "mình",  "những", "các",  "một",  "ở",     "trong",
        "với",  "và",   "thì",   "về",    "cho",   "nhé",  "đó",    "kia",  "what",  "which", "who",  "whom",
        "whose", "when", "where", "why",  "how",   "is",   "are",   "was",  "were",  "be",   "been",  "the",
        "a",    "an",   "of",    "my",    "me",    "i",    "did",   "do",   "does",  "for",  "in",    "on",
        "at",   "to",   "it",    "its",   "that",  "this", "there", "s",    "much",  "many", "about", "from",
        "with", "and",  "or",    "has",   "have",  "had",  "can",   "could", "would", "will", "you",  "your",
        "we",   "our",  "please", "tell", "show",  "find", "get",   "any",
    };
    return table;
}

// Stop words that are dropped with or without their accents, since they are compared with the
// folded token.
const std::set<std::string>& foldedStopWords() {
    static const std::set<std::string> table{"gi", "khong", "cua"};
    return table;
}

// Where the phrase stands in the list, scanning left to right without overlaps.
std::vector<std::size_t> occurrences(const std::vector<std::string>& phrase, const std::vector<std::string>& words) {
    std::vector<std::size_t> found;
    const std::size_t n = phrase.size();
    std::size_t i = 0;
    // An empty phrase would match everywhere and advance i by nothing, so n > 0 keeps the loop
    // from running forever. The second condition keeps std::equal inside the list.
    while (n > 0 && i + n <= words.size()) {
        if (std::equal(phrase.begin(), phrase.end(), words.begin() + static_cast<std::ptrdiff_t>(i))) {
            found.push_back(i);
            i += n;
        } else {
            ++i;
        }
    }
    return found;
}

} // namespace

namespace AskText {

std::string fold(std::string_view text) { return foldText(text, WidthFolding::fold); }

std::vector<std::string> words(std::string_view text) {
    // Ranking splits the whole text of hundreds of captures for one question: the words are cut
    // straight out of the UTF-8, which keeps their bytes as they are.
    std::vector<std::string> out;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    // U8_NEXT works with 32-bit signed offsets, so text beyond INT32_MAX bytes is not read.
    const auto length = static_cast<int32_t>(std::min<std::size_t>(text.size(), INT32_MAX));
    // The byte offset where the open word began, or -1 between words. A mark that comes while no
    // word is open therefore starts none.
    int32_t start = -1;
    for (int32_t i = 0; i < length;) {
        const int32_t at = i;
        UChar32 c;
        U8_NEXT(bytes, i, length, c);
        // A combining mark belongs to the character it follows, so it stays with a word it ends.
        // Bytes that are not UTF-8 (c < 0) end a word.
        if (c >= 0 && (isWordCharacter(c) || (isMark(c) && start >= 0))) {
            if (start < 0) start = at;
            continue;
        }
        if (start >= 0) out.emplace_back(text.substr(start, at - start));
        start = -1;
    }
    // A word that runs to the end of the text meets no separator, so it is added here.
    if (start >= 0) out.emplace_back(text.substr(start, length - start));
    return out;
}

std::vector<std::string> foldedWords(std::string_view text) { return words(fold(text)); }

// Tries every start position. With the list total, invoices, may and the query "invoice ma",
// position 0 fails on "total", and position 1 succeeds because both words are prefixes of their
// entries.
bool containsWords(const std::vector<std::string>& list, std::string_view query) {
    const auto wanted = words(query);
    if (wanted.empty() || list.size() < wanted.size()) return false;
    for (std::size_t i = 0; i + wanted.size() <= list.size(); ++i) {
        bool all = true;
        for (std::size_t j = 0; j < wanted.size() && all; ++j) all = list[i + j].starts_with(wanted[j]);
        if (all) return true;
    }
    return false;
}

} // namespace AskText

namespace AskQuestion {

bool isQuestion(std::string_view text) {
    const std::string trimmed = trimmingWhiteSpaceAndNewlines(text);
    const std::size_t count = characterCount(trimmed);
    // A lone question mark asks nothing. The check also keeps count - 1 below from wrapping around
    // when the text is empty.
    if (count < 2) return false;
    // The last user-perceived character: a mark with an accent over it ends no question.
    const icu::UnicodeString last = unicode(std::string_view(trimmed).substr(prefixCharacters(trimmed, count - 1).size()));
    return last.countChar32() == 1 && isQuestionMark(last.char32At(0));
}

} // namespace AskQuestion

AskQuery AskQuery::fromText(std::string_view text, Date now, const Calendar& calendar) {
    AskQuery query;
    const icu::UnicodeString s = unicode(text);
    const auto trimmed = [](UChar32 c) { return u_isUWhiteSpace(c) || isQuestionMark(c); };
    int32_t start = 0, end = s.length();
    while (start < end && trimmed(s.char32At(start))) start = s.moveIndex32(start, 1);
    while (end > start && trimmed(s.char32At(s.moveIndex32(end, -1)))) end = s.moveIndex32(end, -1);
    query.question = utf8(icu::UnicodeString(s, start, end - start));

    const ParsedQuery parsed = QueryParser::parse(query.question, now, calendar);
    query.range = parsed.range;

    // Tokens come from the parser's remaining text and not from the question, which keeps the date
    // words out of the keywords.
    const std::vector<std::string> tokens = AskText::words(parsed.text);
    // tokens, lowered, folded and kept run in parallel: index i means the same word in all four.
    // Words are struck out through kept and not erased, so positions found by occurrences stay
    // valid.
    std::vector<std::string> lowered, folded;
    for (const auto& token : tokens) {
        lowered.push_back(lowercased(token));
        folded.push_back(AskText::fold(token));
    }
    std::vector<bool> kept(tokens.size(), true);

    // Each phrase is searched in the full list, whatever kept says, so overlapping phrases can
    // both match. For "how much was the hotel" the phrase "how much" clears tokens 0 and 1 and
    // sets wantsNumber; the stop words then remove "was" and "the", leaving "hotel".
    for (const auto& phrase : questionPhrases()) {
        const auto at = occurrences(phrase.words, phrase.folded ? folded : lowered);
        for (const std::size_t i : at)
            for (std::size_t j = 0; j < phrase.words.size(); ++j) kept[i + j] = false;
        if (phrase.asksNumber && !at.empty()) query.wantsNumber = true;
    }
    for (const auto& phrase : numberPhrases())
        if (!occurrences(phrase, folded).empty()) query.wantsNumber = true;

    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (!kept[i]) continue;
        if (numberWords().contains(folded[i])) query.wantsNumber = true;
        if (stopWords().contains(lowered[i]) || foldedStopWords().contains(folded[i])) kept[i] = false;
    }
    // The typed form is kept, not the folded one. Code that compares words must go through
    // foldedKeywords.
    for (std::size_t i = 0; i < tokens.size(); ++i)
        if (kept[i]) query.keywords.push_back(tokens[i]);
    return query;
}

std::string AskQuery::searchText(std::string_view text, Date now, const Calendar& calendar) {
    if (!AskQuestion::isQuestion(text)) return std::string(text);
    const AskQuery query = fromText(text, now, calendar);
    // Both texts are split at white space only, unlike the keywords, so punctuation inside a date
    // stays and the two lists can be compared entry by entry.
    const auto all = splitAtWhiteSpace(query.question);
    const auto rest = splitAtWhiteSpace(QueryParser::parse(query.question, now, calendar).text);

    std::vector<std::string> words = query.keywords;
    // The date words are one run: where the parser's text first departs from the question.
    if (rest.size() < all.size()) {
        // k counts the words both lists share at the front, and the difference in length is the
        // number of date words. If the parser takes "last week" out of "invoice last week from
        // Anna", k is 1 and count is 2, so "last" and "week" are added after the keywords
        // "invoice" and "Anna".
        std::size_t k = 0;
        while (k < rest.size() && rest[k] == all[k]) ++k;
        const std::size_t count = all.size() - rest.size();
        for (std::size_t i = k; i < k + count && i < all.size(); ++i) words.push_back(all[i]);
    }
    return spaceJoined(words);
}

// One entry for each keyword in the same order, repeats included, so coverage can divide by the
// size of this list.
std::vector<std::string> AskQuery::foldedKeywords() const {
    std::vector<std::string> out;
    for (const auto& keyword : keywords) out.push_back(AskText::fold(keyword));
    return out;
}

} // namespace orvane
