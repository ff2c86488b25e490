/*
 * Turns a copied text into the picture shown on a card's sheet. renderText sets out the footer and
 * the content area, picks the runs for the text's kind and draws them all at once into textImage_,
 * which text_ shows and from which the veil is later made. Each run pairs a QTextDocument with its
 * rectangle in the sheet's coordinates, and its colours come from the Palette for the strip's
 * theme. The layers must be built first, since the layout depends on the sheet's size and frame; a
 * colour that parses also adds a swatch layer to card_.
 */
#include "Orvane/Layers/ClipCardLayer.h"

#include "Orvane/Layers/Colours.h"
#include "Orvane/Layers/SystemFonts.h"
#include "Orvane/Notes/NoteRenderer.h"
#include "OrvaneCore/Layers/ClipCardText.h"
#include "OrvaneCore/Layers/CodeText.h"
#include "OrvaneCore/Notes/Markdown.h"
#include "OrvaneCore/Support/UnicodeText.h"

#include <QCoreApplication>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

// Applies to texts rendered as notes; highlighted code and plain text are laid out without it.
constexpr std::size_t cardNoteLimit = 1200;

// The card's colours on a dark or a light strip.
struct Palette {
    // forTheme fills these by position. All are QColor, so a changed order here still compiles but
    // swaps colours silently; change both lists together.
    QColor primary, secondary, link, codeBackground, code, keyword, typeName, string;

    static Palette forTheme(bool isDark) {
        const auto rgb = [](int r, int g, int b, double a = 1) { return QColor::fromRgbF(r / 255.f, g / 255.f, b / 255.f, float(a)); };
        if (isDark)
            return {rgb255(245, 245, 247), rgb255(245, 245, 247, 0.55), rgb255(100, 181, 255), QColor::fromRgbF(1, 1, 1, 0.08f),
                    rgb255(208, 212, 228), rgb255(199, 146, 234), rgb255(130, 170, 255), rgb255(195, 232, 141)};
        return {rgb255(29, 29, 31), QColor::fromRgbF(0.35f, 0.35f, 0.35f), rgb255(10, 100, 210), QColor::fromRgbF(0, 0, 0, 0.05f),
                rgb255(38, 38, 46), rgb255(155, 35, 147), rgb255(11, 79, 121), rgb255(196, 26, 22)};
    }

    // Returns a reference into this palette, so the palette must outlive its use.
    const QColor& forRole(CodeText::Role role) const {
        switch (role) {
        case CodeText::Role::keyword: return keyword;
        case CodeText::Role::typeName: return typeName;
        case CodeText::Role::string: return string;
        // Ordinary text leaves the switch and takes the plain code colour below. Without a default
        // label, the compiler can warn about a role added later.
        case CodeText::Role::text: break;
        }
        return code;
    }
};

QString qText(const std::string& text) { return QString::fromStdString(text); }

QTextCharFormat characters(const QFont& font, const QColor& colour) {
    QTextCharFormat format;
    format.setFont(font);
    format.setForeground(colour);
    return format;
}

// One line that ends in "…" when it is too long.
std::shared_ptr<QTextDocument> line(const std::string& text, const QFont& font, const QColor& colour) {
    return TextPicture::document(qText(text), characters(font, colour), QTextOption::WrapAnywhere);
}

// Line spacing that brings a font's lines to `multiple` times its size, never less than none.
QTextBlockFormat spacedLines(const QFont& font, double multiple) {
    QTextBlockFormat format;
    format.setLineHeight(std::max(multiple * SystemFonts::points(font) - SystemFonts::lineHeight(font), 0.0),
                         QTextBlockFormat::LineDistanceHeight);
    return format;
}

std::shared_ptr<QTextDocument> wrappedDocument(const QFont& font) {
    auto document = std::make_shared<QTextDocument>();
    QTextOption option = document->defaultTextOption();
    // Breaks between words where possible and inside a word only when it does not fit on a line,
    // so a long unbroken string stays within the sheet's width. The option is a copy and has to be
    // set back on the document.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document->setDefaultTextOption(option);
    document->setDefaultFont(font);
    return document;
}

// With a title the body is set slightly smaller, 12 against 13 units, under a semibold title of
// 12.5; without one the body is the only block.
std::shared_ptr<QTextDocument> plainText(const std::string& text, double fontUnit, const Palette& palette) {
    const auto [title, body] = ClipCardText::plain(text);
    const QFont bodyFont = SystemFonts::regular((title ? 12 : 13) * fontUnit);
    auto document = wrappedDocument(bodyFont);
    QTextCursor cursor(document.get());
    if (title) {
        const QFont titleFont = SystemFonts::regular(12.5 * fontUnit, QFont::DemiBold);
        cursor.setBlockFormat(spacedLines(titleFont, 1.35));
        cursor.insertText(qText(*title), characters(titleFont, palette.primary));
        // Starts a new block so that the body gets line spacing worked out from its own font
        // instead of the title's. The body's characters get their format when they are inserted
        // below.
        cursor.insertBlock(spacedLines(bodyFont, 1.35), characters(titleFont, palette.primary));
    } else {
        cursor.setBlockFormat(spacedLines(bodyFont, 1.35));
    }
    cursor.insertText(qText(body), characters(bodyFont, palette.primary));
    return document;
}

} // namespace

// The application's name stays empty when the text has no source or the context has no lookup; the
// check matters because calling an empty std::function throws.
std::string ClipCardLayer::ageLabel(const ClipText& item, const Context& context) {
    std::optional<std::string> app;
    if (item.sourceApp && context.appName) app = context.appName(*item.sourceApp);
    //: A copied text's age, under a minute.
    const QString justNow = QCoreApplication::translate("ClipCardLayer", "just now");
    return ClipCardText::ageLabel(item.createdAt, context.now, context.calendar, app, justNow.toStdString());
}

// Expects code that has already been through CodeText::prepare, as textRuns passes it. The runs
// are appended in order, differing only in colour.
std::shared_ptr<QTextDocument> ClipCardLayer::highlightCode(std::string_view code, const QFont& font, bool isDark) {
    const Palette palette = Palette::forTheme(isDark);
    auto document = wrappedDocument(font);
    QTextCursor cursor(document.get());
    // Set before any text goes in: line breaks in the inserted runs start new blocks, which take
    // over the current block's spacing.
    cursor.setBlockFormat(spacedLines(font, 1.45));
    for (const CodeText::Run& run : CodeText::highlight(code))
        cursor.insertText(qText(run.text), characters(font, palette.forRole(run.role)));
    return document;
}

void ClipCardLayer::renderText(const StripMetrics& metrics, bool isDark, QSizeF sheet, double scale,
                               const Context& context) {
    // Distances follow the base card's width, font sizes its square root.
    const double unit = metrics.cardSize.width() / 128;
    // For a base card 200 wide, unit is 1.5625 and fontUnit 1.25: the side padding becomes 16 and
    // the footer font 13.125, so text grows more slowly than the card and more of it fits.
    const double fontUnit = std::sqrt(unit);
    const double padX = std::round(10 * unit), padY = std::round(8 * unit), gap = std::round(4 * unit);
    const QFont footerFont = SystemFonts::regular(10.5 * fontUnit);
    const double footer = SystemFonts::lineHeight(footerFont);
    const double w = sheet.width(), h = sheet.height();
    // What remains of the sheet above the footer: both paddings, the footer's line and the gap are
    // taken off the height.
    const QRectF content(padX, padY, w - 2 * padX, h - 2 * padY - footer - gap);
    const Palette palette = Palette::forTheme(isDark);

    std::vector<TextRun> runs{{line(ageLabel(item_, context), footerFont, palette.secondary),
                               QRectF(padX, h - padY - footer, w - 2 * padX, footer)}};
    // Only links and colours use the trimmed text; textRuns reads item_.text itself, so leading
    // indentation is still there for it.
    const std::string trimmed = trimmingWhiteSpaceAndNewlines(item_.text);
    std::vector<TextRun> body;
    switch (item_.kind) {
    case ClipTextKind::link: body = linkRuns(trimmed, content, unit, isDark); break;
    // Besides returning runs, this creates swatch_, which is why colourRuns is not const.
    case ClipTextKind::color: body = colourRuns(trimmed, content, unit, isDark, padX, scale); break;
    case ClipTextKind::text: body = textRuns(content, fontUnit, isDark); break;
    }
    runs.insert(runs.end(), body.begin(), body.end());

    QImage picture = TextPicture::draw(runs, sheet, scale);
    // A failed drawing leaves textImage_ empty and the layer without contents. updateVeil checks
    // textImage_ before making a veil from it.
    if (picture.isNull()) textImage_.reset();
    else textImage_ = picture;
    text_->setContents(textImage_.value_or(QImage()));
}

// The title takes one line at the top; the address starts 3 units below it and may wrap down to
// the bottom of the content.
std::vector<TextRun> ClipCardLayer::linkRuns(const std::string& text, const QRectF& content, double unit,
                                             bool isDark) const {
    const Palette palette = Palette::forTheme(isDark);
    const double fontUnit = std::sqrt(unit);
    const ClipCardText::Link link = ClipCardText::link(text);
    const QFont titleFont = SystemFonts::regular(12 * fontUnit, QFont::DemiBold);
    const double titleHeight = SystemFonts::lineHeight(titleFont);
    const double top = content.top() + titleHeight + std::round(3 * unit);
    return {{line(link.title, titleFont, palette.primary), QRectF(content.left(), content.top(), content.width(), titleHeight)},
            {TextPicture::document(qText(link.address), characters(SystemFonts::regular(11.5 * fontUnit), palette.link),
                                   QTextOption::WrapAnywhere),
             QRectF(content.left(), top, content.width(), content.bottom() - top)}};
}

// Call it once per card: each call for a colour that parses adds another swatch to card_. When the
// text does not parse there is no swatch, and the code and values start at the content's left
// edge.
std::vector<TextRun> ClipCardLayer::colourRuns(const std::string& text, const QRectF& content, double unit,
                                               bool isDark, double padX, double scale) {
    const Palette palette = Palette::forTheme(isDark);
    const double fontUnit = std::sqrt(unit);
    const ClipCardText::Colour colour = ClipCardText::colour(text);
    double column = content.left();
    if (const auto& c = colour.components) {
        const double side = std::round(34 * unit);
        const QPointF sheet = sheet_->frame().topLeft();
        swatch_ = Layer::make();
        // The swatch is a child of card_, not of sheet_, so the sheet's origin is added to the
        // content's coordinates. The text runs below stay in the sheet's own coordinates.
        swatch_->setFrame({sheet.x() + content.left(), sheet.y() + std::round(content.center().y() - side / 2), side, side});
        swatch_->setBackgroundColor(QColor::fromRgbF(float(c->red), float(c->green), float(c->blue), float(c->alpha)));
        swatch_->setCornerRadius(8 * unit);
        swatch_->setBorderWidth(0.5);
        swatch_->setBorderColor(QColor::fromRgbF(0, 0, 0, 0.25f));
        swatch_->setContentsScale(scale);
        card_->addSublayer(swatch_);
        // At unit 1 the swatch is 34 wide and padX is 10, so the text starts 44 to the right of
        // the content's edge.
        column = content.left() + side + padX;
    }
    const QFont codeFont = SystemFonts::monospaced(14 * fontUnit, QFont::DemiBold);
    const QFont valuesFont = SystemFonts::regular(11 * fontUnit);
    const double codeHeight = SystemFonts::lineHeight(codeFont), valuesHeight = SystemFonts::lineHeight(valuesFont);
    // The pair is centred in the content.
    const double top = std::round(content.center().y() - (codeHeight + 2 * unit + valuesHeight) / 2);
    const double width = content.right() - column;
    return {{line(colour.code, codeFont, palette.primary), QRectF(column, top, width, codeHeight)},
            {line(colour.values, valuesFont, palette.secondary),
             QRectF(column, top + codeHeight + 2 * unit, width, valuesHeight)}};
}

// The order of the tests decides the style: a rich text or one that looks like Markdown becomes a
// note even if it also looks like code, and plain text is what is left.
std::vector<TextRun> ClipCardLayer::textRuns(const QRectF& content, double fontUnit, bool isDark) const {
    const Palette palette = Palette::forTheme(isDark);
    if (item_.rich || Markdown::looksLikeMarkdown(item_.text)) {
        const NoteRenderer::Style style{12 * fontUnit, palette.primary, palette.secondary, palette.link,
                                        palette.codeBackground, isDark, 1.3};
        return {{std::shared_ptr<QTextDocument>(NoteRenderer::render(item_, style, cardNoteLimit)), content}};
    }
    if (CodeText::looksLikeCode(item_.text))
        return {{highlightCode(CodeText::prepare(item_.text), SystemFonts::monospaced(11.5 * fontUnit), isDark), content}};
    return {{plainText(item_.text, fontUnit, palette), content}};
}

} // namespace orvane
