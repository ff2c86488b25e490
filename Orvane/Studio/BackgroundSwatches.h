#pragma once
#include "OrvaneCore/Brand/BrandBackground.h"
#include "OrvaneCore/Brand/BrandColor.h"
#include "OrvaneCore/Brand/BrandWallpaper.h"

#include <QRectF>

#include <vector>

class QPainter;

// What the background swatches show, drawn into whatever rectangle their swatch button gives
// (the button clips to its rounded shape). A soft blob is a colour fading to clear from a corner
// of the swatch, so a quarter of it shows.
namespace orvane::BackgroundSwatches {

// A gradient from its main colour at the top-left corner to its end colour at the bottom-right,
// whatever its angle, so every gradient swatch reads alike.
void paintGradient(QPainter& painter, const QRectF& rect, const BrandBackground& gradient);
// The colours matched to the screenshot: main colour, the end colour from the top-left corner, the
// accent from the bottom-right one, and an eyedropper. An empty palette has colours too.
void paintMatching(QPainter& painter, const QRectF& rect, const std::vector<BrandColor>& palette, qreal scale);
// Soft blobs: main colour, the end colour from the top-right corner, the accent from the
// bottom-left one.
void paintMesh(QPainter& painter, const QRectF& rect, const BrandBackground& background);
// The landscape's horizon colour, and its kept picture over it once painted, filling the swatch.
void paintLandscape(QPainter& painter, const QRectF& rect, BrandWallpaper wallpaper);

} // namespace orvane::BackgroundSwatches
