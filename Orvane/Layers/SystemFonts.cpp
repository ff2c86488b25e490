/*
 * Builds fonts from the system's defaults through TextLayer's sizing, and reads back their size
 * and line height in the same points.
 */
#include "Orvane/Layers/SystemFonts.h"

#include "LayerKit/Layers/TextLayer.h"

#include <QFontDatabase>
#include <QFontMetricsF>

#include <cmath>

namespace orvane::SystemFonts {

namespace {

QFont sized(QFontDatabase::SystemFont which, double points, QFont::Weight weight) {
    QFont font = QFontDatabase::systemFont(which);
    font.setWeight(weight);
    return layerkit::TextLayer::fontOfSize(font, points);
}

} // namespace

QFont regular(double points, QFont::Weight weight) { return sized(QFontDatabase::GeneralFont, points, weight); }

QFont monospaced(double points, QFont::Weight weight) { return sized(QFontDatabase::FixedFont, points, weight); }

// Typographic points are 1/72 inch and layer points 1/96, so 9 becomes 12. The font must be sized
// in points: pointSizeF() is -1 for one sized in pixels.
double points(const QFont& font) { return font.pointSizeF() * 96.0 / 72.0; }

double lineHeight(const QFont& font) {
    const QFontMetricsF metrics(font, layerkit::TextLayer::layoutDevice());
    return std::ceil(metrics.ascent() + metrics.descent() + metrics.leading());
}

} // namespace orvane::SystemFonts
