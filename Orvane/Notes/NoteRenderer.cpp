/*
 * Turns a copied text into a QTextDocument that the caller owns, set in the sizes and colours of a
 * Style. render chooses the route: readable RTF goes to restyleCut, text that looks like Markdown
 * to renderMarkdown, the rest to renderPlain. Every route starts from newDocument and writes front
 * to back with a single main cursor, giving a paragraph its format before its text. For Markdown,
 * beginBlock opens the paragraph and appendBlock fills it, with headings, items, quotes and table
 * cells sharing renderSpans for their inline styles.
 */
#include "Orvane/Notes/NoteRenderer.h"

#include "Orvane/Layers/SystemFonts.h"
#include "OrvaneCore/Clipboard/ClipText.h"
#include "OrvaneCore/Clipboard/StyledText.h"
#include "OrvaneCore/Notes/Markdown.h"
#include "OrvaneCore/Notes/MarkdownInline.h"
#include "OrvaneCore/Support/UnicodeText.h"
#include "OrvaneSystem/Clipboard/RichText.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <algorithm>
#include <cmath>
#include <map>

namespace orvane::NoteRenderer {

namespace {

// Passes the length along because a string_view need not end in a null character.
QString qText(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// Declared here because the block functions need it before its body, which stands in the second
// unnamed namespace; within one source file both are the same namespace.
void renderSpans(QTextCursor& cursor, const std::vector<MarkdownSpan>& spans, const QFont& font, const QColor& colour,
                 const Style& style);

std::unique_ptr<QTextDocument> newDocument(const Style& style) {
    auto document = std::make_unique<QTextDocument>();
    document->setDocumentMargin(0);
    document->setDefaultFont(SystemFonts::regular(style.size));
    QTextOption option = document->defaultTextOption();
    // A word is broken only when it does not fit on a line by itself, so a long address wraps
    // instead of running out of the note.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document->setDefaultTextOption(option);
    return document;
}

QTextBlockFormat paragraphWithSpacing(double spacing) {
    QTextBlockFormat format;
    // LineDistanceHeight adds this much between lines on top of their natural height. A negative
    // distance becomes zero, so lines are never pulled into each other.
    format.setLineHeight(std::max(0.0, spacing), QTextBlockFormat::LineDistanceHeight);
    return format;
}

// Word wrapping with (lineHeight − 1.2) × size between lines.
QTextBlockFormat standardParagraph(const Style& style) {
    // A line height of 1.5 at size 14 adds 4.2 between lines; 1.2 or less adds nothing.
    return paragraphWithSpacing((style.lineHeight - 1.2) * style.size);
}

QTextCharFormat characters(const QFont& font, const QColor& colour) {
    QTextCharFormat format;
    format.setFont(font);
    format.setForeground(colour);
    return format;
}

// Adds weight and slant but does not take them away: a plain span in a heading stays bold, and one
// in a quote stays italic.
QFont convertedFont(QFont font, bool bold, bool italic) {
    if (bold) font.setWeight(QFont::Bold);
    if (italic) font.setItalic(true);
    return font;
}

double roundedHalfAway(double value) { return std::round(value); }

// The block begins the document or follows a line feed in the body font and ink.
void beginBlock(QTextCursor& cursor, bool first, const QTextBlockFormat& format, const Style& style) {
    // A new document already holds one empty paragraph. Inserting another here would leave a blank
    // line at the top, so the existing one is only formatted. Later blocks get fresh character
    // settings, which keep a heading's or code block's look from carrying over.
    if (first) cursor.setBlockFormat(format);
    else cursor.insertBlock(format, characters(SystemFonts::regular(style.size), style.ink));
}

void appendHeading(QTextCursor& cursor, const MarkdownBlock& block, const Style& style) {
    static constexpr double scales[] = {1.3, 1.18, 1.08};
    // At size 14 the first three levels come to 18.2, 16.52 and 15.12, rounded to 18, 17 and 15.
    // Deeper levels keep the body size and stand out by weight alone.
    const double scale = block.level >= 1 && block.level <= 3 ? scales[block.level - 1] : 1.0;
    const QFont font = SystemFonts::regular(roundedHalfAway(style.size * scale),
                                            block.level <= 2 ? QFont::Bold : QFont::DemiBold);
    renderSpans(cursor, block.spans, font, style.ink, style);
}

QString markerText(const MarkdownMarker& marker) {
    switch (marker.kind) {
    case MarkdownMarker::Kind::number: return QString::number(marker.number) + ".";
    // U+FE0E asks for the text form of the ticked box, which otherwise may be drawn as a colour
    // emoji and ignore the ink.
    case MarkdownMarker::Kind::task: return marker.done ? QStringLiteral(u"\u2611\uFE0E") : QStringLiteral(u"\u2610");
    case MarkdownMarker::Kind::bullet: break;
    }
    return QStringLiteral(u"\u2022");
}

void appendItem(QTextCursor& cursor, const MarkdownBlock& block, const Style& style) {
    const QFont body = SystemFonts::regular(style.size);
    // U+2009 is a thin space, which parts the marker from the text.
    cursor.insertText(markerText(block.marker) + QChar(0x2009), characters(body, style.secondary));
    const bool done = block.marker.kind == MarkdownMarker::Kind::task && block.marker.done;
    // Taken after the marker is written, so that the strike of a finished task covers its text and
    // not its box.
    const int start = cursor.position();
    renderSpans(cursor, block.spans, body, done ? style.secondary : style.ink, style);
    if (!done) return;
    QTextCursor struck(cursor.document());
    struck.setPosition(start);
    struck.setPosition(cursor.position(), QTextCursor::KeepAnchor);
    QTextCharFormat strike;
    strike.setFontStrikeOut(true);
    // Merging changes only the strike-out property; the fonts, links and code backgrounds set by
    // renderSpans remain.
    struck.mergeCharFormat(strike);
}

QTextBlockFormat itemParagraph(const MarkdownBlock& block, const Style& style) {
    // Wrapped lines start under the text, not under the marker.
    const double firstLine = block.depth * style.size * 1.2;
    QTextBlockFormat format = standardParagraph(style);
    // At size 10 and depth 1, firstLine is 12 and the margin 25, so the indent is -13: the marker
    // starts at 12 and wrapped lines at 25.
    format.setLeftMargin(style.size * 1.3 + firstLine);
    format.setTextIndent(firstLine - format.leftMargin());
    return format;
}

QTextBlockFormat quoteParagraph(const Style& style) {
    QTextBlockFormat format = standardParagraph(style);
    format.setLeftMargin(0.8 * style.size);
    return format;
}

QTextBlockFormat blockParagraph(const MarkdownBlock& block, const Style& style) {
    switch (block.kind) {
    case MarkdownBlock::Kind::item: return itemParagraph(block, style);
    case MarkdownBlock::Kind::quote: return quoteParagraph(style);
    // Code lines sit closer than prose: at size 14 they are 2.1 apart, whatever the style's line
    // height.
    case MarkdownBlock::Kind::code: return paragraphWithSpacing(0.15 * style.size);
    case MarkdownBlock::Kind::rule:
    case MarkdownBlock::Kind::table: return QTextBlockFormat();
    case MarkdownBlock::Kind::heading:
    case MarkdownBlock::Kind::paragraph: break;
    }
    return standardParagraph(style);
}

// A grid of thin rules, the header row in bold; the cursor ends in the paragraph after it.
void appendTable(QTextCursor& cursor, const MarkdownBlock& block, const Style& style) {
    // The first row fixes the width. Cells missing from a shorter row stay empty, and those beyond
    // the width are left out.
    const int columns = block.rows.empty() ? 0 : int(block.rows.front().size());
    // The paragraph opened by beginBlock stays empty here, and the next block takes it over just
    // as it would after a real table.
    if (columns == 0) return;
    QTextTableFormat format;
    format.setBorder(0.5);
    format.setBorderBrush(style.secondary);
    format.setBorderCollapse(true);
    format.setCellPadding(0.25 * style.size);
    format.setHeaderRowCount(1);
    QTextTable* table = cursor.insertTable(int(block.rows.size()), columns, format);
    const QFont body = SystemFonts::regular(style.size), header = SystemFonts::regular(style.size, QFont::DemiBold);
    for (int row = 0; row < int(block.rows.size()); ++row)
        for (int column = 0; column < columns && column < int(block.rows[std::size_t(row)].size()); ++column) {
            // Each cell is written through a cursor of its own, so the caller's cursor does not
            // move until the grid is complete.
            QTextCursor inCell = table->cellAt(row, column).firstCursorPosition();
            renderSpans(inCell, block.rows[std::size_t(row)][std::size_t(column)], row == 0 ? header : body, style.ink, style);
        }
    // Qt keeps a paragraph after every table, so one block onward from the table's last position
    // is outside the grid. The cursor is the caller's own, which therefore continues from there.
    cursor = table->lastCursorPosition();
    cursor.movePosition(QTextCursor::NextBlock);
}

void appendBlock(QTextCursor& cursor, const MarkdownBlock& block, const Style& style) {
    switch (block.kind) {
    case MarkdownBlock::Kind::heading: appendHeading(cursor, block, style); return;
    case MarkdownBlock::Kind::paragraph:
        renderSpans(cursor, block.spans, SystemFonts::regular(style.size), style.ink, style);
        return;
    case MarkdownBlock::Kind::item: appendItem(cursor, block, style); return;
    case MarkdownBlock::Kind::quote: {
        QFont italic = SystemFonts::regular(style.size);
        italic.setItalic(true);
        renderSpans(cursor, block.spans, italic, style.secondary, style);
        return;
    }
    case MarkdownBlock::Kind::table: appendTable(cursor, block, style); return;
    case MarkdownBlock::Kind::code: {
        // The size is rounded down: 14 gives 12.6 and so 12.
        QTextCharFormat format = characters(SystemFonts::monospaced(std::floor(0.9 * style.size)), style.ink);
        format.setBackground(style.codeBackground);
        // Line feeds in the code become paragraphs that keep the block format set before. An empty
        // code block gets one space, since without a character there would be no background to
        // see.
        cursor.insertText(block.text.empty() ? QStringLiteral(" ") : qText(block.text), format);
        return;
    }
    case MarkdownBlock::Kind::rule:
        // The rule is text, twelve box-drawing dashes, so its length does not depend on the width
        // of the note.
        cursor.insertText(QString(12, QChar(0x2500)), characters(SystemFonts::regular(style.size), style.secondary));
        return;
    }
}

QColor colourOf(const InkCleaner::Color& c) {
    return QColor::fromRgbF(float(c.red), float(c.green), float(c.blue), float(c.alpha));
}

// The point size most of the text is set in; a run without a size counts as 12 points.
double bodySize(const std::vector<std::pair<QString, const TextStyle*>>& runs) {
    // Counts characters for each size, so 40 characters at 12 points outweigh 10 at 18. The map is
    // ordered by size and max_element keeps the first maximum, so the smaller size wins a tie.
    std::map<double, qsizetype> tally;
    for (const auto& [text, style] : runs) tally[style->pointSize.value_or(12)] += text.size();
    // Keeps the divisor in restyledRun above zero when there are no runs.
    if (tally.empty()) return 12;
    return std::max_element(tally.begin(), tally.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
}

QTextCharFormat restyledRun(const TextStyle& run, double body, const Style& style) {
    // Sizes keep their proportions to the body within 0.8 to 1.5 times the note's size.
    const double own = run.pointSize.value_or(style.size);
    // With a body of 12 and a note size of 14, a run of 12 becomes 14, one of 24 is held at 1.5
    // and becomes 21, and one of 8 is held at 0.8 and becomes 11.2.
    const double ratio = std::clamp(own / body, 0.8, 1.5);
    QFont font = SystemFonts::regular(ratio * style.size, run.bold ? QFont::Bold : QFont::Normal);
    if (run.fontFamily) font.setFamilies({QString::fromStdString(*run.fontFamily)});
    font.setItalic(run.italic);
    QTextCharFormat format;
    format.setFont(font);
    format.setFontUnderline(run.underline != 0);
    format.setFontStrikeOut(run.strikethrough != 0);
    // A dark note drops the copied text and background colours, as they may be unreadable there;
    // black text would vanish, for instance.
    format.setForeground(!style.isDark && run.foreground ? colourOf(*run.foreground) : style.ink);
    if (!style.isDark && run.background) format.setBackground(colourOf(*run.background));
    if (run.link) {
        format.setAnchor(true);
        format.setAnchorHref(QString::fromStdString(*run.link));
        // Set after the run's own colour, so a link has the note's link colour in both looks.
        format.setForeground(style.link);
    }
    return format;
}

Qt::Alignment alignmentOf(ParagraphStyle::Alignment alignment) {
    switch (alignment) {
    case ParagraphStyle::Alignment::left: return Qt::AlignLeft;
    case ParagraphStyle::Alignment::center: return Qt::AlignHCenter;
    case ParagraphStyle::Alignment::right: return Qt::AlignRight;
    case ParagraphStyle::Alignment::justified: return Qt::AlignJustify;
    case ParagraphStyle::Alignment::natural: break;
    }
    // Qt gives AlignLeading the same value as AlignLeft, so natural and left paragraphs come out
    // alike here.
    return Qt::AlignLeading;
}

// The copy's own paragraph, wrapping at words, with the note's line spacing: its alignment,
// indents and spacing as the source set them.
QTextBlockFormat restyledParagraph(const ParagraphStyle& paragraph, const Style& style) {
    QTextBlockFormat format = standardParagraph(style);
    format.setAlignment(alignmentOf(paragraph.alignment));
    // Negative margins would push text past the edge, as the document has no margin of its own, so
    // they become zero. The first-line indent above keeps its sign, because hanging indents need
    // it.
    format.setLeftMargin(std::max(0.0, paragraph.leftIndent));
    format.setTextIndent(paragraph.firstLineIndent);
    format.setRightMargin(std::max(0.0, paragraph.rightIndent));
    format.setTopMargin(std::max(0.0, paragraph.spaceBefore));
    format.setBottomMargin(std::max(0.0, paragraph.spaceAfter));
    return format;
}

std::unique_ptr<QTextDocument> restyleCut(const StyledText& text, const Style& style, std::optional<std::size_t> limit) {
    // The style pointers refer into the text passed in, which must stay alive and unchanged until
    // the runs are written below.
    std::vector<std::pair<QString, const TextStyle*>> runs;
    // The number of characters still allowed, where -1 means no limit. The cap keeps a huge limit
    // from turning negative in the conversion and being taken for none.
    qsizetype room = limit ? qsizetype(std::min<std::size_t>(*limit, std::size_t(INT32_MAX))) : -1;
    for (const StyledRun& run : text.runs) {
        // With a limit of 10 and runs of 6 and 8, the first leaves 4, the second is cut to 4, and
        // the loop stops here on the next run. A limit of 0 gives an empty document.
        if (room == 0) break;
        QString chunk = QString::fromStdString(run.text);
        if (room > 0) {
            chunk.truncate(room);
            room -= chunk.size();
        }
        runs.emplace_back(std::move(chunk), &run.style);
    }
    // Measured after the cut, so the proportions follow the text that is shown rather than the
    // whole copy.
    const double body = bodySize(runs);
    auto document = newDocument(style);
    QTextCursor cursor(document.get());
    cursor.setBlockFormat(standardParagraph(style));
    for (const auto& [chunk, runStyle] : runs) {
        const QTextCharFormat format = restyledRun(*runStyle, body, style);
        const QStringList pieces = chunk.split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            // Each new paragraph starts plain; the text in it brings its own settings.
            if (i > 0) cursor.insertBlock(standardParagraph(style), format);
            // The empty piece after a closing line feed is passed over, leaving the new paragraph
            // to the next run. When several runs share a paragraph, the last one with settings
            // decides its layout.
            if (runStyle->paragraph && (i == 0 || !pieces[i].isEmpty()))
                cursor.setBlockFormat(restyledParagraph(*runStyle->paragraph, style));
            cursor.insertText(pieces[i], format);
        }
    }
    return document;
}

} // namespace

std::unique_ptr<QTextDocument> render(const ClipText& item, const Style& style, std::optional<std::size_t> limit) {
    // RTF that cannot be read is no error: control falls through to the plain text below.
    if (item.rich)
        if (auto rich = RichText::fromRTF(*item.rich)) return restyleCut(*rich, style, limit);
    // The cut comes before the Markdown test, so only the part that will be shown decides the
    // route.
    const std::string text = limit ? prefixCharacters(item.text, *limit) : item.text;
    if (Markdown::looksLikeMarkdown(text)) return renderMarkdown(text, style);
    return renderPlain(text, style);
}

std::unique_ptr<QTextDocument> restyle(const StyledText& text, const Style& style) {
    return restyleCut(text, style, std::nullopt);
}

std::unique_ptr<QTextDocument> renderMarkdown(std::string_view text, const Style& style) {
    auto document = newDocument(style);
    QTextCursor cursor(document.get());
    bool first = true;
    // Blocks follow one another on their own lines; the source's blank lines are not kept.
    for (const MarkdownBlock& block : Markdown::parse(text)) {
        // The paragraph format must be in place before appendBlock writes, as line feeds inside
        // the block copy it to the paragraphs they open.
        beginBlock(cursor, first, blockParagraph(block, style), style);
        appendBlock(cursor, block, style);
        // A table leaves an empty paragraph after it, where the next block begins.
        first = block.kind == MarkdownBlock::Kind::table;
    }
    return document;
}

std::unique_ptr<QTextDocument> renderPlain(std::string_view text, const Style& style) {
    auto document = newDocument(style);
    QTextCursor cursor(document.get());
    cursor.setBlockFormat(standardParagraph(style));
    const auto [title, body] = Markdown::titleAndBody(text);
    // A title gets a paragraph of its own; without one, the body starts in the document's first
    // paragraph.
    if (title) {
        const QTextCharFormat titleFormat = characters(SystemFonts::regular(style.size, QFont::DemiBold), style.ink);
        cursor.insertText(qText(*title), titleFormat);
        cursor.insertBlock(standardParagraph(style), titleFormat);
    }
    // Each line feed in the body opens another paragraph with the standard spacing, and the
    // explicit format ends the title's heavier weight.
    cursor.insertText(qText(Markdown::collapsingBlankLines(body)), characters(SystemFonts::regular(style.size), style.ink));
    return document;
}

void renderInline(QTextCursor& cursor, std::string_view text, const QFont& font, const QColor& colour,
                  const Style& style) {
    // Text the parser gives no spans for is written literally in the given font, so nothing is
    // lost.
    const auto spans = MarkdownInline::parse(text);
    if (!spans) {
        cursor.insertText(qText(text), characters(font, colour));
        return;
    }
    renderSpans(cursor, *spans, font, colour, style);
}

namespace {

void renderSpans(QTextCursor& cursor, const std::vector<MarkdownSpan>& spans, const QFont& font, const QColor& colour,
                 const Style& style) {
    const QTextCharFormat base = characters(font, colour);
    for (const MarkdownSpan& span : spans) {
        // Every span starts again from the base, so a link's colour or a code background does not
        // leak into the next one.
        QTextCharFormat format = base;
        QFont spanFont = font;
        if (span.code) {
            // Based on the surrounding font rather than on the note's size, so code inside a
            // heading grows with the heading.
            spanFont = SystemFonts::monospaced(0.92 * SystemFonts::points(font));
            format.setBackground(style.codeBackground);
        }
        // Applied after the font has been chosen, so strong or emphasized code stays monospaced
        // and still gains its weight or slant.
        format.setFont(convertedFont(spanFont, span.strong, span.emphasized));
        if (span.strikethrough) format.setFontStrikeOut(true);
        if (span.link) {
            format.setAnchor(true);
            format.setAnchorHref(QString::fromStdString(*span.link));
            // Replaces the colour passed in, so links stand out in quotes and finished tasks too.
            format.setForeground(style.link);
        }
        cursor.insertText(qText(span.text), format);
    }
}

} // namespace

} // namespace orvane::NoteRenderer
