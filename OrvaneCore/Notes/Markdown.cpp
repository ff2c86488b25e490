#include "OrvaneCore/Notes/Markdown.h"

#include "OrvaneCore/Notes/MarkdownReader.h"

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

// "|:---|---:|" under a table's header: dashes in cells between pipes, a colon at either end of a
// cell for its alignment.
bool isTableDelimiterRow(std::string_view trimmed) {
    bool pipe = false, dash = false;
    for (const char c : trimmed) {
        if (c == '|') pipe = true;
        else if (c == '-') dash = true;
        else if (c != ':' && c != ' ' && c != '\t') return false;
    }
    return pipe && dash;
}

int score(std::string_view taken, const std::vector<std::string>& trimmedLines) {
    const icu::UnicodeString text = unicode(taken);
    bool heading = false, fence = false, task = false, quote = false, rule = false, table = false;
    int listLines = 0;
    for (const std::string& line : trimmedLines) {
        const icu::UnicodeString u = unicode(line);
        heading = heading || headingSign().matchesWhole(u);
        fence = fence || isFence(line);
        task = task || taskSign().matchesWhole(u);
        quote = quote || beginsWith(line, "> ");
        rule = rule || ruleSign().matchesWhole(u);
        if (listLines < 2 && listSign().matchesWhole(u)) ++listLines;
        table = table || isTableDelimiterRow(line);
    }
    return 2 * (heading + fence + task + table + hasLink(text)) +
           (listLines >= 2) + quote + boldSign().found(text) + codeSpanSign().found(text) + rule;
}

} // namespace

bool looksLikeMarkdown(std::string_view text) {
    const std::string taken = prefixCharacters(text, detectionLimit);
    std::vector<std::string> trimmedLines;
    for (const std::string& line : lines(replacingCRLF(taken)))
        if (!line.empty()) trimmedLines.push_back(trimmingBlanks(line));
    return score(taken, trimmedLines) >= 2;
}

std::vector<MarkdownBlock> parse(std::string_view text) {
    // Bytes that are not UTF-8 read as U+FFFD.
    return MarkdownReader::blocks(wellFormedUTF8(replacingCRLF(text)));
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
