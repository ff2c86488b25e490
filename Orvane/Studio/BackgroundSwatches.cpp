/*
 * Paints the contents of background swatches as layers, later ones over earlier ones. The mesh and
 * matching swatches start from an opaque-style base fill and add corner blobs that fade out over
 * it, so the fill has to come first. The landscape swatch likewise lays its base colour before the
 * picture. None of the functions clips, so the caller's painter decides what shows beyond the
 * rectangle.
 */
#include "Orvane/Studio/BackgroundSwatches.h"

#include "Orvane/Brand/BrandTitles.h"
#include "Orvane/Studio/WallpaperThumbnails.h"
#include "Orvane/Symbols/Symbols.h"
#include "OrvaneCore/Editor/ImagePalette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace orvane::BackgroundSwatches {
namespace {

void cornerBlob(QPainter& painter, const QRectF& rect, QPointF corner, const BrandColor& color, double radius) {
    QColor full = BrandTitles::color(color);
    QColor clear = full;
    // The same colour at zero opacity, so only the opacity falls along the radius. Past the radius
    // the gradient stays clear, and filling the whole rectangle leaves the earlier layers there as
    // they were.
    clear.setAlphaF(0);
    QRadialGradient blob(corner, radius);
    blob.setColorAt(0, full);
    blob.setColorAt(1, clear);
    painter.fillRect(rect, blob);
}

} // namespace

void paintGradient(QPainter& painter, const QRectF& rect, const BrandBackground& gradient) {
    QLinearGradient fill(rect.topLeft(), rect.bottomRight());
    fill.setColorAt(0, BrandTitles::color(gradient.color));
    fill.setColorAt(1, BrandTitles::color(gradient.endColor));
    painter.fillRect(rect, fill);
}

void paintMatching(QPainter& painter, const QRectF& rect, const std::vector<BrandColor>& palette, qreal scale) {
    const auto [main, end, accent] = ImagePalette::matchingColors(palette);
    painter.fillRect(rect, BrandTitles::color(main));
    cornerBlob(painter, rect, rect.topLeft(), end, 40);
    cornerBlob(painter, rect, rect.bottomRight(), accent, 40);
    constexpr int points = 11;
    const QPixmap symbol = Symbols::tinted("eyedropper", points, QColor::fromRgbF(1, 1, 1, 0.9f), scale);
    const QPixmap shade = Symbols::tinted("eyedropper", points, QColor::fromRgbF(0, 0, 0, 0.33f), scale);
    // Half the symbol's size back from the centre: in a 44 by 22 rectangle at the origin the
    // symbol starts at (16.5, 5.5).
    const QPointF at = rect.center() - QPointF(points / 2.0, points / 2.0);
    // A one-point shadow all round keeps the white symbol readable on light colours.
    for (const QPointF nudge : {QPointF(-0.5, 0), QPointF(0.5, 0), QPointF(0, -0.5), QPointF(0, 0.5)})
        painter.drawPixmap(at + nudge, shade);
    // Drawn last, or the dark copies would cover the white symbol.
    painter.drawPixmap(at, symbol);
}

void paintMesh(QPainter& painter, const QRectF& rect, const BrandBackground& background) {
    painter.fillRect(rect, BrandTitles::color(background.color));
    cornerBlob(painter, rect, rect.topRight(), background.endColor, 42);
    cornerBlob(painter, rect, rect.bottomLeft(), background.accentColor, 42);
}

void paintLandscape(QPainter& painter, const QRectF& rect, BrandWallpaper wallpaper) {
    painter.fillRect(rect, BrandTitles::color(wallpaperColors(wallpaper).horizon));
    const std::optional<QImage>& picture = WallpaperThumbnails::shared().cached(wallpaper);
    // Without a cached picture the horizon colour alone stands as the swatch.
    if (!picture) return;
    // Filled, proportions kept; the button's clipping cuts what overhangs.
    const QSizeF cover = QSizeF(picture->size()).scaled(rect.size(), Qt::KeepAspectRatioByExpanding);
    // A 160 by 100 picture in a 40 by 40 swatch scales to 64 by 40, and centring it leaves 12
    // points over on the left and right.
    QRectF target(QPointF(), cover);
    target.moveCenter(rect.center());
    // The saved state keeps the smooth scaling hint from reaching what the caller paints next.
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, *picture);
    painter.restore();
}

} // namespace orvane::BackgroundSwatches
