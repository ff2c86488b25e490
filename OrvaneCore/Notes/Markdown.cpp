#include "OrvaneCore/Notes/Markdown.h"

#include "OrvaneCore/Support/IcuConversion.h"
#include "OrvaneCore/Support/IcuRegex.h"
#include "OrvaneCore/Support/UnicodeText.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <charconv>
#include <string_view>

namespace orvane::Markdown {

namespace {

// The patterns spell white space as the Unicode property: ICU's \s leaves out a few characters
// (the vertical tab, U+0085) that count as white space here.
const IcuRegex& headingSign() { static const IcuRegex r(R"(#{1,6} +[^\p{White_Space}].*)"); return r; }
const IcuRegex& taskSign() { static const IcuRegex r(R"([-*+] \[[ xX]\] .*)"); return r; }
const IcuRegex& listSign() { static const IcuRegex r(R"(([-*+]|\d{1,3}[.)]) +[^\p{White_Space}].*)"); return r; }
const IcuRegex& boldSign() { static const IcuRegex r(R"((\*\*|__)[^\p{White_Space}*_][^*_\n]*(\*\*|__))"); return r; }
const IcuRegex& codeSpanSign() { static const IcuRegex r(R"(`[^`\n]+`)"); return r; }
const IcuRegex& ruleSign() { static const IcuRegex r(R"((-{3,}|\*{3,}|_{3,}))"); return r; }


constexpr std::size_t detectionLimit = 20000;
constexpr std::size_t longestTitle = 120;

std::string replacingCRLF(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
    return out;
}

std::vector<std::string> lines(std::string_view text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1)
        out.emplace_back(text.substr(start, end - start));
    out.emplace_back(text.substr(start));
    return out;
}

std::string joined(const std::vector<std::string>& parts) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i) out += '\n';
        out += parts[i];
    }
    return out;
}

// Whether the text holds a link to an address: "[text](https:…)", "(mailto:…)", "(/…)" or "(#…)",
// the text in brackets on one line, the address without white space. One pass each way: a
// pattern would try every "[" against the rest of its line, which grows with the line's square.
bool hasLink(const icu::UnicodeString& text) {
    const int32_t length = text.length();
    // Whether an address starting here runs, without white space, into a ")".
    std::vector<bool> closes(std::size_t(length) + 1, false);
    for (int32_t i = length - 1; i >= 0; --i) {
        const char16_t c = text.charAt(i);
        closes[std::size_t(i)] = c == u')' || (!u_isUWhiteSpace(c) && closes[std::size_t(i) + 1]);
    }
    static constexpr std::u16string_view schemes[] = {u"https:", u"http:", u"mailto:", u"/", u"#"};
    int32_t open = -1; // the first "[" since the last "]" or line break
    for (int32_t i = 0; i < length; ++i) {
        const char16_t c = text.charAt(i);
        if (c == u'[' && open < 0) open = i;
        if (c == u'\n') open = -1;
        if (c != u']') continue;
        const bool bracketed = open >= 0 && open < i - 1;
        open = -1;
        if (!bracketed || i + 1 >= length || text.charAt(i + 1) != u'(') continue;
        for (const std::u16string_view scheme : schemes) {
            const int32_t after = i + 2 + int32_t(scheme.size());
            if (after <= length && closes[std::size_t(after)] &&
                text.compare(i + 2, int32_t(scheme.size()), scheme.data(), 0, int32_t(scheme.size())) == 0)
                return true;
        }
    }
    return false;
}

// A line ends at any of these: a block's text runs to the end of its line and holds none.
bool isLineTerminator(UChar32 c) { return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029; }

bool holdsLineTerminator(std::string_view text) {
    for (int32_t i = 0; i < int32_t(text.size());) {
        UChar32 c;
        U8_NEXT(text.data(), i, int32_t(text.size()), c);
        if (isLineTerminator(c)) return true;
    }
    return false;
}

// A prefix counts only when it ends on a character boundary: "```" followed by a combining mark
// does not begin with three backticks.
bool beginsWith(std::string_view text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    if (text.size() == prefix.size()) return true;
    int32_t offset = static_cast<int32_t>(prefix.size());
    UChar32 next;
    U8_NEXT(text.data(), offset, static_cast<int32_t>(text.size()), next);
    if (next < 0) return true;
    const auto breakClass = u_getIntPropertyValue(next, UCHAR_GRAPHEME_CLUSTER_BREAK);
    return breakClass != U_GCB_EXTEND && breakClass != U_GCB_ZWJ && breakClass != U_GCB_SPACING_MARK;
}

bool isFence(std::string_view trimmed) { return beginsWith(trimmed, "```") || beginsWith(trimmed, "~~~"); }

int score(std::string_view taken, const std::vector<std::string>& trimmedLines) {
    const icu::UnicodeString text = unicode(taken);
    bool heading = false, fence = false, task = false, quote = false, rule = false;
    int listLines = 0;
    for (const std::string& line : trimmedLines) {
        const icu::UnicodeString u = unicode(line);
        heading = heading || headingSign().matchesWhole(u);
        fence = fence || isFence(line);
        task = task || taskSign().matchesWhole(u);
        quote = quote || beginsWith(line, "> ");
        rule = rule || ruleSign().matchesWhole(u);
        if (listLines < 2 && listSign().matchesWhole(u)) ++listLines;
    }
    return 2 * (heading + fence + task + hasLink(text)) +
           (listLines >= 2) + quote + boldSign().found(text) + codeSpanSign().found(text) + rule;
}

int itemDepth(std::string_view line) {
    int indent = 0;
    for (char c : line) {
        if (c == ' ') indent += 1;
        else if (c == '\t') indent += 4;
        else break;
    }
    return std::min(indent / 2, 4);
}

bool isRule(std::string_view trimmed) {
    std::string marks(trimmed);
    std::erase(marks, ' ');
    if (marks.size() <= 2 || std::string_view("-*_").find(marks.front()) == std::string_view::npos) return false;
    return std::all_of(marks.begin(), marks.end(), [&](char c) { return c == marks.front(); });
}

// Digits of other scripts do not read as a number; such an item counts as number 1.
std::int64_t writtenNumber(const std::string& digits) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc() && end == digits.data() + digits.size() ? value : 1;
}

// The text after a line's marker and the spaces that follow it (at least one).
std::optional<std::string_view> afterSpaces(std::string_view line, std::size_t marker) {
    if (marker >= line.size() || line[marker] != ' ') return std::nullopt;
    return line.substr(std::min(line.find_first_not_of(' ', marker), line.size()));
}

// The blocks a line can open, each read by hand in one pass over the line (patterns would take
// time that grows with the square of a long line of spaces or marks). Each takes a trimmed line
// that holds no line terminator.

// "## Title ##": the level, and the title without its closing marks.
std::optional<MarkdownBlock> headingLine(std::string_view line) {
    const std::size_t level = std::min(line.find_first_not_of('#'), line.size());
    if (level < 1 || level > 6) return std::nullopt;
    auto title = afterSpaces(line, level);
    if (!title) return std::nullopt;
    // Closing marks are a run of "#" after spaces, at the very end.
    const std::size_t marks = title->find_last_not_of('#') + 1;
    if (marks < title->size() && marks > 0 && (*title)[marks - 1] == ' ')
        title = title->substr(0, title->find_last_not_of(' ', marks - 1) + 1);
    return MarkdownBlock::heading(int(level), std::string(*title));
}

bool isBulletMark(char c) { return c == '-' || c == '*' || c == '+'; }

// "- [x] done"
std::optional<MarkdownBlock> taskLine(std::string_view line, int depth) {
    if (line.size() < 5 || !isBulletMark(line[0]) || line.substr(1, 2) != " [" || line[4] != ']') return std::nullopt;
    const char mark = line[3];
    if (mark != ' ' && mark != 'x' && mark != 'X') return std::nullopt;
    const auto text = afterSpaces(line, 5);
    if (!text) return std::nullopt;
    return MarkdownBlock::item(MarkdownMarker::task(mark != ' '), depth, std::string(*text));
}

// "- item"
std::optional<MarkdownBlock> bulletLine(std::string_view line, int depth) {
    if (line.empty() || !isBulletMark(line[0])) return std::nullopt;
    const auto text = afterSpaces(line, 1);
    if (!text) return std::nullopt;
    return MarkdownBlock::item(MarkdownMarker::bullet(), depth, std::string(*text));
}

// "12) step": one to nine decimal digits of any script.
std::optional<MarkdownBlock> numberLine(std::string_view line, int depth) {
    int32_t end = 0;
    int digits = 0;
    while (end < int32_t(line.size())) {
        int32_t next = end;
        UChar32 c;
        U8_NEXT(line.data(), next, int32_t(line.size()), c);
        if (c < 0 || u_charType(c) != U_DECIMAL_DIGIT_NUMBER) break;
        end = next;
        ++digits;
    }
    if (digits < 1 || digits > 9 || std::size_t(end) >= line.size() || (line[end] != '.' && line[end] != ')'))
        return std::nullopt;
    const auto text = afterSpaces(line, std::size_t(end) + 1);
    if (!text) return std::nullopt;
    return MarkdownBlock::item(MarkdownMarker::numbered(writtenNumber(std::string(line.substr(0, end)))), depth,
                               std::string(*text));
}

// "> quoted", ">> quoted", ">quoted"
std::optional<MarkdownBlock> quoteLine(std::string_view line) {
    std::size_t start = std::min(line.find_first_not_of('>'), line.size());
    if (start == 0) return std::nullopt;
    if (start < line.size() && line[start] == ' ') ++start;
    return MarkdownBlock::quote(std::string(line.substr(start)));
}

struct Parser {
    std::vector<MarkdownBlock> blocks;
    std::vector<std::string> paragraph;
    std::optional<std::string> fence; // the three characters that opened the open fence
    std::optional<std::string> language;
    std::vector<std::string> code;

    void flushParagraph() {
        if (paragraph.empty()) return;
        blocks.push_back(MarkdownBlock::paragraph(joined(paragraph)));
        paragraph.clear();
    }

    void closeFence() {
        blocks.push_back(MarkdownBlock::code(language, joined(code)));
        fence.reset();
        language.reset();
        code.clear();
    }

    void openFence(const std::string& trimmed) {
        flushParagraph();
        fence = trimmed.substr(0, 3);
        const std::string rest = trimmingBlanks(std::string_view(trimmed).substr(3));
        language = rest.empty() ? std::nullopt : std::optional(rest);
    }

    // Quote lines join the quote before them, even across blank lines.
    void add(MarkdownBlock block) {
        flushParagraph();
        if (block.kind == MarkdownBlock::Kind::quote && !blocks.empty() &&
            blocks.back().kind == MarkdownBlock::Kind::quote) {
            blocks.back().text += "\n" + block.text;
            return;
        }
        blocks.push_back(std::move(block));
    }

    void take(const std::string& line) {
        const std::string trimmed = trimmingBlanks(line);
        if (fence) {
            if (beginsWith(trimmed, *fence)) closeFence();
            else code.push_back(line);
        } else if (isFence(trimmed)) {
            openFence(trimmed);
        } else if (trimmed.empty()) {
            flushParagraph();
        } else if (auto block = lineBlock(line, trimmed)) {
            add(std::move(*block));
        } else {
            paragraph.push_back(trimmed);
        }
    }

    std::vector<MarkdownBlock> finish() {
        flushParagraph();
        if (fence) closeFence();
        return std::move(blocks);
    }
};

} // namespace

bool looksLikeMarkdown(std::string_view text) {
    const std::string taken = prefixCharacters(text, detectionLimit);
    std::vector<std::string> trimmedLines;
    for (const std::string& line : lines(replacingCRLF(taken)))
        if (!line.empty()) trimmedLines.push_back(trimmingBlanks(line));
    return score(taken, trimmedLines) >= 2;
}

std::vector<MarkdownBlock> parse(std::string_view text) {
    Parser parser;
    for (const std::string& line : lines(replacingCRLF(text))) parser.take(line);
    return parser.finish();
}

std::optional<MarkdownBlock> lineBlock(std::string_view line, std::string_view trimmed) {
    if (isRule(trimmed)) return MarkdownBlock::rule();
    // Read as Unicode text: bytes that are not UTF-8 read as U+FFFD.
    const std::string text = wellFormedUTF8(trimmed);
    if (holdsLineTerminator(text)) return std::nullopt;
    const int depth = itemDepth(line);
    if (auto block = headingLine(text)) return block;
    if (auto block = taskLine(text, depth)) return block;
    if (auto block = bulletLine(text, depth)) return block;
    if (auto block = numberLine(text, depth)) return block;
    return quoteLine(text);
}

std::pair<std::optional<std::string>, std::string> titleAndBody(std::string_view text) {
    const std::string trimmed = trimmingWhiteSpaceAndNewlines(text);
    const std::vector<std::string> all = lines(replacingCRLF(trimmed));
    if (all.size() < 2 || characterCount(all.front()) > longestTitle) return {std::nullopt, trimmed};
    auto body = std::find_if(all.begin() + 1, all.end(),
                             [](const std::string& line) { return !trimmingWhiteSpaceAndNewlines(line).empty(); });
    return {trimmingBlanks(all.front()), joined(std::vector<std::string>(body, all.end()))};
}

std::string collapsingBlankLines(std::string_view text) {
    static const IcuRegex blankRun(R"(\n[ \t]*\n(?:[ \t]*\n)+)");
    const icu::UnicodeString u = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), int32_t(text.size())));
    icu::UnicodeString out;
    int32_t copied = 0;
    for (const auto& match : blankRun.findAll(u)) {
        out.append(u, copied, match.whole.start - copied).append(u"\n\n");
        copied = match.whole.end;
    }
    out.append(u, copied, u.length() - copied);
    std::string collapsed;
    out.toUTF8String(collapsed);
    return collapsed;
}

} // namespace orvane::Markdown
