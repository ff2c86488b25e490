/*
 * Turns copied HTML or RTF into RTF worth keeping, with StyledText as the common form between
 * reading and writing. HTML is size-checked, validated, sanitized, flattened and laid out by a Qt
 * document, whose blocks and fragments then become styled runs; RTF is parsed straight into runs.
 * Both paths end in the same step, which normalizes the runs and gives nothing when no text or no
 * real styling is left, so an empty result can mean plain text as well as unreadable input.
 */
#include "OrvaneSystem/Clipboard/RichText.h"

#include "OrvaneCore/Clipboard/InkCleaner.h"
#include "OrvaneCore/Clipboard/RtfDocument.h"
#include "OrvaneCore/Support/UnicodeText.h"

#include <QColor>
#include <QFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>
#include <QVariant>

#include <set>

namespace orvane::RichText {
namespace {

// A document that answers every resource request (pictures, style sheets) with nothing.
class OfflineDocument final : public QTextDocument {
protected:
    // Replaces Qt's own lookup, which can read local files, so a reference that is still in the
    // markup loads nothing.
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

// A format that sets no colour has a NoBrush brush; it stays unset here instead of turning into
// black.
std::optional<InkCleaner::Color> colorOf(const QBrush& brush) {
    if (brush.style() == Qt::NoBrush) return std::nullopt;
    const QColor c = brush.color().toRgb();
    if (!c.isValid()) return std::nullopt;
    return InkCleaner::Color{c.redF(), c.greenF(), c.blueF(), c.alphaF()};
}

TextStyle styleOf(const QTextCharFormat& f) {
    TextStyle style;
    const QStringList families = f.fontFamilies().toStringList();
    if (!families.isEmpty() && !families.front().isEmpty()) style.fontFamily = families.front().toStdString();
    if (f.fontPointSize() > 0) style.pointSize = f.fontPointSize();
    // Semi-bold and heavier count as bold; a medium weight does not.
    style.bold = f.fontWeight() >= QFont::DemiBold;
    style.italic = f.fontItalic();
    // The comparison binds first, then the or, then the conditional, so wavy or dashed underlines
    // also become 1.
    style.underline = f.fontUnderline() || f.underlineStyle() != QTextCharFormat::NoUnderline ? 1 : 0;
    style.strikethrough = f.fontStrikeOut() ? 1 : 0;
    style.foreground = colorOf(f.foreground());
    style.background = colorOf(f.background());
    // An anchor without an address is just a named place in the page, not a link.
    if (f.isAnchor() && !f.anchorHref().isEmpty()) style.link = f.anchorHref().toStdString();
    return style;
}

ParagraphStyle::Alignment alignmentOf(Qt::Alignment alignment) {
    if (alignment & Qt::AlignJustify) return ParagraphStyle::Alignment::justified;
    if (alignment & Qt::AlignHCenter) return ParagraphStyle::Alignment::center;
    if (alignment & Qt::AlignRight) return ParagraphStyle::Alignment::right;
    // Qt's plain AlignLeft means the leading edge, which follows the text direction; only with
    // AlignAbsolute is it truly left.
    if ((alignment & Qt::AlignLeft) && (alignment & Qt::AlignAbsolute)) return ParagraphStyle::Alignment::left;
    return ParagraphStyle::Alignment::natural;
}

std::optional<ParagraphStyle> paragraphOf(const QTextBlockFormat& format) {
    ParagraphStyle paragraph{alignmentOf(format.alignment()), format.leftMargin(), format.textIndent(),
                             format.rightMargin(), format.topMargin(), format.bottomMargin()};
    if (paragraph == ParagraphStyle{}) return std::nullopt;
    return paragraph;
}

} // namespace

StyledText fromDocument(const QTextDocument& document, bool paragraphs) {
    StyledText text;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const auto paragraph = paragraphs ? paragraphOf(block.blockFormat()) : std::nullopt;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QString chunk = fragment.text();
            // Qt stores a line break inside a block as U+2028, so "a<br>b" comes out as "a\nb"
            // within one paragraph.
            chunk.replace(QChar::LineSeparator, QLatin1Char('\n'));
            chunk.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
            TextStyle style = styleOf(fragment.charFormat());
            style.paragraph = paragraph;
            text.append(chunk.toStdString(), style);
        }
        // Blocks are joined, not terminated: two blocks "a" and "b" give "a\nb". The joining
        // newline carries no style, and an empty block adds no text of its own.
        if (block.next().isValid()) text.append("\n", TextStyle{});
    }
    return text;
}

namespace {

std::optional<Bytes> richFrom(std::optional<StyledText> text) {
    if (!text) return std::nullopt;
    // Normalizing comes before the style test, so a background that gets dropped or a colour that
    // gets cleaned no longer counts as styling.
    StyledText clean = normalize(std::move(*text));
    if (clean.isEmpty() || !isStyled(clean)) return std::nullopt;
    return rtfData(clean);
}

} // namespace

std::optional<StyledText> fromRTF(std::span<const std::uint8_t> rtf) { return RtfDocument::read(rtf); }

std::optional<Bytes> rtfData(const StyledText& text) { return RtfDocument::write(text); }

std::optional<Bytes> richRTFFromRTF(std::span<const std::uint8_t> rtf) {
    if (rtf.size() > maxRTFBytes) return std::nullopt;
    return richFrom(fromRTF(rtf));
}

std::optional<Bytes> richRTFFromHTML(std::span<const std::uint8_t> html) {
    if (html.size() > maxHTMLBytes) return std::nullopt;
    const std::string_view bytes(reinterpret_cast<const char*>(html.data()), html.size());
    if (!isValidUTF8(bytes)) return std::nullopt;
    OfflineDocument document;
    // Sanitizing must come first: flattening drops script and style tags but keeps the text
    // between them, so their code would end up as visible text.
    document.setHtml(QString::fromStdString(boundedHTML(sanitizeHTML(std::string(bytes)))));
    return richFrom(fromDocument(document));
}

StyledText normalize(StyledText text) {
    // Trailing newlines can span runs: "Hi\n" followed by "\n" loses its second run and ends as
    // "Hi". Text made of newlines alone ends with no runs.
    while (!text.runs.empty()) {
        std::string& last = text.runs.back().text;
        while (!last.empty() && last.back() == '\n') last.pop_back();
        if (!last.empty()) break;
        text.runs.pop_back();
    }
    for (StyledRun& run : text.runs) {
        if (run.style.foreground) run.style.foreground = InkCleaner::clean(*run.style.foreground);
        if (run.style.background && !InkCleaner::keepsBackground(*run.style.background)) run.style.background.reset();
    }
    return text;
}

bool isStyled(const StyledText& text) {
    std::set<std::string> families;
    for (const StyledRun& run : text.runs) {
        const TextStyle& s = run.style;
        // An unset family counts as a name of its own, so one run without a family and one in
        // Courier make two, while a single font throughout is not styling.
        families.insert(s.fontFamily.value_or(std::string()));
        if (s.bold || s.italic) return true;
        // Ink this dark passes for ordinary black text. Point size and paragraph format are not
        // looked at, so neither makes a text styled by itself.
        if (s.foreground && InkCleaner::relativeLuminance(*s.foreground) > 0.02) return true;
        if (s.link || s.background || s.underline != 0 || s.strikethrough != 0) return true;
        if (families.size() >= 2) return true;
    }
    return false;
}

} // namespace orvane::RichText
