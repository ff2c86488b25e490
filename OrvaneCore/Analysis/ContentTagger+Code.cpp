/*
 * Decides whether recognised lines look like code: characters of even width, enough indented rows
 * and enough rows with code syntax must all be present. The width is measured first, because an
 * uneven one settles the answer and the indent test counts in that unit.
 */
#include "OrvaneCore/Analysis/ContentTagger.h"

#include "OrvaneCore/Analysis/TableReconstructor.h"
#include "OrvaneCore/Support/UnicodeText.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace orvane::ContentTagger {

namespace {

constexpr std::size_t fewestRows = 4;
constexpr double indentedShare = 0.2;
constexpr double syntaxShare = 0.5;
// Characters in the words of a fixed-pitch font are as wide as one another: the middle half of
// the words' widths per character lies within this share of their median. Proportional text
// spreads some three times as far.
constexpr double fixedPitchSpread = 0.12;
constexpr std::size_t measuredWordLength = 4;
constexpr double indentCharacters = 1.5;

constexpr std::string_view syntaxCharacters = "()[]{}=<>;";
constexpr std::array<std::string_view, 31> leadingKeywords{
    "if",      "else",   "elif",     "for",     "while",    "return",  "def",  "class",
    "import",  "from",   "try",      "except",  "with",     "switch",  "case", "break",
    "fn",      "func",   "function", "let",     "var",      "const",   "pub",  "public",
    "private", "static", "void",     "package", "#include", "#define", "end"};

// The width of one character in each long word, from the words' own boxes where the recognizer
// gave them, else from the line's box.
void appendCharacterWidths(const TextLine& line, std::vector<double>& out) {
    const auto runs = wordTexts(line.text);
    // Words and boxes are paired by index, so the boxes are used only when both counts agree.
    if (!runs.empty() && runs.size() == line.words.size()) {
        for (std::size_t i = 0; i < runs.size(); ++i)
            if (const std::size_t n = characterCount(runs[i]); n >= measuredWordLength)
                out.push_back(line.words[i].absWidth() / double(n));
        return;
    }
    if (const std::size_t n = characterCount(line.text); n >= measuredWordLength)
        out.push_back(line.box.absWidth() / double(n));
}

} // namespace

bool hasCodeSyntax(const std::string& row) {
    const std::string text = trimmingBlanks(row);
    // One such character anywhere is enough, so prose with brackets passes too; looksLikeCode()
    // therefore asks for a share of the rows.
    if (text.find_first_of(syntaxCharacters) != std::string::npos || text.ends_with(':')) return true;
    const auto words = wordTexts(text);
    // Only the first word is compared, with its case: "return total" counts, "we return" does not.
    return !words.empty() &&
           std::find(leadingKeywords.begin(), leadingKeywords.end(), words.front()) != leadingKeywords.end();
}

namespace {

std::string rowText(const TableReconstructor::Row& row) {
    std::string text;
    for (const auto& line : row)
        text += (text.empty() ? "" : " ") + line.text;
    return text;
}

} // namespace

bool looksLikeCode(const std::vector<TextLine>& lines) {
    const auto rows = TableReconstructor::rows(lines);
    if (rows.size() < fewestRows) return false;

    std::vector<double> widths;
    for (const auto& row : rows)
        for (const auto& line : row)
            appendCharacterWidths(line, widths);
    if (widths.size() < fewestRows) return false;
    std::sort(widths.begin(), widths.end());
    const double character = widths[widths.size() / 2];
    // With a median of 0.010, the quartiles may lie at most 0.0012 apart. Using quartiles lets a
    // few badly measured words pass without effect.
    if (!(character > 0) ||
        widths[widths.size() * 3 / 4] - widths[widths.size() / 4] > fixedPitchSpread * character)
        return false;

    // Taking front() relies on every row holding at least one line.
    double margin = rows.front().front().box.minX();
    for (const auto& row : rows)
        margin = std::min(margin, row.front().box.minX());
    const auto indented = std::count_if(rows.begin(), rows.end(), [&](const TableReconstructor::Row& row) {
        return row.front().box.minX() - margin >= indentCharacters * character;
    });
    const auto syntax = std::count_if(
        rows.begin(), rows.end(), [](const TableReconstructor::Row& row) { return hasCodeSyntax(rowText(row)); });
    const double count = double(rows.size());
    // Of 10 rows, 2 must be indented and 5 show syntax. The fixed minimum of two matters for short
    // texts, where 20% of 4 rows would be met by a single one.
    return indented >= 2 && double(indented) >= indentedShare * count &&
           double(syntax) >= syntaxShare * count;
}

} // namespace orvane::ContentTagger
