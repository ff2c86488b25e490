/*
 * Turns RTF bytes into styled runs and back. Reader walks the input once with a stack of group
 * states: an opening brace copies the top state, control words change it, a closing brace drops
 * it, and text goes wherever the top state's destination points. Bytes in the document's code page
 * are held back until flushBytes decodes them, so whatever changes style or group has to flush
 * first. Writer registers fonts and colours before it writes, since both tables precede the text,
 * and escapes what is not printable ASCII in the form Reader undoes.
 */
#include "OrvaneCore/Clipboard/RtfDocument.h"

#include <unicode/ucnv.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <string_view>
#include <utility>

namespace orvane::RtfDocument {
namespace {

using Color = InkCleaner::Color;

// Where the text of a group goes. Nested groups inherit it, so the inner groups of a table or a
// skipped group are handled like the outer one unless a control word redirects them.
enum class Destination { text, fontTable, colorTable, fieldInstruction, skip };

// Far deeper than any writer nests its groups. Each group copies its state, so without a bound
// a clipboard of braces would cost memory and time out of all proportion; deeper groups are only
// counted, and their content is not read.
constexpr std::size_t maximumGroupDepth = 512;

// Everything a closing brace restores. The tables, the code page and the field instruction live in
// Reader instead, because they must outlast the group that sets them.
struct GroupState {
    Destination destination = Destination::text;
    TextStyle style; // without the font family and colours, which are looked up by index
    int font = -1;
    int foreground = 0;
    int background = 0;
    // How many fallback bytes follow each Unicode escape; `uc` changes it for its own group.
    int unicodeSkip = 1;
    std::optional<std::string> link;
    ParagraphStyle paragraph;
};

// Paragraph measures are in twips, twenty to a point.
double points(long twips) { return static_cast<double>(twips) / 20.0; }

// Groups whose content is never text of the document.
const std::set<std::string_view>& skippedDestinations() {
    // A word from this list turns its group to skip, so picture data, style names and document
    // properties do not show up as text.
    static const std::set<std::string_view> names{
        "stylesheet", "info",     "pict",       "object",     "header",     "headerl",    "headerr",  "headerf",
        "footer",     "footerl",  "footerr",    "footerf",    "footnote",   "annotation", "listtable", "listoverridetable",
        "revtbl",     "rsidtbl",  "generator",  "xmlnstbl",   "themedata",  "colorschememapping", "latentstyles",
        "datastore",  "filetbl",  "private",    "nonshppict", "bkmkstart",  "bkmkend",    "txe",      "xe",
        "tc",         "userprops", "docvar",    "mmathPr",    "pgdsctbl",   "expandedcolortbl", "fldtype", "atnid",
        "atnauthor",  "comment",  "keywords",   "title",      "author",     "operator"};
    return names;
}

std::string utf8(UChar32 c) {
    std::string out;
    icu::UnicodeString(c).toUTF8String(out);
    return out;
}

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> in) : in_(in) {}

    std::optional<StyledText> run() {
        // Only the opening is checked. Input that breaks off later still yields the text read so
        // far, and anything after the brace that closes the document is ignored.
        static constexpr std::string_view header = "{\\rtf";
        if (in_.size() < header.size() || !std::equal(header.begin(), header.end(), in_.begin())) return std::nullopt;
        while (pos_ < in_.size() && !done_) step();
        flushBytes();
        return std::move(out_);
    }

private:
    GroupState& state() { return stack_.back(); }

    void step() {
        const char c = static_cast<char>(in_[pos_++]);
        switch (c) {
        case '{':
            flushBytes();
            // The 513th nested brace and deeper ones only raise the count, so that their closing
            // braces can be paired off before the stack is popped again.
            if (stack_.size() >= maximumGroupDepth) ++unreadGroups_;
            else stack_.push_back(stack_.empty() ? GroupState{} : state());
            break;
        case '}':
            // Held bytes belong to the closing group's style, so they are decoded before the pop.
            flushBytes();
            if (unreadGroups_ > 0) {
                --unreadGroups_;
                break;
            }
            // A font entry may end with its group instead of a semicolon.
            if (!stack_.empty() && state().destination == Destination::fontTable) endFontEntry();
            // The outermost state stays on the stack, so state() remains valid until the reader is
            // gone.
            if (stack_.size() <= 1) done_ = true;
            else stack_.pop_back();
            break;
        case '\\': controlSequence(); break;
        case '\r':
        case '\n': break;
        default: byte(static_cast<std::uint8_t>(c));
        }
    }

    void controlSequence() {
        if (pos_ >= in_.size()) return;
        const char c = static_cast<char>(in_[pos_]);
        if (std::isalpha(static_cast<unsigned char>(c))) return controlWord();
        ++pos_;
        switch (c) {
        case '\\':
        case '{':
        case '}': byte(static_cast<std::uint8_t>(c)); break;
        case '\'': hexByte(); break;
        case '~': character(0x00A0); break;
        case '_': character(0x2011); break;
        // Marks the next control word as one whose group may be dropped when the word is not
        // handled.
        case '*': ignorable_ = true; break;
        case '\r':
        case '\n': character('\n'); break;
        default: break; // \- optional hyphen, \: index subentry, \| formula: no text
        }
    }

    void controlWord() {
        const std::size_t start = pos_;
        while (pos_ < in_.size() && std::isalpha(in_[pos_])) ++pos_;
        const std::string word(in_.begin() + static_cast<long>(start), in_.begin() + static_cast<long>(pos_));
        std::optional<long> parameter;
        bool negative = false;
        if (pos_ < in_.size() && in_[pos_] == '-') {
            negative = true;
            ++pos_;
        }
        long value = 0;
        bool digits = false;
        while (pos_ < in_.size() && std::isdigit(in_[pos_])) {
            // Capped so that the later casts to int keep the number, however many digits are
            // given.
            value = std::min(value * 10 + (in_[pos_++] - '0'), 1'000'000'000L);
            digits = true;
        }
        if (digits) parameter = negative ? -value : value;
        // One blank belongs to the word as its delimiter; a second one is text.
        if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
        const bool wasIgnorable = std::exchange(ignorable_, false);
        if (stack_.empty()) return;
        // Text before the word must get the old style. The Unicode escape is left out because
        // unicode() flushes by itself.
        if (word != "u") flushBytes();
        apply(word, parameter, wasIgnorable);
    }

    void apply(const std::string& word, std::optional<long> parameter, bool ignorable) {
        GroupState& s = state();
        // A switch without a number means on: `\b` gives 1 and `\b0` gives 0. Paragraph words take
        // 0 as their default instead, in the last branch.
        const long n = parameter.value_or(1);
        // Raw bytes may contain braces and backslashes, so they are stepped over before anything
        // else is decided, even inside unread groups.
        if (word == "bin") return void(pos_ = std::min(in_.size(), pos_ + static_cast<std::size_t>(std::max(0L, n))));
        if (unreadGroups_ > 0) return;
        if (word == "fonttbl") return void(s.destination = Destination::fontTable);
        if (word == "colortbl") return void(s.destination = Destination::colorTable);
        if (word == "fldinst") {
            // The result group opens after this one has closed, so the instruction is kept in
            // Reader. Clearing it keeps an earlier field's address out of this one.
            fieldInstruction_.clear();
            return void(s.destination = Destination::fieldInstruction);
        }
        if (word == "fldrslt") {
            s.destination = Destination::text;
            s.link = hyperlink(fieldInstruction_);
            return;
        }
        // Comes after the destinations above, since `\*\fldinst` is marked ignorable and yet
        // needed. Any other marked word skips its group.
        if (ignorable || skippedDestinations().contains(word)) return void(s.destination = Destination::skip);
        if (s.destination == Destination::skip) return;
        if (s.destination == Destination::fontTable) {
            if (word == "f") {
                endFontEntry();
                fontEntry_ = static_cast<int>(n);
            }
            return;
        }
        if (s.destination == Destination::colorTable) {
            const int component = static_cast<int>(std::clamp(n, 0L, 255L));
            if (word == "red") pendingColor_.red = component / 255.0;
            else if (word == "green") pendingColor_.green = component / 255.0;
            else if (word == "blue") pendingColor_.blue = component / 255.0;
            else return;
            // Tells an entry given as black from an empty one, which means the automatic colour.
            colorHasValues_ = true;
            return;
        }
        if (word == "ansicpg") codePage_ = "windows-" + std::to_string(n);
        else if (word == "mac") codePage_ = "macintosh";
        else if (word == "pc") codePage_ = "ibm-437";
        else if (word == "pca") codePage_ = "ibm-850";
        else if (word == "deff") defaultFont_ = static_cast<int>(n);
        else if (word == "uc") s.unicodeSkip = static_cast<int>(std::max(0L, n));
        else if (word == "u") unicode(n);
        else if (word == "par" || word == "line" || word == "sect" || word == "page" || word == "row") character('\n');
        else if (word == "tab" || word == "cell") character('\t');
        else if (word == "emdash") character(0x2014);
        else if (word == "endash") character(0x2013);
        else if (word == "bullet") character(0x2022);
        else if (word == "lquote") character(0x2018);
        else if (word == "rquote") character(0x2019);
        else if (word == "ldblquote") character(0x201C);
        else if (word == "rdblquote") character(0x201D);
        else if (word == "plain") {
            // Only character formatting returns to the defaults; the link and the paragraph stay.
            s.style = {};
            s.font = -1;
            s.foreground = s.background = 0;
        } else if (word == "b") s.style.bold = n != 0;
        else if (word == "i") s.style.italic = n != 0;
        else if (word == "ulnone") s.style.underline = 0;
        else if (word.starts_with("ul") && word != "ulc") s.style.underline = n != 0 ? 1 : 0;
        else if (word == "strike" || word == "striked") s.style.strikethrough = n != 0 ? 1 : 0;
        else if (word == "f") s.font = static_cast<int>(n);
        else if (word == "fs") s.style.pointSize = n / 2.0;
        else if (word == "cf") s.foreground = static_cast<int>(n);
        else if (word == "cb" || word == "highlight" || word == "chcbpat") s.background = static_cast<int>(n);
        else applyParagraph(word, parameter.value_or(0), s.paragraph);
    }

    // A word that matches nothing here has no effect, which is how the reader passes over control
    // words it does not support. Measures become points: `\li720` gives 36.
    static void applyParagraph(const std::string& word, long n, ParagraphStyle& p) {
        using Alignment = ParagraphStyle::Alignment;
        if (word == "pard") p = {};
        else if (word == "ql") p.alignment = Alignment::left;
        else if (word == "qc") p.alignment = Alignment::center;
        else if (word == "qr") p.alignment = Alignment::right;
        else if (word == "qj") p.alignment = Alignment::justified;
        else if (word == "li" || word == "lin") p.leftIndent = points(n);
        else if (word == "ri" || word == "rin") p.rightIndent = points(n);
        else if (word == "fi") p.firstLineIndent = points(n);
        else if (word == "sb") p.spaceBefore = points(n);
        else if (word == "sa") p.spaceAfter = points(n);
    }

    // Takes the first quoted part of the instruction, so `HYPERLINK "a"` gives a. Other field
    // kinds, missing quotes and an empty address give no link, and the field's result is then
    // ordinary text.
    static std::optional<std::string> hyperlink(const std::string& instruction) {
        std::string_view rest = instruction;
        while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.front()))) rest.remove_prefix(1);
        if (!rest.starts_with("HYPERLINK")) return std::nullopt;
        rest.remove_prefix(9);
        const auto open = rest.find('"');
        if (open == std::string_view::npos) return std::nullopt;
        const auto close = rest.find('"', open + 1);
        if (close == std::string_view::npos || close == open + 1) return std::nullopt;
        return std::string(rest.substr(open + 1, close - open - 1));
    }

    // Two hex digits make one byte in the code page, so `\'e9` is 0xE9, an é in windows-1252. When
    // the digits are malformed the position stays put and they are read as text.
    void hexByte() {
        if (pos_ + 2 > in_.size()) return;
        const std::string digits(in_.begin() + static_cast<long>(pos_), in_.begin() + static_cast<long>(pos_ + 2));
        if (!std::isxdigit(static_cast<unsigned char>(digits[0])) || !std::isxdigit(static_cast<unsigned char>(digits[1])))
            return;
        pos_ += 2;
        byte(static_cast<std::uint8_t>(std::stoi(digits, nullptr, 16)));
    }

    // A byte of text in the document's code page; the fallback of a Unicode escape is skipped.
    void byte(std::uint8_t b) {
        // Literal characters and hex escapes each count as one fallback byte, as both arrive here.
        if (skip_ > 0) {
            --skip_;
            return;
        }
        if (b < 0x80) {
            flushBytes();
            text(std::string(1, static_cast<char>(b)));
        } else {
            // High bytes are gathered so that adjacent ones can decode together as one character.
            pendingBytes_.push_back(static_cast<char>(b));
        }
    }

    void unicode(long n) {
        flushBytes();
        // The number is a signed 16-bit one, so values above 32767 arrive negative: -10179 becomes
        // 55357, the high surrogate 0xD83D.
        UChar32 c = static_cast<UChar32>(n < 0 ? n + 65536 : n);
        skip_ = state().unicodeSkip;
        // Half a pair has no UTF-8 form, so it waits for the other half. With 0xDE00 next, 0x10000
        // + (0x3D << 10) + 0x200 gives U+1F600. A low half with no high one before it is dropped.
        if (c >= 0xD800 && c <= 0xDBFF) return void(highSurrogate_ = c);
        if (c >= 0xDC00 && c <= 0xDFFF) {
            if (!highSurrogate_) return;
            c = 0x10000 + ((highSurrogate_ - 0xD800) << 10) + (c - 0xDC00);
        }
        highSurrogate_ = 0;
        text(utf8(c));
    }

    void character(UChar32 c) {
        flushBytes();
        text(utf8(c));
    }

    void flushBytes() {
        if (pendingBytes_.empty()) return;
        std::string bytes = std::exchange(pendingBytes_, {});
        UErrorCode status = U_ZERO_ERROR;
        UConverter* converter = ucnv_open(codePage_.c_str(), &status);
        // A code page ICU does not know falls back to windows-1252, so the text is still read.
        if (U_FAILURE(status)) {
            status = U_ZERO_ERROR;
            converter = ucnv_open("windows-1252", &status);
        }
        icu::UnicodeString decoded(bytes.data(), static_cast<int32_t>(bytes.size()), converter, status);
        ucnv_close(converter);
        std::string out;
        decoded.toUTF8String(out);
        text(out);
    }

    void text(const std::string& t) {
        if (stack_.empty() || unreadGroups_ > 0) return;
        GroupState& s = state();
        switch (s.destination) {
        case Destination::text: out_.append(t, resolved(s)); break;
        case Destination::fieldInstruction: fieldInstruction_ += t; break;
        case Destination::fontTable:
            for (char c : t) {
                if (c == ';') endFontEntry();
                else fontName_ += c;
            }
            break;
        case Destination::colorTable:
            for (char c : t)
                if (c == ';') {
                    // Each semicolon closes one entry, even an empty one, so the numbers stay
                    // aligned: `;\red255;` leaves index 0 without a colour and puts one at index
                    // 1.
                    colors_.push_back(colorHasValues_ ? std::optional(pendingColor_) : std::nullopt);
                    pendingColor_ = {};
                    colorHasValues_ = false;
                }
            break;
        case Destination::skip: break;
        }
    }

    // Runs at a semicolon, at the end of a group and at the next font number, so it often finds no
    // entry open and then just clears the name. A repeated number replaces the earlier name.
    void endFontEntry() {
        if (fontEntry_ >= 0) {
            std::string name = fontName_;
            while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.pop_back();
            while (!name.empty() && std::isspace(static_cast<unsigned char>(name.front()))) name.erase(0, 1);
            if (!name.empty()) fonts_[fontEntry_] = name;
        }
        fontEntry_ = -1;
        fontName_.clear();
    }

    // Turns table numbers into names and colours at the moment text is added, so entries defined
    // later do not affect earlier text. An unknown number leaves the attribute unset.
    TextStyle resolved(const GroupState& s) const {
        TextStyle style = s.style;
        const int font = s.font >= 0 ? s.font : defaultFont_;
        if (auto it = fonts_.find(font); it != fonts_.end()) style.fontFamily = it->second;
        // Index 0 of the colour table is the automatic colour.
        style.foreground = s.foreground > 0 && s.foreground < static_cast<int>(colors_.size()) ? colors_[static_cast<std::size_t>(s.foreground)] : std::nullopt;
        style.background = s.background > 0 && s.background < static_cast<int>(colors_.size()) ? colors_[static_cast<std::size_t>(s.background)] : std::nullopt;
        style.link = s.link;
        if (s.paragraph != ParagraphStyle{}) style.paragraph = s.paragraph;
        return style;
    }

    // Only a view: the caller's bytes must outlive the reader.
    std::span<const std::uint8_t> in_;
    std::size_t pos_ = 0;
    bool done_ = false;
    bool ignorable_ = false;
    std::vector<GroupState> stack_;
    std::size_t unreadGroups_ = 0;
    std::string codePage_ = "windows-1252";
    int defaultFont_ = -1;
    std::map<int, std::string> fonts_;
    int fontEntry_ = -1;
    std::string fontName_;
    std::vector<std::optional<Color>> colors_;
    Color pendingColor_;
    bool colorHasValues_ = false;
    std::string fieldInstruction_;
    std::string pendingBytes_;
    // Counts down in byte() over the fallback of the last Unicode escape.
    int skip_ = 0;
    UChar32 highSurrogate_ = 0;
    StyledText out_;
};

int component(double c) { return static_cast<int>(std::lround(std::clamp(c, 0.0, 1.0) * 255)); }

class Writer {
public:
    std::vector<std::uint8_t> run(const StyledText& text) {
        // Fills both tables in order of first use, and run(r) finds the same indices again later.
        // A family or colour missed here would be numbered in the text but absent from the tables.
        for (const StyledRun& r : text.runs) {
            if (r.style.fontFamily) fontIndex(*r.style.fontFamily);
            if (r.style.foreground) colorIndex(*r.style.foreground);
            if (r.style.background) colorIndex(*r.style.background);
        }
        // `uc1` promises one fallback byte per Unicode escape, which is the question mark that
        // escaped() writes.
        std::string out = "{\\rtf1\\ansi\\ansicpg1252\\uc1\n{\\fonttbl";
        for (std::size_t i = 0; i < fonts_.size(); ++i) out += "{\\f" + std::to_string(i) + "\\fnil " + escaped(fonts_[i]) + ";}";
        // The leading semicolon is the automatic colour at index 0, so real colours start at 1.
        out += "}\n{\\colortbl;";
        for (const Color& c : colors_)
            out += "\\red" + std::to_string(component(c.red)) + "\\green" + std::to_string(component(c.green)) + "\\blue" +
                   std::to_string(component(c.blue)) + ";";
        out += "}\n\\pard ";
        for (const StyledRun& r : text.runs) out += run(r);
        out += "}";
        return {out.begin(), out.end()};
    }

private:
    std::string run(const StyledRun& r) {
        const TextStyle& s = r.style;
        // Each run gets a group of its own, so its formatting ends at the brace and nothing has to
        // be switched off.
        std::string group = "{";
        if (s.fontFamily) group += "\\f" + std::to_string(fontIndex(*s.fontFamily));
        // RTF counts in half points: 12.5 is written as `\fs25`.
        if (s.pointSize) group += "\\fs" + std::to_string(std::lround(*s.pointSize * 2));
        if (s.bold) group += "\\b";
        if (s.italic) group += "\\i";
        if (s.underline) group += "\\ul";
        if (s.strikethrough) group += "\\strike";
        if (s.foreground) group += "\\cf" + std::to_string(colorIndex(*s.foreground));
        if (s.background) group += "\\cb" + std::to_string(colorIndex(*s.background));
        if (s.paragraph) group += paragraph(*s.paragraph);
        // The blank ends the last control word; with none it would be text.
        if (group.size() > 1) group += " ";
        group += escaped(r.text) + "}";
        if (!s.link) return group;
        std::string url;
        // Reader ends the address at the next quote, so quotes inside it are percent-encoded.
        for (char c : *s.link) url += c == '"' ? std::string("%22") : std::string(1, c);
        return "{\\field{\\*\\fldinst{HYPERLINK \"" + escaped(url) + "\"}}{\\fldrslt " + group + "}}";
    }

    // Set again in each group: a paragraph's settings are read where it ends.
    static std::string paragraph(const ParagraphStyle& p) {
        using Alignment = ParagraphStyle::Alignment;
        // Clears what the group inherited, which lets zero measures and natural alignment be left
        // out.
        std::string out = "\\pard";
        switch (p.alignment) {
        case Alignment::left: out += "\\ql"; break;
        case Alignment::center: out += "\\qc"; break;
        case Alignment::right: out += "\\qr"; break;
        case Alignment::justified: out += "\\qj"; break;
        case Alignment::natural: break;
        }
        const auto measure = [&](const char* word, double value) {
            if (value != 0) out += std::string("\\") + word + std::to_string(std::lround(value * 20));
        };
        measure("li", p.leftIndent);
        measure("fi", p.firstLineIndent);
        measure("ri", p.rightIndent);
        measure("sb", p.spaceBefore);
        measure("sa", p.spaceAfter);
        return out;
    }

    // Works in UTF-16 units because the RTF escape holds 16 bits: a character beyond U+FFFF
    // becomes two escapes, a surrogate pair that Reader joins again.
    static std::string escaped(const std::string& text) {
        std::string out;
        const icu::UnicodeString s = icu::UnicodeString::fromUTF8(text);
        for (int32_t i = 0; i < s.length(); ++i) {
            const char16_t unit = s.charAt(i);
            if (unit == '\n') out += "\\par\n";
            else if (unit == '\t') out += "\\tab ";
            else if (unit == '\\' || unit == '{' || unit == '}') out += std::string("\\") + static_cast<char>(unit);
            else if (unit >= 0x20 && unit < 0x7F) out += static_cast<char>(unit);
            // Every other character as a Unicode escape, control characters too: the reader keeps
            // them, so a text must come back as it went in.
            else out += "\\u" + std::to_string(static_cast<std::int16_t>(unit)) + "?";
        }
        return out;
    }

    std::size_t fontIndex(const std::string& family) {
        const auto it = std::find(fonts_.begin(), fonts_.end(), family);
        if (it != fonts_.end()) return static_cast<std::size_t>(it - fonts_.begin());
        fonts_.push_back(family);
        return fonts_.size() - 1;
    }

    std::size_t colorIndex(const Color& c) {
        // Compared as it will be written, in 8 bits per component and without alpha, so colours
        // that come out the same share one entry.
        const Color stored{component(c.red) / 255.0, component(c.green) / 255.0, component(c.blue) / 255.0, 1};
        const auto it = std::find(colors_.begin(), colors_.end(), stored);
        // One more than the position, because index 0 is the automatic colour. After a push the
        // size already is that number.
        if (it != colors_.end()) return static_cast<std::size_t>(it - colors_.begin()) + 1;
        colors_.push_back(stored);
        return colors_.size();
    }

    std::vector<std::string> fonts_;
    std::vector<Color> colors_;
};

} // namespace

std::optional<StyledText> read(std::span<const std::uint8_t> rtf) { return Reader(rtf).run(); }

std::vector<std::uint8_t> write(const StyledText& text) { return Writer().run(text); }

} // namespace orvane::RtfDocument
