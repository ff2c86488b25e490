#pragma once
#include "OrvaneCore/Brand/BrandAnchor.h"
#include "OrvaneCore/Brand/BrandAspect.h"
#include "OrvaneCore/Brand/BrandBackground.h"
#include "OrvaneCore/Brand/BrandColor.h"
#include "OrvaneCore/Brand/BrandCorner.h"
#include "OrvaneCore/Brand/BrandTexture.h"
#include "OrvaneCore/Brand/BrandWallpaper.h"
#include "OrvaneCore/Brand/BrandWindow.h"
#include "OrvaneCore/Brand/LookVariation.h"

#include <QColor>
#include <QString>

// The words every screen of looks shows for the options of a look (the studio's sidebar and
// variations, the brand kit's section and editor), kept in one place so they read alike, and the
// small conversions those screens share. Looked up in the interface's language when asked for.
namespace orvane::BrandTitles {

QString title(BrandBackground::Kind kind);
// Brand names and ratios read the same in every language; the one decimal ratio takes the locale's
// decimal separator.
QString title(BrandAspect aspect);
QString title(BrandWindow window);
QString title(BrandTexture texture);
QString title(BrandAnchor anchor);
// The logo corners share the anchors' corner words.
QString title(BrandCorner corner);
QString title(BrandWallpaper wallpaper);
QString title(LookVariationKind kind);

// "1600 × 900": each side cut to whole pixels, plain digits without grouping.
QString aspectSizeLabel(double width, double height);

// The colour a look stores, as sRGB with its alpha.
QColor color(const BrandColor& color);
// A picked colour in sRGB components; white when it has no sRGB form.
BrandColor brandColor(const QColor& color);

// A fraction of the look (shadow, opacity) as the percent a slider shows, and back.
constexpr double percent(double fraction) {
    return fraction * 100;
}
constexpr double fraction(double percent) {
    return percent / 100;
}

} // namespace orvane::BrandTitles
