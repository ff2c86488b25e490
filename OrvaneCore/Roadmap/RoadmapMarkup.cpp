/*
 * Turns a roadmap text into blocks, and a block's inline markup into styled runs. The two steps
 * are separate: blocks cuts the lines and strips bullet markers, and inlineRuns reads one piece of
 * text with a new parser. The parser walks from the left, emits the plain stretches between
 * markup, and calls itself on the inside of emphasis and links, handing the style and address
 * down. Runs gather in one shared list in reading order. Nesting past the limit leaves by an
 * exception, which inlineRuns turns into no result.
 */
#include "OrvaneCore/Roadmap/RoadmapMarkup.h"

#include "OrvaneCore/Support/UnicodeText.h"

#include <array>
#include <cctype>

namespace orvane {
namespace {

// The blank is part of the marker, so "-5" and "**bold**" are not taken for bullets.
constexpr std::array<std::string_view, 3> bulletMarkers{"- ", "* ", "\u2022 "};
// Deeper nesting than this is no text a person wrote; it is refused rather than recursed into.
constexpr int maximumDepth = 16;

struct TooDeep {};

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
// Every byte of a non-ASCII character counts as a letter, so an underscore beside an accented
// letter is inside a word too.
bool isAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || static_cast<unsigned char>(c) >= 0x80; }
bool isAsciiPunctuation(char c) { return std::ispunct(static_cast<unsigned char>(c)) != 0; }

// Only the text is lower-cased, so the prefix must be given in lower case.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

bool isAllowedLink(std::string_view address) {
    return startsWithNoCase(address, "http://") || startsWithNoCase(address, "https://") ||
           startsWithNoCase(address, "mailto:");
}

class InlineParser {
public:
    explicit InlineParser(std::string_view text) : s_(text) {}

    // Moves the runs out, so a parser serves for one call.
    std::vector<RoadmapMarkup::Run> run() {
        parse(0, s_.size(), RoadmapMarkup::plain, {}, 0);
        return std::move(runs_);
    }

private:
    void emit(std::string_view text, unsigned style, const std::string& link) {
        if (text.empty()) return;
        // An escape splits literal text in two and this joins it again: "a\*b" arrives as "a" and
        // "*b" and becomes one run, "a*b".
        if (!runs_.empty() && runs_.back().style == style && runs_.back().link == link) runs_.back().text += text;
        else runs_.push_back({std::string(text), style, link});
    }

    std::size_t runLength(std::size_t at, std::size_t end, char c) const {
        std::size_t n = 0;
        while (at + n < end && s_[at + n] == c) ++n;
        return n;
    }

    // The start of the closing backtick run of exactly `n` after `from`, or npos.
    std::size_t codeSpanEnd(std::size_t from, std::size_t end, std::size_t n) const {
        for (std::size_t j = from; j < end;) {
            if (s_[j] != '`') {
                ++j;
                continue;
            }
            const std::size_t m = runLength(j, end, '`');
            if (m == n) return j;
            // A run of another length is skipped whole, so its tail cannot pass for the close: for
            // n = 1 in "a``b`" the pair at 1 is passed over and 4 is returned.
            j += m;
        }
        return std::string_view::npos;
    }

    // The position of the `need` closing delimiters for an opener of `c` whose inner text starts at
    // `from`: the last `need` characters of a run that may close, code spans and escapes skipped.
    std::size_t closer(std::size_t from, std::size_t end, char c, std::size_t need) const {
        for (std::size_t j = from; j < end;) {
            if (s_[j] == '\\') {
                j += 2;
                continue;
            }
            if (s_[j] == '`') {
                const std::size_t n = runLength(j, end, '`');
                const std::size_t close = codeSpanEnd(j + n, end, n);
                // A backtick run that never closes is text, so only the run is passed over and
                // delimiters after it still count.
                j = close == std::string_view::npos ? j + n : close + n;
                continue;
            }
            if (s_[j] != c) {
                ++j;
                continue;
            }
            const std::size_t m = runLength(j, end, c);
            // Taking the end of the run leaves earlier delimiters to the inner text. In "***a***"
            // the opener takes two, so `from` is 2; the run at 4 has three, and 5 is returned. The
            // inside is then "*a*", emphasis within strong. `from` is at least `need`, so the
            // subtraction cannot wrap.
            const std::size_t at = j + m - need;
            // Tildes close only as an exact pair, just as they open.
            const bool fits = c == '~' ? m == need : m >= need;
            const bool afterText = at > from && !isSpace(s_[at - 1]);
            // An underscore with a letter or digit after it belongs to a word, so "_a_b_" closes
            // at the last one.
            const bool intraword = c == '_' && j + m < end && isAlnum(s_[j + m]);
            if (fits && afterText && !intraword && at > from) return at;
            j += m;
        }
        return std::string_view::npos;
    }

    // The end of a bracketed part opened at `open` (the matching close), or npos.
    std::size_t matching(std::size_t open, std::size_t end, char opening, char closing) const {
        // The scan starts on the opening character, so depth is 1 at once. In "[a [b] c]" the
        // inner pair goes to 2 and back to 1, and the close is found at 8.
        int depth = 0;
        for (std::size_t j = open; j < end; ++j) {
            if (s_[j] == '\\') {
                ++j;
                continue;
            }
            if (s_[j] == opening) ++depth;
            else if (s_[j] == closing && --depth == 0) return j;
        }
        return std::string_view::npos;
    }

    void parse(std::size_t begin, std::size_t end, unsigned style, const std::string& link, int depth) {
        // The outermost call has depth 0, so sixteen nested levels are read and the seventeenth
        // throws.
        if (depth > maximumDepth) throw TooDeep{};
        // Text from literalStart up to i has been read but not emitted. A branch that takes markup
        // flushes first and then moves literalStart beyond the delimiter; one that finds no markup
        // moves only i, which keeps those characters as text.
        std::size_t literalStart = begin;
        auto flush = [&](std::size_t upTo) { emit(s_.substr(literalStart, upTo - literalStart), style, link); };
        for (std::size_t i = begin; i < end;) {
            const char c = s_[i];
            if (c == '\\' && i + 1 < end && isAsciiPunctuation(s_[i + 1])) {
                // The backslash is dropped and the character after it starts the next literal;
                // stepping over both keeps it from being read as a delimiter.
                flush(i);
                literalStart = i + 1;
                i += 2;
                continue;
            }
            if (c == '`') {
                const std::size_t n = runLength(i, end, '`');
                const std::size_t close = codeSpanEnd(i + n, end, n);
                if (close == std::string_view::npos) {
                    i += n;
                    continue;
                }
                flush(i);
                // Emitted directly rather than parsed, so delimiters and backslashes inside code
                // show as written.
                emit(s_.substr(i + n, close - i - n), style | RoadmapMarkup::code, link);
                i = literalStart = close + n;
                continue;
            }
            if (c == '[') {
                const std::size_t label = matching(i, end, '[', ']');
                if (label != std::string_view::npos && label + 1 < end && s_[label + 1] == '(') {
                    const std::size_t close = matching(label + 1, end, '(', ')');
                    if (close != std::string_view::npos) {
                        std::string_view address = s_.substr(label + 2, close - label - 2);
                        while (!address.empty() && isSpace(address.front())) address.remove_prefix(1);
                        if (auto space = address.find_first_of(" \t"); space != std::string_view::npos)
                            address = address.substr(0, space); // a title after the address is not shown
                        flush(i);
                        // A refused address falls back to the enclosing link, which is empty at
                        // the outermost level.
                        const std::string target = isAllowedLink(address) ? std::string(address) : link;
                        parse(i + 1, label, style, target, depth + 1);
                        i = literalStart = close + 1;
                        continue;
                    }
                }
                ++i;
                continue;
            }
            if (c == '<') {
                // The search covers the whole text, not just this part, so a close at or beyond
                // `end` has to be ruled out next.
                const std::size_t close = s_.find('>', i);
                if (close != std::string_view::npos && close < end) {
                    const std::string_view address = s_.substr(i + 1, close - i - 1);
                    if (isAllowedLink(address) && address.find_first_of(" \t\r\n<") == std::string_view::npos) {
                        flush(i);
                        emit(address, style, std::string(address));
                        i = literalStart = close + 1;
                        continue;
                    }
                }
                ++i;
                continue;
            }
            if (c == '*' || c == '_' || c == '~') {
                const std::size_t n = runLength(i, end, c);
                // A run of three or more asterisks or underscores opens as strong with its first
                // two; the rest go to the nested call.
                const std::size_t need = c == '~' ? 2 : (n >= 2 ? 2 : 1);
                // An underscore right after a letter or digit does not open, which leaves
                // "snake_case_name" as written.
                const bool opens = (c != '~' || n == 2) && i + n < end && !isSpace(s_[i + n]) &&
                                   !(c == '_' && i > 0 && isAlnum(s_[i - 1]));
                const std::size_t close = opens ? closer(i + need, end, c, need) : std::string_view::npos;
                if (close == std::string_view::npos) {
                    // The whole run becomes text. Trying again from its second character would
                    // read the end of "**a*" as emphasis.
                    i += n;
                    continue;
                }
                const unsigned added = c == '~'     ? RoadmapMarkup::strikethrough
                                       : need == 2 ? RoadmapMarkup::strong
                                                   : RoadmapMarkup::emphasis;
                flush(i);
                parse(i + need, close, style | added, link, depth + 1);
                i = literalStart = close + need;
                continue;
            }
            ++i;
        }
        flush(end);
    }

    std::string_view s_;
    std::vector<RoadmapMarkup::Run> runs_;
};

} // namespace

std::vector<RoadmapMarkup::Block> RoadmapMarkup::blocks(std::string_view text) {
    std::vector<Block> out;
    auto add = [&](std::string_view piece) {
        if (piece.empty()) return;
        // Trimmed before the marker test, so an indented bullet is still found.
        std::string trimmed = trimmingBlanks(piece);
        for (std::string_view marker : bulletMarkers)
            if (std::string_view(trimmed).substr(0, marker.size()) == marker) {
                out.push_back({true, trimmed.substr(marker.size())});
                return;
            }
        out.push_back({false, std::move(trimmed)});
    };
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A carriage return and a line feed together are one character, not a line feed.
        if (text[i] != '\n' || (i > 0 && text[i - 1] == '\r')) continue;
        add(text.substr(start, i - start));
        start = i + 1;
    }
    // The last line has no line feed to end it; when the text ends in a cut this piece is empty
    // and dropped.
    add(text.substr(start));
    return out;
}

std::optional<std::vector<RoadmapMarkup::Run>> RoadmapMarkup::inlineRuns(std::string_view text) {
    // The parser works in bytes. In well-formed UTF-8 an ASCII delimiter is never part of a longer
    // character, so no cut can split one.
    if (!isValidUTF8(text)) return std::nullopt;
    try {
        return InlineParser(text).run();
    } catch (const TooDeep&) {
        return std::nullopt;
    }
}

} // namespace orvane
