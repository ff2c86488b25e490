/*
 * Paints translations over their source lines in a copy of the image. The render function takes a
 * PixelBitmap of the input once, and drawLine reads its colours from that bitmap while painting on
 * a separate canvas. Plates already painted therefore never affect the colours picked for later
 * lines, even where boxes overlap.
 */
#include "OrvaneSystem/Imaging/TranslationRenderer.h"

#include "OrvaneCore/Analysis/PatchColors.h"
#include "OrvaneCore/Analysis/TranslationPlate.h"
#include "OrvaneCore/Support/UnicodeText.h"
#include "OrvaneSystem/Imaging/PixelBitmap.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <algorithm>

namespace orvane::TranslationRenderer {

namespace {

constexpr int backgroundSamples = 400;
constexpr int textSamples = 1600;
constexpr double largestCorner = 4;
constexpr double cornerFraction = 0.2;
// Widths are measured large and scaled down, so hinting at tiny sizes does not distort them.
constexpr double measuringSize = 100;

// The interface font at a size in the image's pixels.
QFont fontAt(double pixels, const QPaintDevice& device) {
    // Qt turns points into pixels by the device's DPI, so the size is converted the other way
    // first: 20 pixels at 96 DPI become 15 points.
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSizeF(pixels * 72.0 / device.logicalDpiY());
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

QColor color(const SRGBColor& c) { return QColor::fromRgbF(float(c.red), float(c.green), float(c.blue)); }

void drawLine(QPainter& painter, const PixelBitmap& bitmap, const TranslatedLine& line, const QImage& canvas) {
    const QString text = QString::fromStdString(line.text);
    // Text width per pixel of font size: an advance of 450 at size 100 gives 4.5, so the same text
    // at 20 pixels is about 90 wide.
    const double unitWidth = QFontMetricsF(fontAt(measuringSize, canvas), &canvas).horizontalAdvance(text) / measuringSize;
    const auto plate = TranslationPlate::make(line.box, canvas.width(), canvas.height(), unitWidth);
    if (!plate) return;
    const Rect& r = plate->line;
    // The bands start outside the padded line, which keeps the source's own lettering out of the
    // background estimate; the ink is then sought inside the line, judged against that background.
    const SRGBColor background = PatchColors::background(bitmap.ringSamples(
        backgroundSamples, Rect{r.x - plate->pad, r.y - plate->pad, r.width + 2 * plate->pad, r.height + 2 * plate->pad},
        plate->band));
    const SRGBColor ink = PatchColors::text(bitmap.samples(textSamples, r), background);

    const QRectF box(plate->plate.x, plate->plate.y, plate->plate.width, plate->plate.height);
    QPainterPath rounded;
    // A plate 12 pixels high gets corners of 2.4; from 20 pixels upward the limit of 4 holds.
    const double corner = std::min(largestCorner, cornerFraction * box.height());
    rounded.addRoundedRect(box, corner, corner);
    painter.fillPath(rounded, color(background));

    QTextLayout layout(text, fontAt(plate->fontSize, canvas), const_cast<QImage*>(&canvas));
    layout.beginLayout();
    QTextLine textLine = layout.createLine();
    // Gives the line room for every character, so the text stays on a single line and is not
    // wrapped.
    textLine.setNumColumns(text.size());
    layout.endLayout();
    // Centres ascent plus descent on the plate: with the centre at 50, ascent 15 and descent 5 the
    // baseline is 55 and the text spans 40 to 60. Drawing starts from the line's top, hence the
    // ascent is subtracted again below.
    const double baseline = box.center().y() + (textLine.ascent() - textLine.descent()) / 2;
    painter.setPen(color(ink));
    layout.draw(&painter, QPointF(box.left() + plate->pad, baseline - textLine.ascent()));
}

} // namespace

std::optional<QImage> render(const std::vector<TranslatedLine>& lines, const QImage& image) {
    const auto bitmap = PixelBitmap::make(image, std::nullopt);
    if (!bitmap) return std::nullopt;
    QImage canvas = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    if (canvas.isNull()) return std::nullopt;
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const auto& line : lines) {
        if (trimmingWhiteSpaceAndNewlines(line.text).empty() || line.text == line.original) continue;
        drawLine(painter, *bitmap, line, canvas);
    }
    // Painting must be over before the canvas is handed out, as the painter would otherwise still
    // be active on it.
    painter.end();
    return canvas;
}

} // namespace orvane::TranslationRenderer
