/*
 * Supplies the font for marks, the outlines of their text and its measured size. All three go
 * through the same layout device, so a size measured by textSize fits the outline drawn by
 * textOutline, provided both use the same font size and weight.
 */
#include "Orvane/Editor/EditorFonts.h"

#include "Orvane/Editor/EditorTextMeasuring.h"
#include "LayerKit/Layers/TextLayer.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QRawFont>
#include <QTextLayout>

namespace orvane {

namespace EditorFonts {

QFont markFont(double pixels, QFont::Weight weight) {
    QFont font = QGuiApplication::font();
    font.setWeight(weight);
    // Sized in points of a 96-dpi device, which is what a fresh QImage is.
    return layerkit::TextLayer::fontOfSize(font, pixels);
}

QPaintDevice* measuringDevice() { return layerkit::TextLayer::layoutDevice(); }

QPainterPath textOutline(const QString& text, const QFont& font) {
    // QPainterPath::addText would size the font by the screen's resolution instead of the bitmap's.
    QTextLayout layout(text, font, measuringDevice());
    QTextOption option;
    // Keeps the text in the single line created below; a wrapped remainder would be lost.
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    QPainterPath outline;
    if (!line.isValid()) return outline;
    // Glyph positions count from the top of the line, so the ascent is taken off to put the
    // baseline at zero: with an ascent of 12, a glyph at (5, 12) moves to (5, 0).
    const double baseline = line.ascent();
    for (const QGlyphRun& run : line.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            outline.addPath(raw.pathForGlyph(glyphs[i]).translated(positions[i] - QPointF(0, baseline)));
    }
    return outline;
}

} // namespace EditorFonts

// The height is the font's own, whatever the text, so an empty string measures zero wide but a
// full line high.
QSizeF FontTextMeasuring::textSize(const QString& text, double fontPixels) const {
    const QFontMetricsF metrics(EditorFonts::markFont(fontPixels, QFont::DemiBold), EditorFonts::measuringDevice());
    return {metrics.horizontalAdvance(text), metrics.height()};
}

} // namespace orvane
