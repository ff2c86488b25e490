/*
 * Renders copied texts as note documents and checks the text, fonts, colours and block formats
 * that come out. Markdown and plain text are given to their own renderers directly, while a whole
 * copied item goes through render, which picks rich data, Markdown or plain text and can cut the
 * input first. Most tests flatten the document into fragments and look one up by its words; those
 * about tables and paragraphs walk the document itself. Expected numbers come from one shared
 * style of 14 points with a line height of 1.4, so changing that style changes them throughout.
 * Fonts and documents need the GUI application, so each test makes sure of it first.
 */
#include "Orvane/Layers/SystemFonts.h"
#include "Orvane/Notes/NoteRenderer.h"
#include "OrvaneCore/Clipboard/ClipText.h"
#include "OrvaneCore/Clipboard/RtfDocument.h"
#include "OrvaneSystem/Clipboard/RichText.h"
#include "OrvaneSystem/GuiApplication.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <QTextTable>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// The floating note's look.
NoteRenderer::Style noteStyle(bool dark = false, double size = 14) {
    // The ink, secondary, link and code colours all differ, so a run painted in the wrong one
    // fails. Tests that depend on the appearance or the size change just those two.
    return {size, QColor(20, 20, 20), QColor(120, 120, 120), QColor(10, 100, 210), QColor(0, 0, 0, 15), dark, 1.4};
}

// Holds copies of the text and formats, so a list of these stays valid after the document is gone.
// Several tests rely on that by flattening a temporary document.
struct Fragment {
    QString text;
    QTextCharFormat format;
    QTextBlockFormat block;
    double points() const { return SystemFonts::points(format.font()); }
};

// Goes through the blocks in order and lists each stretch of one format. An empty paragraph has no
// fragment and leaves no trace here, so a check on paragraphs has to walk the blocks instead.
std::vector<Fragment> fragments(const QTextDocument& document) {
    std::vector<Fragment> out;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            out.push_back({it.fragment().text(), it.fragment().charFormat(), block.blockFormat()});
    return out;
}

// The fragment that holds the text (fragments of one format are joined).
const Fragment& find(const std::vector<Fragment>& all, const QString& text) {
    // An exact match wins over an earlier fragment that merely contains the words. Looking up " "
    // therefore finds the empty code block, whose whole text is one space, and not the first
    // sentence with a space in it.
    for (const Fragment& f : all)
        if (f.text == text) return f;
    for (const Fragment& f : all)
        if (f.text.contains(text)) return f;
    // Static, so the reference returned after a failed search stays valid. The failure is recorded
    // and the test goes on with an empty fragment. A found reference points into the caller's list
    // and lasts no longer than that list.
    static const Fragment none;
    std::string known;
    for (const Fragment& f : all) known += "[" + f.text.toStdString() + "]";
    ADD_FAILURE() << "no fragment " << text.toStdString() << " among " << known;
    return none;
}

// With styled text given, its RTF travels beside the plain words; without it the item has no rich
// data, and render has to go by the words.
ClipText copied(std::string text, std::optional<StyledText> rich = std::nullopt) {
    std::optional<std::vector<std::uint8_t>> bytes;
    if (rich) bytes = RtfDocument::write(*rich);
    return ClipText::make(Uuid::random(), std::move(text), ClipTextKind::text, Date(0), std::nullopt, bytes, false);
}

TextStyle sized(double points) {
    TextStyle style;
    style.pointSize = points;
    return style;
}

} // namespace

TEST(NoteRenderer, MarkdownBlocksTakeTheirSizesIndentsAndSpacing) {
    orvane::test::ensureGuiApplication();
    // One of each kind of block in a single text, including a fence with nothing in it and a rule
    // at the end, so the spacing between different kinds is exercised as well.
    const auto document = NoteRenderer::renderMarkdown("# One\n## Two\n### Three\n#### Four\n\nText with `span` and **bold**.\n"
                                                       "- top\n    - deep\n> quoted\n```\nlet x = 1\n```\n```\n```\n---",
                                                       noteStyle());
    const auto all = fragments(*document);
    // List marks become a bullet and a thin space, the nested item's leading spaces turn into a
    // margin, the empty fence keeps a line holding one space, and the rule is drawn as twelve line
    // characters.
    EXPECT_EQ(document->toPlainText(), QString("One\nTwo\nThree\nFour\nText with span and bold.\n\u2022\u2009top\n"
                                               "\u2022\u2009deep\nquoted\nlet x = 1\n \n") + QString(12, QChar(0x2500)));
    // 14 × 1.3 = 18.2, which rounds to 18.
    EXPECT_EQ(find(all, "One").points(), 18);
    EXPECT_EQ(find(all, "One").format.font().weight(), QFont::Bold);
    EXPECT_EQ(find(all, "Two").points(), 17);   // 16.52 to the nearest point
    EXPECT_EQ(find(all, "Three").points(), 15);
    EXPECT_EQ(find(all, "Three").format.font().weight(), QFont::DemiBold);
    EXPECT_EQ(find(all, "Four").points(), 14);
    // A code span is 0.92 of the text size and is not rounded to a whole point as headings are: 14
    // × 0.92 = 12.88.
    EXPECT_NEAR(find(all, "span").points(), 12.88, 1e-9);
    EXPECT_EQ(find(all, "span").format.background().color(), noteStyle().codeBackground);
    EXPECT_TRUE(find(all, "bold").format.font().bold());

    const Fragment& text = find(all, "Text with ");
    EXPECT_EQ(text.block.lineHeightType(), QTextBlockFormat::LineDistanceHeight);
    // Extra distance between lines, not a full line height: (1.4 - 1.2) × 14 = 2.8.
    EXPECT_NEAR(text.block.lineHeight(), 2.8, 1e-9);
    const Fragment& code = find(all, "let x = 1");
    // Code blocks are 0.9 of the text size, cut down to a whole point, where a heading would go to
    // the nearest.
    EXPECT_EQ(code.points(), 12); // floor(12.6)
    EXPECT_NEAR(code.block.lineHeight(), 2.1, 1e-9);
    EXPECT_EQ(find(all, " ").format.background().color(), noteStyle().codeBackground); // an empty code block

    // Items: depth 0 starts at 0 and wraps at 18.2; depth 1 (a list in the item) at 16.8 and 35.
    const Fragment& top = find(all, "top");
    // The left margin is where wrapped lines start, and the negative text indent pulls the first
    // line back so the bullet hangs. Their sum is where the bullet stands: here 18.2 - 18.2 = 0.
    EXPECT_NEAR(top.block.leftMargin() + top.block.textIndent(), 0, 1e-9);
    EXPECT_NEAR(top.block.leftMargin(), 18.2, 1e-9);
    const Fragment& deep = find(all, "deep");
    EXPECT_NEAR(deep.block.leftMargin() + deep.block.textIndent(), 16.8, 1e-9);
    // One level further in adds 16.8 to both positions: 16.8 + 18.2 = 35.
    EXPECT_NEAR(deep.block.leftMargin(), 35, 1e-9);
    // 0.8 of the text size: 14 × 0.8 = 11.2.
    EXPECT_NEAR(find(all, "quoted").block.leftMargin(), 11.2, 1e-9);
    EXPECT_TRUE(find(all, "quoted").format.font().italic());
    EXPECT_EQ(find(all, "quoted").format.foreground().color(), noteStyle().secondary);

    // At size 15 a level-1 heading is 20 points (19.5 goes up).
    EXPECT_EQ(find(fragments(*NoteRenderer::renderMarkdown("# Big", noteStyle(false, 15))), "Big").points(), 20);
}

// A table is a grid of its cells, the header row in the heavier weight, and what follows it
// begins on its own line after the grid.
TEST(NoteRenderer, ATableIsAGridOfItsCells) {
    orvane::test::ensureGuiApplication();
    // The entity in the first line must come out as the letter itself, and the emphasis inside a
    // cell must still be read as emphasis.
    const auto document = NoteRenderer::renderMarkdown("Caf&eacute;\n\n| Name | Price |\n|---|--:|\n| Tea | *3* |\n\nafter", noteStyle());
    QTextTable* table = nullptr;
    // Qt keeps a table as a child frame of the root frame, so it is found there by its type.
    for (QTextFrame* frame : document->rootFrame()->childFrames())
        if (auto* found = qobject_cast<QTextTable*>(frame)) table = found;
    ASSERT_NE(table, nullptr) << document->toPlainText().toStdString();
    // Two rows, the header and one of data: the line of dashes describes the columns and is no row
    // itself.
    EXPECT_EQ(table->rows(), 2);
    EXPECT_EQ(table->columns(), 2);
    // Selects from the first to the last position of the cell, which gives its text without the
    // neighbouring cells.
    const auto cellText = [&](int row, int column) {
        QTextCursor cursor = table->cellAt(row, column).firstCursorPosition();
        cursor.setPosition(table->cellAt(row, column).lastCursorPosition().position(), QTextCursor::KeepAnchor);
        return cursor.selectedText();
    };
    EXPECT_EQ(cellText(0, 0), "Name");
    EXPECT_EQ(cellText(1, 1), "3");
    EXPECT_EQ(table->cellAt(0, 1).firstCursorPosition().block().begin().fragment().charFormat().font().weight(),
              QFont::DemiBold);
    EXPECT_TRUE(table->cellAt(1, 1).firstCursorPosition().block().begin().fragment().charFormat().font().italic());
    const QString plain = document->toPlainText();
    EXPECT_TRUE(plain.startsWith(QString::fromUtf8("Caf\u00e9\n"))) << plain.toStdString();
    // The line feed in front shows that the last paragraph did not run on from the final cell.
    EXPECT_TRUE(plain.endsWith("\nafter")) << plain.toStdString();
    EXPECT_FALSE(plain.contains("|"));
}

TEST(NoteRenderer, TasksNumbersAndLinks) {
    orvane::test::ensureGuiApplication();
    const auto all = fragments(*NoteRenderer::renderMarkdown("- [x] done *well*\n- [ ] open\n3. third\n\nSee [site](https://a.b)",
                                                             noteStyle()));
    // The mark of a finished task carries a variation selector that asks for the text form of the
    // character instead of an emoji, so it can take the secondary colour. It is muted like its
    // text but not struck through.
    const Fragment& doneMarker = find(all, QString::fromUtf8("\u2611\uFE0E\u2009"));
    EXPECT_EQ(doneMarker.format.foreground().color(), noteStyle().secondary);
    EXPECT_FALSE(doneMarker.format.fontStrikeOut());
    EXPECT_TRUE(find(all, "done ").format.fontStrikeOut());
    EXPECT_EQ(find(all, "done ").format.foreground().color(), noteStyle().secondary);
    // Emphasis inside a finished task keeps its italics and gains the strike, so the two formats
    // have to be merged and not replaced.
    EXPECT_TRUE(find(all, "well").format.fontStrikeOut());
    EXPECT_TRUE(find(all, "well").format.font().italic());
    EXPECT_FALSE(find(all, "open").format.fontStrikeOut());
    // The result is dropped on purpose: find reports a failure by itself when the text is missing.
    // The next line works the same way and also shows that a list keeps the number it was written
    // with, here 3.
    find(all, QString::fromUtf8("\u2610\u2009"));
    find(all, QString::fromUtf8("3.\u2009"));
    const Fragment& link = find(all, "site");
    EXPECT_EQ(link.format.anchorHref(), "https://a.b");
    EXPECT_EQ(link.format.foreground().color(), noteStyle().link);
}

TEST(NoteRenderer, PlainTextTitlesAndBlankLines) {
    orvane::test::ensureGuiApplication();
    // A first line followed by more text is taken as the title, and the blank lines between it and
    // the body go away altogether.
    const auto titled = NoteRenderer::renderPlain("Title\n\n\n\nBody", noteStyle());
    EXPECT_EQ(titled->toPlainText(), "Title\nBody");
    // The first fragment is the title and the last one the body, so this pair shows that the
    // weight stops at the title.
    EXPECT_EQ(fragments(*titled).front().format.font().weight(), QFont::DemiBold);
    EXPECT_EQ(fragments(*titled).back().format.font().weight(), QFont::Normal);

    EXPECT_EQ(NoteRenderer::renderPlain("a long first line that is only a body because it is alone", noteStyle())
                  ->toPlainText(),
              "a long first line that is only a body because it is alone");
    // One long line without a break has nothing after it, so it remains a body in the normal
    // weight and in one piece.
    const std::string line(200, 'x');
    const auto untitled = fragments(*NoteRenderer::renderPlain(line, noteStyle()));
    ASSERT_EQ(untitled.size(), 1u);
    EXPECT_EQ(untitled.front().format.font().weight(), QFont::Normal);

    // In the body, blank lines made of spaces and tabs shrink to one; a single blank line stays.
    EXPECT_EQ(NoteRenderer::renderPlain("Title\na\n \n\t\nb", noteStyle())->toPlainText(), "Title\na\n\nb");
    EXPECT_EQ(NoteRenderer::renderPlain("Title\na\n\nb", noteStyle())->toPlainText(), "Title\na\n\nb");
}

TEST(NoteRenderer, RichTextKeepsItsProportionsAndColoursByAppearance) {
    orvane::test::ensureGuiApplication();
    // Each run has a size or colour of its own. The 12-point runs hold most of the characters, so
    // 12 counts as the body size and becomes the note's 14 points; other runs are scaled by their
    // ratio to it, held between 0.8 and 1.5.
    StyledText rich;
    TextStyle red = sized(12);
    red.foreground = InkCleaner::Color{0.8, 0, 0, 1};
    TextStyle marked = sized(12);
    marked.background = InkCleaner::Color{1, 1, 0, 1};
    TextStyle link = sized(12);
    link.link = "https://orvane.app";
    rich.append("Heading\n", sized(24));
    rich.append("plain body text that is longest ", sized(12));
    rich.append("red ", red);
    rich.append("marked ", marked);
    rich.append("link", link);
    rich.append(" tiny", sized(8));
    // The plain flavour is taken from the styled text, so both say the same words.
    const ClipText item = copied(rich.plainText(), rich);

    const auto light = fragments(*NoteRenderer::render(item, noteStyle(), std::nullopt));
    EXPECT_EQ(find(light, "Heading").points(), 21); // 24 / 12 = 2, held at 1.5
    EXPECT_EQ(find(light, "plain body text that is longest ").points(), 14);
    EXPECT_NEAR(find(light, " tiny").points(), 11.2, 1e-9); // 0.67 raised to 0.8
    // A run without a colour of its own takes the note's ink, while the red one below keeps what
    // it was copied with.
    EXPECT_EQ(find(light, "plain body text that is longest ").format.foreground().color(), noteStyle().ink);
    EXPECT_EQ(find(light, "red ").format.foreground().color(), QColor::fromRgbF(0.8f, 0, 0));
    EXPECT_EQ(find(light, "marked ").format.background().color(), QColor::fromRgbF(1, 1, 0));
    EXPECT_EQ(find(light, "link").format.foreground().color(), noteStyle().link);
    EXPECT_EQ(find(light, "link").format.anchorHref(), "https://orvane.app");

    // Dark: every colour is the ink and the highlight goes, so the body reads as one stretch.
    const auto dark = fragments(*NoteRenderer::render(item, noteStyle(true), std::nullopt));
    EXPECT_EQ(find(dark, "longest red marked ").format.foreground().color(), noteStyle().ink);
    EXPECT_EQ(find(dark, "longest red marked ").format.background().style(), Qt::NoBrush);
    // Links are the exception in the dark look: they keep the note's link colour.
    EXPECT_EQ(find(dark, "link").format.foreground().color(), noteStyle().link);

    // No size anywhere: tallied as 12 points, each run at size × size / 12.
    StyledText unsized;
    unsized.append("no size", TextStyle{});
    const ClipText bare = copied("no size", unsized);
    // A run without a size counts as the note's own 14 points against a body of 12. The ratio 14 /
    // 12, about 1.17, lies within the limits, so the result is 14 × 1.17, about 16.33. At a note
    // size of 12 the ratio is 1 and the size stays 12.
    EXPECT_NEAR(fragments(*NoteRenderer::render(bare, noteStyle(), std::nullopt)).front().points(), 14 * 14 / 12.0, 1e-9);
    EXPECT_EQ(fragments(*NoteRenderer::render(bare, noteStyle(false, 12), std::nullopt)).front().points(), 12);

    // A rich flavour cut to its first code units.
    EXPECT_EQ(NoteRenderer::render(item, noteStyle(), 4)->toPlainText(), "Head");
}

TEST(NoteRenderer, ChoosesItsPathAndCutsBeforeReading) {
    orvane::test::ensureGuiApplication();
    // Unreadable rich data is ignored.
    ClipText broken = copied("# Heading\n- item");
    // Bytes that do not parse as RTF must not empty the note: render falls back to the words,
    // which are then recognised as Markdown.
    broken.rich = std::vector<std::uint8_t>{'n', 'o', 't', ' ', 'r', 't', 'f'};
    EXPECT_EQ(NoteRenderer::render(broken, noteStyle(), std::nullopt)->toPlainText(), QString::fromUtf8("Heading\n\u2022\u2009item"));

    // Cut at 1,200 characters: a code fence open at the cut runs to the end of what was read.
    std::string long_ = "# Notes\n- one\n- two\n```\n";
    while (long_.size() < 5000) long_ += "code line\n";
    const auto cut = NoteRenderer::render(copied(long_), noteStyle(), 1200);
    const QString text = cut->toPlainText();
    EXPECT_TRUE(text.startsWith(QString::fromUtf8("Notes\n\u2022\u2009one\n\u2022\u2009two\ncode line")));
    // Shorter than the cut, because the heading, list and fence marks were part of the 1,200
    // characters read and are not shown.
    EXPECT_LT(text.size(), 1200);
    // The last fragment has the code size, floor(14 × 0.9) = 12, so the fence was still in force
    // at the cut.
    EXPECT_EQ(fragments(*cut).back().points(), 12);
}

TEST(NoteRenderer, RichTextKeepsItsParagraphsAlignmentIndentsAndSpacing) {
    orvane::test::ensureGuiApplication();
    // As a word processor copies it: one paragraph of each kind, twips throughout.
    const std::string rtf = "{\\rtf1\\ansi\\ansicpg1252\\cocoartf2761\n"
                            "{\\fonttbl\\f0\\fswiss\\fcharset0 Helvetica;}\n{\\colortbl;\\red255\\green255\\blue255;}\n"
                            "\\pard\\tx560\\pardirnatural\\qc\\partightenfactor0\n\\f0\\b\\fs24 \\cf0 Centred title\\par\n"
                            "\\pard\\li720\\fi-360\\sb240\\sa120\\partightenfactor0\n\\b0 A hanging paragraph with room around it\\par\n"
                            "\\pard\\qr\\ri360 Right\\par\n"
                            "\\pard\\qj Justified\\par\n"
                            "\\pard Plain}";
    const std::vector<std::uint8_t> bytes(rtf.begin(), rtf.end());
    // Read as the clipboard watcher keeps it: its own RTF, written again.
    const auto kept = RichText::richRTFFromRTF(bytes);
    // The RTF has now been read and written once, so the paragraph settings checked below must
    // survive that trip as well as the rendering.
    ASSERT_TRUE(kept);
    const ClipText item = ClipText::make(Uuid::random(), "Centred title", ClipTextKind::text, Date(0), std::nullopt, *kept, false);
    const auto document = NoteRenderer::render(item, noteStyle(), std::nullopt);
    std::vector<QTextBlockFormat> blocks;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) blocks.push_back(block.blockFormat());
    // Five paragraphs went in. Stopping here on any other number also keeps the indexes below
    // within the list.
    ASSERT_EQ(blocks.size(), 5u) << document->toPlainText().toStdString();

    EXPECT_EQ(blocks[0].alignment(), Qt::AlignHCenter);
    // RTF measures in twips, twenty to a point: a left indent of 720 is 36 points, a first line of
    // -360 is -18, and the space of 240 before and 120 after is 12 and 6.
    EXPECT_EQ(blocks[1].leftMargin(), 36);
    EXPECT_EQ(blocks[1].textIndent(), -18);
    EXPECT_EQ(blocks[1].topMargin(), 12);
    EXPECT_EQ(blocks[1].bottomMargin(), 6);
    EXPECT_EQ(blocks[2].alignment(), Qt::AlignRight);
    EXPECT_EQ(blocks[2].rightMargin(), 18);
    EXPECT_EQ(blocks[3].alignment(), Qt::AlignJustify);
    // The last paragraph has none of its own; every one keeps the note's line spacing.
    EXPECT_EQ(blocks[4].alignment(), Qt::AlignLeading);
    EXPECT_EQ(blocks[4].leftMargin(), 0);
    for (const QTextBlockFormat& block : blocks) EXPECT_NEAR(block.lineHeight(), (1.4 - 1.2) * 14, 1e-9);

    // Drawn 300 points wide: the title's ink stands in the middle, "Right" ends 18 points short
    // of the right edge, and the hanging paragraph starts 18 points in.
    document->setTextWidth(300);
    // The height is asked for after the width is set, because wrapping decides it, and is rounded
    // up so the last line fits on the page.
    QImage page(300, int(std::ceil(document->size().height())), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, and the search below takes dark ones for ink, so the
    // page has to be white first.
    page.fill(Qt::white);
    QPainter painter(&page);
    document->drawContents(&painter);
    painter.end();
    // Finds the leftmost and rightmost dark pixels within a block's rows, across the full width of
    // the page. This measures what was drawn, not what the block format claims.
    const auto inkIn = [&](int block) {
        const QRectF box = document->documentLayout()->blockBoundingRect(document->findBlockByNumber(block));
        int left = page.width(), right = -1;
        for (int y = int(box.top()); y < int(box.bottom()) && y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (page.pixelColor(x, y).lightness() < 128) left = std::min(left, x), right = std::max(right, x);
        return std::pair(left, right);
    };
    const auto [titleLeft, titleRight] = inkIn(0);
    // The tolerance allows for the blank edge of a glyph and for softened pixels, as ink rarely
    // starts exactly at a margin.
    EXPECT_NEAR((titleLeft + titleRight) / 2.0, 150, 4);
    EXPECT_NEAR(inkIn(2).second, 300 - 18, 4);
    // The first line starts at 36 - 18 = 18, left of the wrapped lines at 36, so it supplies the
    // leftmost ink.
    EXPECT_NEAR(inkIn(1).first, 18, 3);
}
