/*
 * Turns Markdown into a flat list of blocks by letting md4c parse the text and gathering its
 * callbacks in one Reader. Quotes and lists only move a counter and a stack; text lands in the
 * open leaf or table cell, and closing a leaf adds it to the result. Inline styles are nesting
 * counts read whenever text arrives, so each stretch takes the style in force at that moment. The
 * callbacks must therefore come in document order, and a Reader serves a single parse.
 */
#include "OrvaneCore/Notes/MarkdownReader.h"

#include <md4c-html.h>
#include <md4c.h>

#include <unicode/utf8.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

namespace orvane::MarkdownReader {

namespace {

constexpr unsigned flags = MD_FLAG_TABLES | MD_FLAG_TASKLISTS | MD_FLAG_STRIKETHROUGH;
constexpr int deepestItem = 4;

void appendCodePoint(std::string& out, std::uint32_t c) {
    // U8_APPEND_UNSAFE checks nothing, so zero, surrogates and values past the last code point
    // become U+FFFD first.
    if (c == 0 || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    char bytes[4];
    int32_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, c);
    out.append(bytes, std::size_t(length));
}

// md_html's own words for a named reference, less the paragraph it puts around it and the
// escapes it writes for what HTML reserves.
std::string htmlNamed(std::string_view entity) {
    std::string html;
    md_html(
        entity.data(), MD_SIZE(entity.size()),
        [](const MD_CHAR* text, MD_SIZE size, void* out) { static_cast<std::string*>(out)->append(text, size); }, &html,
        0, 0);
    // Also catches a failed conversion, whose output lacks the paragraph; the reference then stays
    // as written.
    if (!html.starts_with("<p>") || !html.ends_with("</p>\n")) return std::string(entity);
    // Cuts 3 characters in front and 5 behind: "<p>é</p>\n" is 10 bytes, which leaves the 2 of
    // "é".
    html = html.substr(3, html.size() - 8);
    // A name HTML does not know stays as written.
    if (html == "&amp;" + std::string(entity.substr(1))) return std::string(entity);
    static constexpr std::pair<std::string_view, std::string_view> escapes[] = {
        {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}};
    for (const auto& [escaped, plain] : escapes)
        if (html == escaped) return std::string(plain);
    return html;
}

// "&eacute;", "&#233;" or "&#xE9;" as the character it names; md4c only hands on references it
// found well formed.
std::string resolved(std::string_view entity) {
    if (entity.size() < 3 || entity.front() != '&' || entity.back() != ';') return std::string(entity);
    if (entity[1] != '#') return htmlNamed(entity);
    const bool hex = entity.size() > 3 && (entity[2] == 'x' || entity[2] == 'X');
    // Both "&#233;" and "&#xE9;" have 6 characters: the first gives 3 digits from offset 2, the
    // second 2 digits from offset 3.
    const std::string_view digits = entity.substr(hex ? 3 : 2, entity.size() - (hex ? 4 : 3));
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
    std::string out;
    // No digits, a stray character or a number too large for 32 bits gives U+FFFD.
    appendCodePoint(out, error == std::errc() && end == digits.data() + digits.size() ? value : 0xFFFD);
    return out;
}

// md4c splits an attribute into typed pieces and ends the offsets with the size, which stops the
// loop and makes reading `i + 1` valid. "a&amp;b" has the offsets 0, 1, 6, 7 and becomes "a&b". An
// absent attribute has no offsets and gives an empty text.
std::string attributeText(const MD_ATTRIBUTE& attribute) {
    std::string out;
    for (int i = 0; attribute.substr_offsets && attribute.substr_offsets[i] < attribute.size; ++i) {
        const std::string_view piece(attribute.text + attribute.substr_offsets[i],
                                     attribute.substr_offsets[i + 1] - attribute.substr_offsets[i]);
        switch (attribute.substr_types[i]) {
        case MD_TEXT_ENTITY: out += resolved(piece); break;
        case MD_TEXT_NULLCHAR: appendCodePoint(out, 0xFFFD); break;
        default: out += piece; break;
        }
    }
    return out;
}

struct Reader {
    std::vector<MarkdownBlock> blocks;
    std::vector<std::optional<std::int64_t>> lists; // each open list: its next number, or none for bullets
    int quotes = 0;
    std::optional<MarkdownMarker> pendingItem; // an item entered whose first text has not come
    // The block now taking text; it enters `blocks` only when closed.
    std::optional<MarkdownBlock> leaf;
    std::optional<MarkdownBlock> table;
    std::optional<MarkdownBlock::Cell> cell;
    // Counts rather than flags, because emphasis can nest: leaving the inner one must not end the
    // outer.
    int emphasis = 0, strong = 0, code = 0, strike = 0;
    std::vector<std::optional<std::string>> links;

    // While a cell is open it takes the text ahead of any leaf. Null when neither is open.
    std::vector<MarkdownSpan>* spans() {
        if (cell) return &*cell;
        return leaf ? &leaf->spans : nullptr;
    }

    void openLeaf() {
        // Only the first leaf opened here becomes the item, so a second paragraph in the same item
        // is a plain paragraph. An item inside a quote stays an item.
        if (pendingItem) {
            // The outermost list gives depth 0; six open lists would give 5, which is held at 4.
            leaf = MarkdownBlock::item(*pendingItem, std::min(int(lists.size()) - 1, deepestItem), {});
            pendingItem.reset();
        } else {
            leaf = quotes > 0 ? MarkdownBlock::quote({}) : MarkdownBlock::paragraph({});
        }
    }

    // Does nothing without an open leaf, so any callback may call it freely.
    void closeLeaf() {
        if (!leaf) return;
        MarkdownBlock block = std::move(*leaf);
        leaf.reset();
        // md4c ends every line of code with a break; only the last is dropped, so blank lines at
        // the end lose just one.
        if (block.kind == MarkdownBlock::Kind::code && block.text.ends_with('\n')) block.text.pop_back();
        if (block.kind != MarkdownBlock::Kind::code)
            for (const MarkdownSpan& span : block.spans) block.text += span.text;
        // A quote's paragraphs, and quotes one after another, read as one quote.
        if (block.kind == MarkdownBlock::Kind::quote && !blocks.empty() && blocks.back().kind == MarkdownBlock::Kind::quote) {
            MarkdownBlock& previous = blocks.back();
            // Goes through joining like any text, so the plain quotes "a" and "b" end up as the
            // single stretch "a\nb".
            addText(previous.spans, "\n");
            for (const MarkdownSpan& span : block.spans) join(previous.spans, span);
            previous.text += "\n" + block.text;
            return;
        }
        blocks.push_back(std::move(block));
    }

    // Neighbouring stretches of one style are one.
    static void join(std::vector<MarkdownSpan>& into, const MarkdownSpan& span) {
        // An empty stretch of another style would otherwise keep two matching neighbours apart.
        if (span.text.empty()) return;
        if (!into.empty()) {
            MarkdownSpan& last = into.back();
            if (last.emphasized == span.emphasized && last.strong == span.strong && last.code == span.code &&
                last.strikethrough == span.strikethrough && last.link == span.link)
                return last.text.append(span.text), void();
        }
        into.push_back(span);
    }

    void addText(std::vector<MarkdownSpan>& into, std::string_view text) const {
        join(into, MarkdownSpan{std::string(text), emphasis > 0, strong > 0, code > 0, strike > 0,
                                links.empty() ? std::nullopt : links.back()});
    }

    void enterBlock(MD_BLOCKTYPE type, void* detail) {
        // In "- a" with a nested "- b", the inner list opens while "a" is still being gathered, so
        // "a" must be closed first to stay ahead of "b".
        if (type != MD_BLOCK_TH && type != MD_BLOCK_TD && type != MD_BLOCK_DOC) closeLeaf();
        switch (type) {
        case MD_BLOCK_QUOTE: ++quotes; break;
        case MD_BLOCK_UL: lists.emplace_back(std::nullopt); break;
        // Holds the number for the next numbered item, which takes it and steps it by one: a list
        // starting at 3 runs 3, 4, 5 whatever its later lines say.
        case MD_BLOCK_OL: lists.emplace_back(std::int64_t(static_cast<MD_BLOCK_OL_DETAIL*>(detail)->start)); break;
        case MD_BLOCK_LI: {
            const auto* item = static_cast<MD_BLOCK_LI_DETAIL*>(detail);
            if (item->is_task) pendingItem = MarkdownMarker::task(item->task_mark != ' ');
            else if (!lists.empty() && lists.back()) pendingItem = MarkdownMarker::numbered((*lists.back())++);
            else pendingItem = MarkdownMarker::bullet();
            break;
        }
        case MD_BLOCK_HR: blocks.push_back(MarkdownBlock::rule()); break;
        case MD_BLOCK_H: leaf = MarkdownBlock::heading(int(static_cast<MD_BLOCK_H_DETAIL*>(detail)->level), {}); break;
        case MD_BLOCK_CODE: {
            // Indented code, or a fence with nothing after it, gives an empty text, kept as no
            // language.
            const std::string language = attributeText(static_cast<MD_BLOCK_CODE_DETAIL*>(detail)->lang);
            leaf = MarkdownBlock::code(language.empty() ? std::nullopt : std::optional(language), {});
            break;
        }
        // HTML takes the paragraph's path, so its tags stay in the note as text.
        case MD_BLOCK_HTML:
        case MD_BLOCK_P: openLeaf(); break;
        case MD_BLOCK_TABLE: table = MarkdownBlock::table({}); break;
        case MD_BLOCK_TR:
            if (table) table->rows.emplace_back();
            break;
        case MD_BLOCK_TH:
        case MD_BLOCK_TD: cell.emplace(); break;
        default: break;
        }
    }

    void leaveBlock(MD_BLOCKTYPE type) {
        switch (type) {
        case MD_BLOCK_QUOTE: closeLeaf(), --quotes; break;
        case MD_BLOCK_UL:
        case MD_BLOCK_OL: closeLeaf(), lists.pop_back(); break;
        case MD_BLOCK_LI:
            // Tight items get no paragraph callbacks from md4c, so their text is closed here. The
            // list is still open, which the depth of an empty item relies on.
            closeLeaf();
            // An item with nothing in it still shows its marker.
            if (pendingItem) openLeaf(), closeLeaf();
            break;
        case MD_BLOCK_TH:
        case MD_BLOCK_TD:
            // Entering the row has already added an empty one, so the cell joins the last row.
            if (table && !table->rows.empty() && cell) table->rows.back().push_back(std::move(*cell));
            cell.reset();
            break;
        case MD_BLOCK_TABLE:
            if (table) blocks.push_back(std::move(*table));
            table.reset();
            break;
        default: closeLeaf(); break;
        }
    }

    void enterSpan(MD_SPANTYPE type, void* detail) {
        switch (type) {
        case MD_SPAN_EM: ++emphasis; break;
        case MD_SPAN_STRONG: ++strong; break;
        case MD_SPAN_CODE: ++code; break;
        case MD_SPAN_DEL: ++strike; break;
        case MD_SPAN_A: {
            std::string href = attributeText(static_cast<MD_SPAN_A_DETAIL*>(detail)->href);
            // An autolinked address of mail names no scheme.
            if (href.find('@') != std::string::npos && href.find(':') == std::string::npos) href = "mailto:" + href;
            links.emplace_back(std::move(href));
            break;
        }
        // Pictures end up here: the description still arrives as text and is kept, while the
        // address is dropped.
        default: break;
        }
    }

    void leaveSpan(MD_SPANTYPE type) {
        switch (type) {
        case MD_SPAN_EM: --emphasis; break;
        case MD_SPAN_STRONG: --strong; break;
        case MD_SPAN_CODE: --code; break;
        case MD_SPAN_DEL: --strike; break;
        case MD_SPAN_A:
            if (!links.empty()) links.pop_back();
            break;
        default: break;
        }
    }

    void text(MD_TEXTTYPE type, std::string_view text) {
        // Code is kept raw, without spans or styles.
        if (leaf && leaf->kind == MarkdownBlock::Kind::code) return leaf->text.append(text), void();
        // Text of a tight item comes with no paragraph around it, so the leaf is opened on demand.
        // After this `spans()` cannot be null.
        if (!cell && !leaf) openLeaf();
        std::vector<MarkdownSpan>& into = *spans();
        switch (type) {
        case MD_TEXT_NULLCHAR: addText(into, "\xEF\xBF\xBD"); break;
        case MD_TEXT_BR:
        case MD_TEXT_SOFTBR: addText(into, "\n"); break;
        case MD_TEXT_ENTITY: addText(into, resolved(text)); break;
        default: addText(into, text); break;
        }
    }
};

Reader& of(void* userdata) { return *static_cast<Reader*>(userdata); }

} // namespace

std::vector<MarkdownBlock> blocks(std::string_view text) {
    Reader reader;
    MD_PARSER parser{};
    parser.abi_version = 0;
    parser.flags = flags;
    // Returning 0 tells md4c to go on; any other value would stop the parse.
    parser.enter_block = [](MD_BLOCKTYPE type, void* detail, void* userdata) { return of(userdata).enterBlock(type, detail), 0; };
    parser.leave_block = [](MD_BLOCKTYPE type, void*, void* userdata) { return of(userdata).leaveBlock(type), 0; };
    parser.enter_span = [](MD_SPANTYPE type, void* detail, void* userdata) { return of(userdata).enterSpan(type, detail), 0; };
    parser.leave_span = [](MD_SPANTYPE type, void*, void* userdata) { return of(userdata).leaveSpan(type), 0; };
    parser.text = [](MD_TEXTTYPE type, const MD_CHAR* data, MD_SIZE size, void* userdata) {
        return of(userdata).text(type, std::string_view(data, size)), 0;
    };
    md_parse(text.data(), MD_SIZE(text.size()), &parser, &reader);
    // Leaving the document has already closed the leaf after a full parse; this keeps the text
    // gathered if the parse stopped early.
    reader.closeLeaf();
    // A member is not moved out on return by itself, so without the move the whole list would be
    // copied.
    return std::move(reader.blocks);
}

} // namespace orvane::MarkdownReader
