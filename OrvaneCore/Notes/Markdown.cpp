#include "OrvaneCore/Notes/Markdown.h"

#include "OrvaneCore/Support/IcuConversion.h"
#include "OrvaneCore/Support/IcuRegex.h"
#include "OrvaneCore/Support/UnicodeText.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <charconv>

namespace orvane::Markdown {

namespace {

// The patterns spell white space as the Unicode property: ICU's \s leaves out a few characters
// (the vertical tab, U+0085) that count as white space here.
const IcuRegex& headingSign() { static const IcuRegex r(R"(#{1,6} +[^\p{White_Space}].*)"); return r; }
const IcuRegex& taskSign() { static const IcuRegex r(R"([-*+] \[[ xX]\] .*)"); return r; }
const IcuRegex& linkSign() {
    static const IcuRegex r(R"(\[[^\]\n]+\]\((https?:|mailto:|/|#)[^)\p{White_Space}]*\))");
    return r;
}
const IcuRegex& listSign() { static const IcuRegex r(R"(([-*+]|\d{1,3}[.)]) +[^\p{White_Space}].*)"); return r; }
const IcuRegex& boldSign() { static const IcuRegex r(R"((\*\*|__)[^\p{White_Space}*_][^*_\n]*(\*\*|__))"); return r; }
const IcuRegex& codeSpanSign() { static const IcuRegex r(R"(`[^`\n]+`)"); return r; }
const IcuRegex& ruleSign() { static const IcuRegex r(R"((-{3,}|\*{3,}|_{3,}))"); return r; }

const IcuRegex& headingLine() { static const IcuRegex r(R"((#{1,6}) +(.*?)(?: +#+)?)"); return r; }
const IcuRegex& taskLine() { static const IcuRegex r(R"([-*+] \[([ xX])\] +(.*))"); return r; }
const IcuRegex& bulletLine() { static const IcuRegex r(R"([-*+] +(.*))"); return r; }
const IcuRegex& numberLine() { static const IcuRegex r(R"((\d{1,9})[.)] +(.*))"); return r; }
const IcuRegex& quoteLine() { static const IcuRegex r(R"(>+ ?(.*))"); return r; }

constexpr std::size_t detectionLimit = 20000;
constexpr std::size_t longestTitle = 120;

std::string utf8(const icu::UnicodeString& s, const IcuRegex::Range& range) {
    std::string out;
    s.tempSubStringBetween(range.start, range.end).toUTF8String(out);
    return out;
}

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
    return 2 * (heading + fence + task + linkSign().found(text)) +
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
    const icu::UnicodeString u = unicode(trimmed);
    if (const auto m = headingLine().wholeMatch(u))
        return MarkdownBlock::heading(m->groups[0].end - m->groups[0].start, utf8(u, m->groups[1]));
    if (isRule(trimmed)) return MarkdownBlock::rule();
    const int depth = itemDepth(line);
    if (const auto m = taskLine().wholeMatch(u))
        return MarkdownBlock::item(MarkdownMarker::task(utf8(u, m->groups[0]) != " "), depth, utf8(u, m->groups[1]));
    if (const auto m = bulletLine().wholeMatch(u))
        return MarkdownBlock::item(MarkdownMarker::bullet(), depth, utf8(u, m->groups[0]));
    if (const auto m = numberLine().wholeMatch(u))
        return MarkdownBlock::item(MarkdownMarker::numbered(writtenNumber(utf8(u, m->groups[0]))), depth,
                                   utf8(u, m->groups[1]));
    if (const auto m = quoteLine().wholeMatch(u)) return MarkdownBlock::quote(utf8(u, m->groups[0]));
    return std::nullopt;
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
