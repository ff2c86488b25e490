/*
 * Judges whether text reads as code, trims it to a small excerpt and splits code into coloured
 * runs. These steps don't call one another: highlight colours exactly the text it is given,
 * without shortening it. It gives each UTF-16 unit a role, lets later patterns paint over earlier
 * ones, then joins equal neighbours into runs.
 */
#include "OrvaneCore/Layers/CodeText.h"

#include "OrvaneCore/Support/IcuConversion.h"
#include "OrvaneCore/Support/IcuRegex.h"
#include "OrvaneCore/Support/UnicodeText.h"

#include <algorithm>
#include <array>
#include <set>

namespace orvane::CodeText {

namespace {

constexpr std::size_t codeLimit = 800;
constexpr std::size_t shownLines = 12;

// Matched as plain substrings. The space after a word such as "let " keeps "letter" from counting.
constexpr std::array<std::string_view, 12> markers{"{", "}", ";", "=>", "func ", "let ", "var ", "const ",
                                                   "def ", "()", "</", " = "};

const std::set<std::string, std::less<>>& keywords() {
    static const std::set<std::string, std::less<>> words{
        "let",    "var",    "func",     "const",     "def",    "class", "struct", "enum",   "return", "if",
        "else",   "for",    "while",    "import",    "from",   "in",    "true",   "false",  "nil",    "null",
        "None",   "self",   "this",     "fn",        "pub",    "async", "await",  "static", "public", "private",
        "guard",  "new",    "function", "interface", "type",   "case",  "switch", "try",    "throw"};
    return words;
}

const IcuRegex& callPattern() { static const IcuRegex r(R"([A-Za-z0-9_]\()"); return r; }
const IcuRegex& identifierPattern() { static const IcuRegex r(R"(\b[A-Za-z_][A-Za-z0-9_]*\b)"); return r; }
// A backslash takes the next character with it, so an escaped quote doesn't end the string. A bare
// line break stops the match, so a lone apostrophe can't colour the lines below it.
const IcuRegex& stringPattern() {
    static const IcuRegex r(R"("(?:[^"\\\n]|\\.)*"|'(?:[^'\\\n]|\\.)*')");
    return r;
}

std::string utf8(const icu::UnicodeString& s, int32_t start, int32_t end) {
    std::string out;
    s.tempSubStringBetween(start, end).toUTF8String(out);
    return out;
}

// Gives at least one line, even for empty text; "a\n" gives "a" and an empty line.
std::vector<std::string> linesOf(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1)
        lines.emplace_back(text.substr(start, end - start));
    lines.emplace_back(text.substr(start));
    return lines;
}

bool hasInk(const std::string& line) { return !trimmingWhiteSpaceAndNewlines(line).empty(); }

std::size_t leadingSpaces(const std::string& line) {
    const auto first = line.find_first_not_of(' ');
    return first == std::string::npos ? line.size() : first;
}

} // namespace

bool containsCallSyntax(std::string_view text) {
    // The plain search spares text without "(" the conversion and the regex.
    return text.find('(') != std::string_view::npos && callPattern().found(unicode(text));
}

bool looksLikeCode(std::string_view text) {
    // "run();" scores three: the call, ";" and "()". "note(1)" scores one and stays prose. A
    // marker counts once however often it occurs.
    int score = containsCallSyntax(text) ? 1 : 0;
    for (std::string_view marker : markers)
        if (text.find(marker) != std::string_view::npos) ++score;
    return score >= 2;
}

std::string prepare(std::string_view text) {
    // The cut comes before tabs widen, so the result can be longer than 800 characters.
    std::string taken = prefixCharacters(text, codeLimit);
    for (std::size_t tab; (tab = taken.find('\t')) != std::string::npos;) taken.replace(tab, 1, "    ");
    std::vector<std::string> lines = linesOf(taken);
    const auto first = std::find_if(lines.begin(), lines.end(), hasInk);
    // base() points just past the last line with ink. When no line has ink, first is the end and
    // last the beginning, so the test below leaves kept empty.
    const auto last = std::find_if(lines.rbegin(), lines.rend(), hasInk).base();
    std::vector<std::string> kept = first < last ? std::vector<std::string>(first, last) : std::vector<std::string>{};
    if (kept.size() > shownLines) kept.resize(shownLines);

    std::size_t indent = 0;
    bool found = false;
    // Blank lines are left out of the minimum: indents of 4, 0 (an empty line) and 8 give 4, not
    // 0.
    for (const std::string& line : kept) {
        if (!hasInk(line)) continue;
        indent = found ? std::min(indent, leadingSpaces(line)) : leadingSpaces(line);
        found = true;
    }
    std::string out;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (i) out += '\n';
        // The prefix is never longer than the line, so a blank line shorter than the indent
        // becomes empty instead of making substr throw.
        out += std::string_view(kept[i]).substr(prefixCharacters(kept[i], indent).size());
    }
    return out;
}

std::vector<Run> highlight(std::string_view code) {
    const icu::UnicodeString u = unicode(code);
    // Indexed like the match offsets, in UTF-16 units. The patterns start and end on ASCII
    // characters, so no run splits a surrogate pair.
    std::vector<Role> roles(static_cast<std::size_t>(u.length()), Role::text);
    auto paint = [&](int32_t start, int32_t end, Role role) { std::fill(roles.begin() + start, roles.begin() + end, role); };
    for (const auto& match : identifierPattern().findAll(u)) {
        const std::string word = utf8(u, match.whole.start, match.whole.end);
        // Keywords are tested first, so "None" is a keyword despite its capital.
        if (keywords().contains(word)) paint(match.whole.start, match.whole.end, Role::keyword);
        else if (word.front() >= 'A' && word.front() <= 'Z') paint(match.whole.start, match.whole.end, Role::typeName);
    }
    // Painted last, so that words inside quotes lose their earlier colour.
    for (const auto& match : stringPattern().findAll(u)) paint(match.whole.start, match.whole.end, Role::string);

    std::vector<Run> runs;
    // Each run starts where the last ended: "let x" gives "let" as keyword and " x" as text. Empty
    // code gives no runs.
    for (int32_t start = 0, end = 0; start < u.length(); start = end) {
        const Role role = roles[static_cast<std::size_t>(start)];
        while (end < u.length() && roles[static_cast<std::size_t>(end)] == role) ++end;
        runs.push_back(Run{utf8(u, start, end), role});
    }
    return runs;
}

} // namespace orvane::CodeText
