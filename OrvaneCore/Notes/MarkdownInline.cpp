#include "OrvaneCore/Notes/MarkdownInline.h"

#include "OrvaneCore/Support/UnicodeText.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <tuple>
#include <utility>

namespace orvane::MarkdownInline {

namespace {

// One piece of the text as it is read: plain text, a run of delimiters (which may end up as
// text), a code span, or the text of a bracket. Styles are counted, since stretches nest.
struct Piece {
    std::string text;
    int emphasis = 0;
    int strong = 0;
    int strike = 0;
    bool code = false;
    std::optional<std::string> link;
};

// A run of "*", "_" or "~" that may open or close a stretch.
struct Delimiter {
    std::size_t piece;
    char mark;
    std::size_t length;    // as written
    std::size_t remaining; // not yet used by a match
    bool canOpen;
    bool canClose;
    bool removed = false;
};

struct Bracket {
    std::size_t piece;
    bool isImage;
    bool active = true;
    std::size_t delimiterBottom; // delimiters from here on lie inside the brackets
};

bool isAsciiPunctuation(char c) {
    return (c >= '!' && c <= '/') || (c >= ':' && c <= '@') || (c >= '[' && c <= '`') || (c >= '{' && c <= '~');
}

bool isWhiteSpace(std::optional<UChar32> c) {
    if (!c) return true; // the ends of the text count as white space
    return *c == '\t' || *c == '\n' || *c == '\f' || *c == '\r' || u_charType(*c) == U_SPACE_SEPARATOR;
}

bool isPunctuation(std::optional<UChar32> c) {
    if (!c) return false;
    if (*c < 128) return isAsciiPunctuation(char(*c));
    return (U_GET_GC_MASK(*c) & (U_GC_P_MASK | U_GC_S_MASK)) != 0;
}

std::optional<UChar32> codePointBefore(std::string_view s, std::size_t at) {
    if (at == 0) return std::nullopt;
    int32_t i = int32_t(at);
    UChar32 c;
    U8_PREV(s.data(), 0, i, c);
    return c;
}

std::optional<UChar32> codePointAt(std::string_view s, std::size_t at) {
    if (at >= s.size()) return std::nullopt;
    int32_t i = int32_t(at);
    UChar32 c;
    U8_NEXT(s.data(), i, int32_t(s.size()), c);
    return c;
}

void appendCodePoint(std::string& out, UChar32 c) {
    if (c <= 0 || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    char bytes[4];
    int32_t length = 0;
    UBool failed = false;
    U8_APPEND(bytes, length, 4, c, failed);
    (void)failed; // a valid code point always fits in four bytes
    out.append(bytes, std::size_t(length));
}

// The named references a note is likely to hold; any other name stays as written.
std::optional<UChar32> namedReference(std::string_view name) {
    static const std::map<std::string_view, UChar32> names{
        {"amp", '&'},       {"lt", '<'},         {"gt", '>'},        {"quot", '"'},      {"apos", '\''},
        {"nbsp", 0xA0},     {"copy", 0xA9},      {"reg", 0xAE},      {"trade", 0x2122},  {"hellip", 0x2026},
        {"mdash", 0x2014},  {"ndash", 0x2013},   {"lsquo", 0x2018},  {"rsquo", 0x2019},  {"ldquo", 0x201C},
        {"rdquo", 0x201D},  {"bull", 0x2022},    {"middot", 0xB7},   {"times", 0xD7},    {"divide", 0xF7},
        {"euro", 0x20AC},   {"pound", 0xA3},     {"yen", 0xA5},      {"cent", 0xA2},     {"deg", 0xB0},
        {"plusmn", 0xB1},   {"para", 0xB6},      {"sect", 0xA7},     {"laquo", 0xAB},    {"raquo", 0xBB},
        {"larr", 0x2190},   {"rarr", 0x2192},    {"uarr", 0x2191},   {"darr", 0x2193},   {"check", 0x2713},
    };
    const auto found = names.find(name);
    return found == names.end() ? std::nullopt : std::optional(found->second);
}

// A character reference at `at` ("&amp;", "&#35;", "&#x1F600;"): its text and its length.
std::optional<std::pair<std::string, std::size_t>> characterReference(std::string_view s, std::size_t at) {
    const std::size_t end = s.find(';', at);
    if (end == std::string_view::npos || end - at > 34) return std::nullopt;
    const std::string_view body = s.substr(at + 1, end - at - 1);
    std::optional<UChar32> c;
    if (body.size() >= 2 && body[0] == '#') {
        const bool hex = body[1] == 'x' || body[1] == 'X';
        const std::string_view digits = body.substr(hex ? 2 : 1);
        if (digits.empty() || digits.size() > (hex ? 6u : 7u)) return std::nullopt;
        UChar32 value = 0;
        for (char d : digits) {
            const int digit = d >= '0' && d <= '9' ? d - '0'
                            : hex && d >= 'a' && d <= 'f' ? d - 'a' + 10
                            : hex && d >= 'A' && d <= 'F' ? d - 'A' + 10 : -1;
            if (digit < 0) return std::nullopt;
            value = value * (hex ? 16 : 10) + digit;
        }
        c = std::min<UChar32>(value, 0x110000); // out of range becomes U+FFFD below
    } else {
        c = namedReference(body);
    }
    if (!c) return std::nullopt;
    std::string text;
    appendCodePoint(text, *c);
    return std::pair(text, end - at + 1);
}

std::string unescaped(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size() && isAsciiPunctuation(s[i + 1])) ++i;
        out += s[i];
    }
    return out;
}

// `<scheme:address>` or `<name@host>` at `at`: the address shown, the link and the length.
struct Autolink {
    std::string shown;
    std::string link;
    std::size_t length;
};

std::optional<Autolink> autolink(std::string_view s, std::size_t at) {
    const std::size_t end = s.find('>', at + 1);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view inside = s.substr(at + 1, end - at - 1);
    if (inside.empty()) return std::nullopt;
    for (char c : inside)
        if (c == '<' || c == ' ' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return std::nullopt;
    const std::size_t colon = inside.find(':');
    const auto schemeChar = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '.' || c == '-';
    };
    if (colon != std::string_view::npos && colon >= 2 && colon <= 32 && std::isalpha(static_cast<unsigned char>(inside[0])) &&
        std::all_of(inside.begin(), inside.begin() + std::ptrdiff_t(colon), schemeChar))
        return Autolink{std::string(inside), std::string(inside), inside.size() + 2};
    const std::size_t atSign = inside.find('@');
    if (atSign == std::string_view::npos || atSign == 0 || atSign + 1 == inside.size()) return std::nullopt;
    static constexpr std::string_view localExtra = ".!#$%&'*+/=?^_`{|}~-";
    for (char c : inside.substr(0, atSign))
        if (!std::isalnum(static_cast<unsigned char>(c)) && localExtra.find(c) == std::string_view::npos) return std::nullopt;
    const std::string_view host = inside.substr(atSign + 1);
    std::size_t label = 0;
    for (std::size_t i = 0; i <= host.size(); ++i) {
        if (i == host.size() || host[i] == '.') {
            if (label == 0 || label > 63 || host[i - 1] == '-' || host[i - label] == '-') return std::nullopt;
            label = 0;
        } else if (std::isalnum(static_cast<unsigned char>(host[i])) || host[i] == '-') {
            ++label;
        } else {
            return std::nullopt;
        }
    }
    return Autolink{std::string(inside), "mailto:" + std::string(inside), inside.size() + 2};
}

// Skips spaces and tabs with at most one line break among them.
std::size_t skipSpace(std::string_view s, std::size_t i) {
    bool brokeLine = false;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || (s[i] == '\n' && !brokeLine))) brokeLine |= s[i++] == '\n';
    return i;
}

// The destination of an inline link whose "(" is at `at`, and where the link ends.
std::optional<std::pair<std::string, std::size_t>> inlineLink(std::string_view s, std::size_t at) {
    if (at >= s.size() || s[at] != '(') return std::nullopt;
    std::size_t i = skipSpace(s, at + 1);
    std::string destination;
    if (i < s.size() && s[i] == '<') {
        std::size_t k = i + 1;
        while (k < s.size() && s[k] != '>' && s[k] != '\n' && s[k] != '<')
            k += s[k] == '\\' && k + 1 < s.size() && isAsciiPunctuation(s[k + 1]) ? 2 : 1;
        if (k >= s.size() || s[k] != '>') return std::nullopt;
        destination = unescaped(s.substr(i + 1, k - i - 1));
        i = k + 1;
    } else {
        std::size_t k = i;
        int depth = 0;
        while (k < s.size()) {
            const char c = s[k];
            if (c == '\\' && k + 1 < s.size() && isAsciiPunctuation(s[k + 1])) k += 2;
            else if (c == '(') { if (++depth > 32) return std::nullopt; ++k; }
            else if (c == ')') { if (depth == 0) break; --depth; ++k; }
            else if (c == ' ' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) break;
            else ++k;
        }
        if (depth != 0) return std::nullopt;
        destination = unescaped(s.substr(i, k - i));
        i = k;
    }
    const std::size_t afterDestination = i;
    i = skipSpace(s, i);
    if (i < s.size() && i > afterDestination && (s[i] == '"' || s[i] == '\'' || s[i] == '(')) {
        const char close = s[i] == '(' ? ')' : s[i];
        std::size_t k = i + 1;
        while (k < s.size() && s[k] != close) k += s[k] == '\\' && k + 1 < s.size() ? 2 : 1;
        if (k >= s.size()) return std::nullopt;
        i = skipSpace(s, k + 1);
    }
    if (i >= s.size() || s[i] != ')') return std::nullopt;
    return std::pair(destination, i + 1);
}

class Reader {
public:
    explicit Reader(std::string_view text) : s_(text) {}

    std::vector<MarkdownSpan> read() {
        for (std::size_t i = 0; i < s_.size();) i = step(i);
        processEmphasis(0);
        return spans();
    }

private:
    std::size_t step(std::size_t i) {
        const char c = s_[i];
        switch (c) {
        case '\\': return escape(i);
        case '`': return codeSpan(i);
        case '*': case '_': case '~': return delimiterRun(i);
        case '[': openBracket(i, false); return i + 1;
        case '!':
            if (i + 1 < s_.size() && s_[i + 1] == '[') { openBracket(i, true); return i + 2; }
            text("!");
            return i + 1;
        case ']': return closeBracket(i);
        case '<': return angle(i);
        case '&':
            if (auto reference = characterReference(s_, i)) { text(reference->first); return i + reference->second; }
            text("&");
            return i + 1;
        default: {
            const std::size_t end = s_.find_first_of("\\`*_~[!]<&", i);
            const std::size_t stop = end == std::string_view::npos ? s_.size() : end;
            text(s_.substr(i, stop - i));
            return stop;
        }
        }
    }

    // Plain text joins the plain piece before it.
    void text(std::string_view t) {
        if (pieces_.empty() || !plainOpen_) {
            pieces_.push_back(Piece{});
            plainOpen_ = true;
        }
        pieces_.back().text += t;
    }

    std::size_t push(std::string text) {
        Piece piece;
        piece.text = std::move(text);
        return push(std::move(piece));
    }

    std::size_t push(Piece piece) {
        pieces_.push_back(std::move(piece));
        plainOpen_ = false;
        return pieces_.size() - 1;
    }

    std::size_t escape(std::size_t i) {
        if (i + 1 < s_.size() && isAsciiPunctuation(s_[i + 1])) {
            text(s_.substr(i + 1, 1));
            return i + 2;
        }
        // A backslash before a line break breaks the line; the break is kept, the backslash not.
        if (i + 1 < s_.size() && s_[i + 1] == '\n') {
            text("\n");
            return i + 2;
        }
        text("\\");
        return i + 1;
    }

    std::size_t codeSpan(std::size_t i) {
        std::size_t run = s_.find_first_not_of('`', i);
        if (run == std::string_view::npos) run = s_.size();
        const std::size_t length = run - i;
        for (std::size_t k = run; k < s_.size();) {
            const std::size_t start = s_.find('`', k);
            if (start == std::string_view::npos) break;
            std::size_t end = s_.find_first_not_of('`', start);
            if (end == std::string_view::npos) end = s_.size();
            if (end - start == length) {
                std::string code(s_.substr(run, start - run));
                if (code.size() >= 2 && code.front() == ' ' && code.back() == ' ' &&
                    code.find_first_not_of(' ') != std::string::npos)
                    code = code.substr(1, code.size() - 2);
                Piece piece;
                piece.text = std::move(code);
                piece.code = true;
                push(std::move(piece));
                return end;
            }
            k = end;
        }
        text(s_.substr(i, length));
        return run;
    }

    std::size_t delimiterRun(std::size_t i) {
        const char mark = s_[i];
        std::size_t end = s_.find_first_not_of(mark, i);
        if (end == std::string_view::npos) end = s_.size();
        const std::size_t length = end - i;
        // Strikethrough takes one or two tildes; more are text.
        if (mark == '~' && length > 2) {
            text(s_.substr(i, length));
            return end;
        }
        const auto before = codePointBefore(s_, i);
        const auto after = codePointAt(s_, end);
        const bool leftFlanking = !isWhiteSpace(after) && (!isPunctuation(after) || isWhiteSpace(before) || isPunctuation(before));
        const bool rightFlanking = !isWhiteSpace(before) && (!isPunctuation(before) || isWhiteSpace(after) || isPunctuation(after));
        bool canOpen = leftFlanking;
        bool canClose = rightFlanking;
        if (mark == '_') {
            canOpen = leftFlanking && (!rightFlanking || isPunctuation(before));
            canClose = rightFlanking && (!leftFlanking || isPunctuation(after));
        }
        const std::size_t piece = push(std::string(s_.substr(i, length)));
        if (canOpen || canClose) delimiters_.push_back(Delimiter{piece, mark, length, length, canOpen, canClose});
        return end;
    }

    void openBracket(std::size_t i, bool isImage) {
        const std::size_t piece = push(std::string(s_.substr(i, isImage ? 2 : 1)));
        brackets_.push_back(Bracket{piece, isImage, true, delimiters_.size()});
    }

    std::size_t closeBracket(std::size_t i) {
        if (brackets_.empty()) {
            text("]");
            return i + 1;
        }
        const Bracket opener = brackets_.back();
        brackets_.pop_back();
        const auto link = opener.active ? inlineLink(s_, i + 1) : std::nullopt;
        if (!link) {
            text("]");
            return i + 1;
        }
        processEmphasis(opener.delimiterBottom);
        pieces_[opener.piece].text.clear();
        // A picture shows its description as text; a link marks its text and may not hold another.
        if (!opener.isImage) {
            for (std::size_t k = opener.piece + 1; k < pieces_.size(); ++k)
                if (!link->first.empty()) pieces_[k].link = link->first;
            for (Bracket& earlier : brackets_)
                if (!earlier.isImage) earlier.active = false;
        }
        plainOpen_ = false;
        return link->second;
    }

    std::size_t angle(std::size_t i) {
        if (auto found = autolink(s_, i)) {
            Piece piece;
            piece.text = found->shown;
            piece.link = found->link;
            push(std::move(piece));
            return i + found->length;
        }
        text("<");
        return i + 1;
    }

    // Pairs openers with closers from `bottom` on, as CommonMark's emphasis rules say, and marks
    // the pieces between each pair; unpaired delimiters stay text.
    void processEmphasis(std::size_t bottom) {
        std::map<std::tuple<char, bool, std::size_t>, std::size_t> openersBottom;
        for (std::size_t c = bottom; c < delimiters_.size(); ++c) {
            Delimiter& closer = delimiters_[c];
            while (!closer.removed && closer.canClose && closer.remaining > 0) {
                const auto key = std::tuple(closer.mark, closer.canOpen, closer.length % 3);
                const std::size_t lowest = openersBottom.contains(key) ? openersBottom[key] : bottom;
                const auto opener = findOpener(c, lowest);
                if (!opener) {
                    openersBottom[key] = c;
                    if (!closer.canOpen) closer.removed = true;
                    break;
                }
                pair(*opener, c);
            }
        }
        delimiters_.resize(bottom);
    }

    std::optional<std::size_t> findOpener(std::size_t closerIndex, std::size_t lowest) const {
        const Delimiter& closer = delimiters_[closerIndex];
        for (std::size_t o = closerIndex; o-- > lowest;) {
            const Delimiter& opener = delimiters_[o];
            if (opener.removed || opener.mark != closer.mark || !opener.canOpen || opener.remaining == 0) continue;
            if (closer.mark == '~') {
                if (opener.length == closer.length) return o;
                continue;
            }
            const bool ruleOfThree = (opener.canClose || closer.canOpen) && (opener.length + closer.length) % 3 == 0 &&
                                     !(opener.length % 3 == 0 && closer.length % 3 == 0);
            if (!ruleOfThree) return o;
        }
        return std::nullopt;
    }

    void pair(std::size_t o, std::size_t c) {
        Delimiter& opener = delimiters_[o];
        Delimiter& closer = delimiters_[c];
        const std::size_t used = closer.mark == '~' ? closer.length : (opener.remaining >= 2 && closer.remaining >= 2 ? 2 : 1);
        for (std::size_t k = opener.piece + 1; k < closer.piece; ++k) {
            Piece& piece = pieces_[k];
            if (closer.mark == '~') ++piece.strike;
            else if (used == 2) ++piece.strong;
            else ++piece.emphasis;
        }
        for (std::size_t between = o + 1; between < c; ++between) delimiters_[between].removed = true;
        // The marks used are those nearest the stretch: the end of the opener, the start of the closer.
        std::string& openerText = pieces_[opener.piece].text;
        openerText.erase(openerText.size() - used);
        pieces_[closer.piece].text.erase(0, used);
        opener.remaining -= used;
        closer.remaining -= used;
        if (opener.remaining == 0) opener.removed = true;
        if (closer.remaining == 0) closer.removed = true;
    }

    std::vector<MarkdownSpan> spans() const {
        std::vector<MarkdownSpan> out;
        for (const Piece& piece : pieces_) {
            if (piece.text.empty()) continue;
            MarkdownSpan span{piece.text, piece.emphasis > 0, piece.strong > 0, piece.code, piece.strike > 0, piece.link};
            if (!out.empty()) {
                MarkdownSpan& last = out.back();
                if (std::tie(last.emphasized, last.strong, last.code, last.strikethrough, last.link) ==
                    std::tie(span.emphasized, span.strong, span.code, span.strikethrough, span.link)) {
                    last.text += span.text;
                    continue;
                }
            }
            out.push_back(std::move(span));
        }
        return out;
    }

    std::string_view s_;
    std::vector<Piece> pieces_;
    std::vector<Delimiter> delimiters_;
    std::vector<Bracket> brackets_;
    bool plainOpen_ = false;
};

} // namespace

std::optional<std::vector<MarkdownSpan>> parse(std::string_view text) {
    if (!isValidUTF8(text)) return std::nullopt;
    return Reader(text).read();
}

} // namespace orvane::MarkdownInline
