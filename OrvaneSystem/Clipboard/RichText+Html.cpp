// The two passes copied HTML takes before Qt's reader sees it. Both are single forward scans:
// the markup comes from whatever application owns the clipboard, and neither a backtracking
// pattern nor the reader's own handling of deep nesting, long lists or wide table spans may let
// it cost more than a pass over its bytes.
#include "OrvaneSystem/Clipboard/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string_view>
#include <vector>

namespace orvane::RichText {
namespace {

using std::string_view;
constexpr std::size_t none = string_view::npos;

bool isWordByte(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool equalsIgnoringCase(string_view text, std::size_t at, string_view word) {
    if (at > text.size() || text.size() - at < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[at + i])) != word[i]) return false;
    return true;
}

// A name at `at` that a pattern's "\b" would end: the next byte is no word byte.
bool nameAt(string_view text, std::size_t at, string_view name) {
    return equalsIgnoringCase(text, at, name) && (at + name.size() == text.size() || !isWordByte(text[at + name.size()]));
}

std::size_t skipSpaces(string_view text, std::size_t at) {
    while (at < text.size() && isSpace(text[at])) ++at;
    return at;
}

// `find` of one byte that remembers a miss: once a byte is known to be absent after some
// position, it is absent after every later one, so each byte is searched for at most once in
// vain and the scans stay linear however many openers lack their closer.
class Finder {
public:
    explicit Finder(string_view text) : text_(text) {}

    std::size_t find(char c, std::size_t from) {
        std::size_t& missFrom = misses_[static_cast<unsigned char>(c)];
        if (from >= missFrom) return none;
        const std::size_t at = text_.find(c, from);
        if (at == none) missFrom = std::min(missFrom, from);
        return at;
    }

private:
    string_view text_;
    std::array<std::size_t, 256> misses_ = [] {
        std::array<std::size_t, 256> all{};
        all.fill(none);
        return all;
    }();
};

// "</name", any white space and ">" from `from` on: the end just past it.
std::size_t closingTagEnd(string_view text, string_view name, std::size_t from, Finder& finder) {
    for (std::size_t at = finder.find('<', from); at != none; at = finder.find('<', at + 1)) {
        if (at + 1 >= text.size() || text[at + 1] != '/' || !equalsIgnoringCase(text, at + 2, name)) continue;
        const std::size_t end = skipSpaces(text, at + 2 + name.size());
        if (end < text.size() && text[end] == '>') return end + 1;
    }
    return none;
}

// Scripts, style sheets and embedded objects with everything inside them, up to the first
// closing tag of the same name; one without a closing tag stays.
std::string withoutElements(string_view text) {
    static constexpr std::array<string_view, 7> names{"script", "style", "iframe", "object", "video", "audio", "svg"};
    std::array<std::size_t, names.size()> noCloserFrom;
    noCloserFrom.fill(none);
    Finder finder(text);
    std::string out;
    std::size_t copied = 0;
    for (std::size_t at = finder.find('<', 0); at != none; at = finder.find('<', at + 1)) {
        for (std::size_t n = 0; n < names.size(); ++n) {
            if (!nameAt(text, at + 1, names[n])) continue;
            const std::size_t from = at + 1 + names[n].size();
            const std::size_t end = from >= noCloserFrom[n] ? none : closingTagEnd(text, names[n], from, finder);
            if (end == none) {
                noCloserFrom[n] = std::min(noCloserFrom[n], from);
                break;
            }
            out.append(text, copied, at - copied);
            copied = end;
            at = end - 1;
            break;
        }
    }
    out.append(text, copied);
    return out;
}

// The opening or empty tags of resources that remain, up to their first ">".
std::string withoutResourceTags(string_view text) {
    static constexpr std::array<string_view, 11> names{"img",    "link",  "source", "embed", "iframe", "object",
                                                       "video",  "audio", "input",  "base",  "meta"};
    Finder finder(text);
    std::string out;
    std::size_t copied = 0;
    for (std::size_t at = finder.find('<', 0); at != none; at = finder.find('<', at + 1)) {
        const auto name = std::find_if(names.begin(), names.end(), [&](string_view n) { return nameAt(text, at + 1, n); });
        if (name == names.end()) continue;
        const std::size_t close = finder.find('>', at + 1 + name->size());
        if (close == none) continue;
        out.append(text, copied, at - copied);
        copied = close + 1;
        at = close;
    }
    out.append(text, copied);
    return out;
}

// CSS url() references, up to their first ")", become "none".
std::string withoutURLs(string_view text) {
    Finder finder(text);
    std::string out;
    std::size_t copied = 0;
    for (std::size_t at = finder.find('(', 0); at != none; at = finder.find('(', at + 1)) {
        if (at < 3 || !equalsIgnoringCase(text, at - 3, "url")) continue;
        const std::size_t close = finder.find(')', at + 1);
        if (close == none) continue;
        out.append(text, copied, at - 3 - copied);
        out += "none";
        copied = close + 1;
        at = close;
    }
    out.append(text, copied);
    return out;
}

// The end of an attribute value at `at`: quoted, or else a run of bytes that are neither white
// space nor ">"; none when there is no value.
std::size_t valueEnd(string_view text, std::size_t at, Finder& finder) {
    if (at >= text.size()) return none;
    if (text[at] == '"' || text[at] == '\'')
        if (const std::size_t close = finder.find(text[at], at + 1); close != none) return close + 1;
    std::size_t end = at;
    while (end < text.size() && !isSpace(text[end]) && text[end] != '>') ++end;
    return end > at ? end : none;
}

// Resource attributes with their values and the white space before them.
std::string withoutResourceAttributes(string_view text) {
    static constexpr std::array<string_view, 4> names{"src", "srcset", "background", "poster"};
    Finder finder(text);
    std::string out;
    std::size_t copied = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (!isSpace(text[at])) continue;
        for (string_view name : names) {
            if (!equalsIgnoringCase(text, at + 1, name)) continue;
            const std::size_t equals = skipSpaces(text, at + 1 + name.size());
            if (equals >= text.size() || text[equals] != '=') continue;
            const std::size_t end = valueEnd(text, skipSpaces(text, equals + 1), finder);
            if (end == none) continue;
            out.append(text, copied, at - copied);
            copied = end;
            at = end - 1;
            break;
        }
    }
    out.append(text, copied);
    return out;
}

// What the reader is given of an element. Inline elements keep their styling and nest; blocks
// follow one another, never inside each other; list and table frames go, and their items and
// cells become plain blocks; anything else leaves its text alone.
enum class Role { inlineStyle, block, itemBlock, lineBreak, frame, hiddenText, other };

Role roleOf(string_view name) {
    static constexpr std::array<string_view, 26> inlines{"a",    "abbr",   "b",    "big",   "cite", "code", "del",
                                                         "dfn",  "em",     "font", "i",     "ins",  "kbd",  "mark",
                                                         "q",    "s",      "samp", "small", "span", "strike",
                                                         "strong", "sub",  "sup",  "tt",    "u",    "var"};
    static constexpr std::array<string_view, 24> blocks{
        "p",      "div",    "h1",      "h2",     "h3",    "h4",     "h5",     "h6",
        "pre",    "blockquote", "address", "center", "section", "article", "header", "footer",
        "nav",    "aside",  "main",    "figure", "figcaption", "hr", "details", "summary"};
    static constexpr std::array<string_view, 7> items{"li", "dt", "dd", "td", "th", "tr", "caption"};
    static constexpr std::array<string_view, 10> frames{"ul",    "ol",    "dl",    "menu",     "table",
                                                        "thead", "tbody", "tfoot", "colgroup", "col"};
    auto in = [&](const auto& list) { return std::find(list.begin(), list.end(), name) != list.end(); };
    if (in(inlines)) return Role::inlineStyle;
    if (in(blocks)) return Role::block;
    if (in(items)) return Role::itemBlock;
    if (in(frames)) return Role::frame;
    if (name == "br") return Role::lineBreak;
    if (name == "title") return Role::hiddenText;
    return Role::other;
}

// One tag: its lower-cased name, whether it closes, and where it ends.
struct Tag {
    std::string name;
    bool closing = false;
    std::size_t end = 0; // just past ">"
};

// The tag at `at` (a "<"), or none when the "<" starts no tag. Quoted attribute values may hold
// ">"; an unclosed quote or tag runs to the end of the text.
std::optional<Tag> tagAt(string_view text, std::size_t at, Finder& finder) {
    Tag tag;
    std::size_t i = at + 1;
    if (i < text.size() && text[i] == '/') tag.closing = true, ++i;
    const std::size_t nameStart = i;
    while (i < text.size() && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '-' || text[i] == ':')) ++i;
    if (i == nameStart || !std::isalpha(static_cast<unsigned char>(text[nameStart]))) return std::nullopt;
    for (std::size_t c = nameStart; c < i; ++c) tag.name += static_cast<char>(std::tolower(static_cast<unsigned char>(text[c])));
    while (i < text.size() && text[i] != '>') {
        if (text[i] == '"' || text[i] == '\'') {
            const std::size_t close = finder.find(text[i], i + 1);
            i = close == none ? text.size() : close + 1;
        } else {
            ++i;
        }
    }
    tag.end = std::min(i + 1, text.size());
    return tag;
}

class Flattener {
public:
    explicit Flattener(string_view text) : text_(text), finder_(text) {}

    std::string run() {
        std::size_t copied = 0;
        for (std::size_t at = finder_.find('<', 0); at != none; at = finder_.find('<', at)) {
            out_.append(text_, copied, at - copied);
            at = markup(at);
            copied = at;
        }
        out_.append(text_, copied);
        return std::move(out_);
    }

private:
    // Handles the markup at `at` and answers where the text goes on.
    std::size_t markup(std::size_t at) {
        if (text_.substr(at, 4) == "<!--") {
            const std::size_t close = text_.find("-->", at + 4);
            return close == none ? text_.size() : close + 3;
        }
        if (at + 1 < text_.size() && (text_[at + 1] == '!' || text_[at + 1] == '?')) {
            const std::size_t close = finder_.find('>', at + 1);
            return close == none ? text_.size() : close + 1;
        }
        const auto tag = tagAt(text_, at, finder_);
        if (!tag) {
            out_ += "&lt;";
            return at + 1;
        }
        const string_view written = text_.substr(at, tag->end - at);
        switch (roleOf(tag->name)) {
        case Role::inlineStyle: tag->closing ? closeInline(tag->name) : openInline(tag->name, written); break;
        case Role::block: block(*tag, written); break;
        case Role::itemBlock: block(*tag, tag->closing ? "</div>" : "<div>", "div"); break;
        case Role::lineBreak: out_ += "<br>"; break;
        case Role::hiddenText:
            if (!tag->closing) {
                const std::size_t end = closingTagEnd(text_, tag->name, tag->end, finder_);
                return end == none ? text_.size() : end;
            }
            break;
        case Role::frame:
        case Role::other: break;
        }
        return tag->end;
    }

    void openInline(const std::string& name, string_view written) {
        if (open_.size() >= maximumDepth) return;
        open_.push_back(name);
        out_ += written;
    }

    // Closes the innermost open element of that name and whatever opened inside it.
    void closeInline(const std::string& name) {
        const auto found = std::find(open_.rbegin(), open_.rend(), name);
        if (found == open_.rend()) return;
        const std::size_t keep = static_cast<std::size_t>(open_.rend() - found) - 1;
        while (open_.size() > keep) {
            out_ += "</" + open_.back() + ">";
            open_.pop_back();
        }
    }

    void block(const Tag& tag, string_view written) { block(tag, written, tag.name); }

    void block(const Tag& tag, string_view written, const std::string& name) {
        if (!currentBlock_.empty()) {
            out_ += "</" + currentBlock_ + ">";
            currentBlock_.clear();
        }
        if (tag.closing) return;
        out_ += written;
        if (name != "hr") currentBlock_ = name;
    }

    // Far deeper than styling nests in any document; the reader's cost grows with the square
    // of the depth.
    static constexpr std::size_t maximumDepth = 64;

    string_view text_;
    Finder finder_;
    std::string out_;
    std::vector<std::string> open_;
    std::string currentBlock_;
};

} // namespace

namespace {

std::string sanitizedOnce(const std::string& html) {
    return withoutResourceAttributes(withoutURLs(withoutResourceTags(withoutElements(html))));
}

// The text with nothing left that a cut could take: no "<" to open a tag, no "(" to open a url()
// reference, no "=" to give an attribute its value.
std::string inert(string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == '<') out += "&lt;";
        else if (c == '(') out += "&#40;";
        else if (c == '=') out += "&#61;";
        else out += c;
    }
    return out;
}

// Ordinary markup settles in one or two rounds; more only for markup built to nest its cuts.
constexpr int maximumRounds = 4;

} // namespace

std::string sanitizeHTML(const std::string& html) {
    // A cut joins what stood on either side of it, and that can form something a cut takes:
    // "<scr<img>ipt>", " sr src='x'c=y", "</script src=x>". Rounds run until one changes nothing,
    // so what comes out is what sanitizing it again gives; markup that has not settled by then is
    // made inert text instead.
    std::string current = html;
    for (int round = 0; round < maximumRounds; ++round) {
        std::string next = sanitizedOnce(current);
        if (next == current) return next;
        current = std::move(next);
    }
    return inert(current);
}

std::string boundedHTML(const std::string& html) { return Flattener(html).run(); }

} // namespace orvane::RichText
