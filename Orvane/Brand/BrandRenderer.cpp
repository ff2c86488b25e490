#include "Orvane/Brand/BrandRenderer.h"

#include "Orvane/Studio/WallpaperPainter.h"
#include "OrvaneCore/Brand/SeededGenerator.h"
#include "OrvaneCore/Editor/ImagePalette.h"
#include "OrvaneCore/Support/UnicodeText.h"
#include "OrvaneSystem/Imaging/LookMeasures.h"
#include "OrvaneSystem/Imaging/SRGBBitmap.h"
#include "OrvaneSystem/Imaging/SoftShadow.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

namespace orvane {
namespace {

float channel(double value) { return float(std::clamp(value, 0.0, 1.0)); }

QColor colorOf(const BrandColor& c) {
    return QColor::fromRgbF(channel(c.red), channel(c.green), channel(c.blue), channel(c.alpha));
}

QColor withAlpha(const BrandColor& c, double alpha) { return colorOf({c.red, c.green, c.blue, alpha}); }

// A grey level with an alpha: grey(1, 0.86) is white at 0.86.
QColor grey(double level, double alpha) { return QColor::fromRgbF(channel(level), channel(level), channel(level), channel(alpha)); }

QRectF rectOf(const Rect& r) { return {r.minX(), r.minY(), r.absWidth(), r.absHeight()}; }

QPainterPath rectPath(const QRectF& rect) {
    QPainterPath path;
    path.addRect(rect);
    return path;
}

QPainterPath capsule(const QRectF& rect) {
    const double radius = std::min(rect.width(), rect.height()) / 2;
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// Images keep their rows top down; the painter's y is up, so the image is flipped about its
// rectangle to stand upright.
void drawUpright(QPainter& painter, const QRectF& rect, const QImage& image) {
    painter.save();
    painter.translate(rect.x(), rect.y() + rect.height());
    painter.scale(1, -1);
    painter.drawImage(QRectF(0, 0, rect.width(), rect.height()), image);
    painter.restore();
}

// A quarter arc from the path's current point to `to`, tangent to both edges that meet at `corner`
// (a cubic with the usual circle constant), as a drawing system's tangent arc gives it.
void cornerArc(QPainterPath& path, QPointF corner, QPointF to) {
    constexpr double kappa = 0.5522847498;
    const QPointF from = path.currentPosition();
    path.cubicTo(from + (corner - from) * kappa, to + (corner - to) * kappa, to);
}

void drawColorBlobs(const std::array<BrandColor, 3>& colors, std::uint64_t seed, QPainter& painter, Size size) {
    const double w = size.width, h = size.height, longer = std::max(w, h);
    painter.fillRect(QRectF(0, 0, w, h), colorOf(colors[0]));
    SeededGenerator generator(seed);
    for (std::size_t i = 1; i <= 5; ++i) {
        const BrandColor& color = colors[i % colors.size()];
        const double x = generator.inClosedRange(-0.1, 1.1);
        const double y = generator.inClosedRange(-0.1, 1.1);
        const double r = generator.inClosedRange(0.45, 0.8) * longer;
        QRadialGradient blob(QPointF(x * w, y * h), r);
        blob.setColorAt(0, colorOf(color));
        blob.setColorAt(1, withAlpha(color, 0));
        // Beyond its radius a blob is clear, so only the circle's square needs filling.
        painter.fillRect(QRectF(x * w - r, y * h - r, 2 * r, 2 * r).intersected(QRectF(0, 0, w, h)), blob);
    }
}

void drawGrain(QPainter& painter, double alpha, double longer, const QRectF& rect) {
    const double tile = std::max(longer / 12, 64.0);
    QBrush grain(grainTile());
    grain.setTransform(QTransform::fromScale(tile / 128, tile / 128));
    painter.setOpacity(painter.opacity() * alpha);
    painter.setCompositionMode(QPainter::CompositionMode_Overlay);
    // Noise stays crisp: each tile pixel is a block, never smoothed into its neighbours.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.fillRect(rect, grain);
}

void drawHalftone(QPainter& painter, bool dark, double w, double h, double longer) {
    const double g = std::max(0.011 * longer, 6.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(dark ? grey(1, 0.12) : grey(0, 0.08));
    for (long k = 0; k * g <= h; ++k) {
        const double y = k * g;
        const double x0 = k % 2 == 1 ? g / 2 : 0;
        for (long j = 0; x0 + j * g <= w; ++j) {
            const double x = x0 + j * g;
            // Smallest at the top-left corner, largest at the bottom-right one.
            const double r = ((1 - y / h + x / w) * 0.5 * 0.3 + 0.08) * g;
            painter.drawEllipse(QPointF(x, y), r, r);
        }
    }
}

void drawFlutedGlass(QPainter& painter, double w, double h, double longer) {
    const double o = std::max(0.022 * longer, 10.0);
    for (long k = 0; k * o < w; ++k) {
        const double x = k * o;
        QLinearGradient stripe(x, 0, x + o, 0);
        stripe.setColorAt(0, grey(1, 0.22));
        stripe.setColorAt(0.45, grey(1, 0));
        stripe.setColorAt(1, grey(0, 0.12));
        // The stripe's rectangle is the gradient's span, so nothing lies past either end.
        painter.fillRect(QRectF(x, 0, std::min(o, w - x), h), stripe);
    }
}

// The interface font at a pixel size; with no interface font, Helvetica, which this desktop may
// lack, so DejaVu Sans stands behind it.
QFont watermarkFont(double size) {
    QFont font = qGuiApp != nullptr ? QGuiApplication::font() : QFont();
    if (font.family().isEmpty()) font.setFamilies({QStringLiteral("Helvetica"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(std::max(1, int(std::lround(size))));
    return font;
}

void drawWatermark(const BrandPreset& look, const BrandLayout& layout, bool pictureShown, QPainter& painter) {
    const QRectF box = rectOf(*layout.watermark);
    const QString text = QString::fromStdString(trimmingWhiteSpaceAndNewlines(look.watermark));
    const QFont font = watermarkFont(layout.watermarkFontSize);
    const bool lightInk = backgroundLuminance(look.background) < 0.4 || pictureShown;
    const QFontMetricsF metrics(font);
    const QString line = metrics.elidedText(text, Qt::ElideRight, box.width());
    if (line.isEmpty()) return;
    const double width = metrics.horizontalAdvance(line);
    const double baseline = box.center().y() - (metrics.ascent() - metrics.descent()) / 2;

    painter.save();
    painter.translate(box.center().x() - width / 2, baseline);
    painter.scale(1, -1); // text stands upright: y runs down from the baseline here
    // The line is filled as outlines: drawn text would go through the glyph cache, whose first
    // and later renderings of a glyph may differ by a level, and two renders must be equal.
    QPainterPath glyphs;
    glyphs.addText(0, 0, font, line);
    if (lightInk) {
        // A light line gets a faint dark halo so it reads on busy backgrounds; offset and blur are
        // output pixels, as for the content's shadow.
        const double size = layout.watermarkFontSize;
        SoftShadow::paint(painter, glyphs, QPointF(0, 0.06 * size), 0.25 * size / 2, 0.35);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(glyphs, lightInk ? grey(1, 0.86) : grey(0, 0.62));
    painter.restore();
}

// The content at the pixels it covers in the picture, when that is fewer than it has: drawn
// straight from its full size, a capture reduced several times over would lose thin lines of text
// to sampling, where averaging every pixel a target pixel covers keeps them as grey.
QImage shownAt(const QImage& content, QSizeF covered) {
    const int width = std::max(1, int(std::lround(covered.width())));
    const int height = std::max(1, int(std::lround(covered.height())));
    if (width >= content.width() && height >= content.height()) return content;
    return SRGBBitmap::of(content.scaled(std::min(width, content.width()), std::min(height, content.height()),
                                         Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace

std::optional<QImage> renderBrandLook(const QImage& content, const BrandPreset& look,
                                      const std::optional<ContentMargins>& margins,
                                      const std::optional<StudioAssets>& assets, bool* reduced) {
    if (content.isNull()) return std::nullopt;
    const BrandPreset p = look.sanitized();
    const QImage source = SRGBBitmap::of(content);
    const StudioAssets a = assets ? *assets : StudioAssets::load(p, source);
    // Measuring scans every pixel, so it runs only when the look uses what it finds.
    const ContentMargins m = margins ? *margins
                             : p.autoBalance || p.innerMargin > 0 ? LookMeasures::marginsOfImage(source)
                                                                  : ContentMargins::none;
    const ContentPreparation preparation = ContentPreparation::prepare(m, p, source.width(), source.height());
    const QImage prepared = prepareContent(source, preparation, m.color);
    if (prepared.isNull()) return std::nullopt;
    std::optional<Size> logoSize;
    if (a.logo && !a.logo->isNull()) logoSize = Size{double(a.logo->width()), double(a.logo->height())};
    const BrandLayout layout(p, preparation.size, logoSize);

    const auto pixels = [](double side) { return int(std::min(side, double(INT_MAX))); };
    QImage bitmap = SRGBBitmap::blank(pixels(layout.output.width), pixels(layout.output.height));
    if (bitmap.isNull()) return std::nullopt;
    QPainter painter(&bitmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setTransform(canvasTransform(layout, bitmap.size()));
    drawLookBackground(p.background, a.picture, a.palette, painter, layout.canvas);
    drawTexture(p.texture, p.background, painter, layout.canvas);
    drawContentShadow(layout, painter, bitmap.width() / layout.canvas.width);
    drawContent(layout, shownAt(prepared, painter.transform().mapRect(rectOf(layout.image)).size()), painter);
    drawLookOverlays(p, layout, a.picture, a.logo, painter);
    painter.end();
    if (reduced) *reduced = layout.outputReduced;
    return bitmap;
}

QTransform canvasTransform(const BrandLayout& layout, QSize pixels) {
    const double sx = pixels.width() / std::max(layout.canvas.width, 1.0);
    const double sy = pixels.height() / std::max(layout.canvas.height, 1.0);
    return QTransform(sx, 0, 0, -sy, 0, pixels.height());
}

QImage prepareContent(const QImage& content, const ContentPreparation& preparation, const BrandColor& marginColor) {
    if (content.isNull()) return {};
    if (preparation.isPassThrough()) return content;
    const Rect& kept = preparation.kept;
    const QImage cut = content.copy(QRect(int(std::lround(kept.x)), int(std::lround(kept.y)),
                                          int(std::lround(kept.width)), int(std::lround(kept.height))));
    QImage bitmap = SRGBBitmap::blank(int(std::lround(preparation.size.width)), int(std::lround(preparation.size.height)));
    if (cut.isNull() || bitmap.isNull()) return content;
    bitmap.fill(colorOf(marginColor));
    QPainter painter(&bitmap);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(preparation.inset, preparation.inset, kept.width, kept.height), cut);
    painter.end();
    return bitmap;
}

void drawLookBackground(const BrandBackground& background, const std::optional<QImage>& picture,
                        const std::vector<BrandColor>& palette, QPainter& painter, Size size) {
    const QRectF rect(0, 0, size.width, size.height);
    using Kind = BrandBackground::Kind;
    switch (background.kind) {
    case Kind::solid: painter.fillRect(rect, colorOf(background.color)); return;
    case Kind::gradient: {
        const auto [start, end] = BrandLayout::gradientLine(background.angle, size);
        QLinearGradient gradient(start.x, start.y, end.x, end.y);
        gradient.setColorAt(0, colorOf(background.color));
        gradient.setColorAt(1, colorOf(background.endColor));
        painter.fillRect(rect, gradient); // padded: the end colours carry on past both ends
        return;
    }
    case Kind::image: {
        painter.fillRect(rect, colorOf(background.color));
        if (!picture || picture->isNull()) return;
        const Rect cover = BrandLayout::aspectFill({double(picture->width()), double(picture->height())}, size);
        painter.save();
        painter.setClipRect(rect, Qt::IntersectClip);
        drawUpright(painter, rectOf(cover), *picture);
        painter.restore();
        return;
    }
    case Kind::mesh:
        drawColorBlobs({background.color, background.endColor, background.accentColor}, background.seed, painter, size);
        return;
    case Kind::wallpaper:
        paintWallpaper(background.wallpaper, background.seed, painter, size.width, size.height);
        return;
    case Kind::matching: drawColorBlobs(ImagePalette::matchingColors(palette), background.seed, painter, size); return;
    }
}

double backgroundLuminance(const BrandBackground& background) {
    using ImagePalette::relativeLuminance;
    using Kind = BrandBackground::Kind;
    switch (background.kind) {
    case Kind::solid:
    case Kind::image: return relativeLuminance(background.color);
    case Kind::gradient: return (relativeLuminance(background.color) + relativeLuminance(background.endColor)) / 2;
    case Kind::mesh:
        return (relativeLuminance(background.color) + relativeLuminance(background.endColor) +
                relativeLuminance(background.accentColor)) / 3;
    case Kind::wallpaper: {
        const WallpaperColors colors = wallpaperColors(background.wallpaper);
        return 0.5 * relativeLuminance(colors.horizon) + 0.5 * relativeLuminance(colors.ground);
    }
    // Blobs matched to a screenshot can be anything; a middle value keeps inks readable on most.
    case Kind::matching: return 0.4;
    }
    return 0.4;
}

void drawTexture(BrandTexture texture, const BrandBackground& background, QPainter& painter, Size size) {
    if (texture == BrandTexture::none) return;
    const double w = size.width, h = size.height, longer = std::max(w, h);
    const bool dark = backgroundLuminance(background) < 0.35;
    painter.save();
    switch (texture) {
    case BrandTexture::none: break;
    case BrandTexture::grain: drawGrain(painter, dark ? 0.16 : 0.22, longer, QRectF(0, 0, w, h)); break;
    case BrandTexture::halftone: drawHalftone(painter, dark, w, h, longer); break;
    case BrandTexture::flutedGlass: drawFlutedGlass(painter, w, h, longer); break;
    }
    painter.restore();
}

QPainterPath windowPath(const BrandLayout& layout) {
    const QRectF window = rectOf(layout.window);
    const double radius = std::min(std::min(window.width(), window.height()) / 2, layout.cornerRadius);
    QPainterPath path;
    path.addRoundedRect(window, radius, radius);
    return path;
}

void drawContentShadow(const BrandLayout& layout, QPainter& painter, double outputScale) {
    const QPainterPath window = windowPath(layout);
    painter.save();
    if (const auto& shadow = layout.shadow) {
        // The layout's blur is a blur radius; a Gaussian of half that radius as its standard
        // deviation gives a shadow of the same softness. Both offset and blur are output pixels,
        // and the device's y runs down where the canvas's runs up.
        const QPointF offset(shadow->offset.width * outputScale, -shadow->offset.height * outputScale);
        SoftShadow::paint(painter, window, offset, shadow->blur * outputScale / 2, shadow->opacity);
    }
    // White under the content: the shadow follows the window, and clear pixels of the content
    // show white rather than the background.
    painter.fillPath(window, grey(1, 1));
    painter.restore();
}

QPainterPath contentClipPath(const BrandLayout& layout) {
    if (!layout.titleBar) return windowPath(layout);
    const QRectF image = rectOf(layout.image);
    const double radius = std::min(std::min(image.width(), image.height()) / 2, layout.cornerRadius);
    const double minX = image.left(), maxX = image.right(), minY = image.top(), maxY = image.bottom();
    // y runs up: minY is the image's bottom edge, maxY its top, where the title bar sits.
    QPainterPath path(QPointF(minX, maxY));
    path.lineTo(maxX, maxY);
    path.lineTo(maxX, minY + radius);
    cornerArc(path, {maxX, minY}, {maxX - radius, minY});
    path.lineTo(minX + radius, minY);
    cornerArc(path, {minX, minY}, {minX, minY + radius});
    path.closeSubpath();
    return path;
}

void drawContent(const BrandLayout& layout, const QImage& preparedContent, QPainter& painter) {
    if (preparedContent.isNull()) return;
    const QRectF image = rectOf(layout.image);
    // The content's rows run down from the image rectangle's top edge. Filling the clip path with
    // the content, rather than clipping a drawn image, keeps the rounded corners smooth.
    QBrush content(preparedContent);
    content.setTransform(QTransform(image.width() / preparedContent.width(), 0, 0,
                                    -image.height() / preparedContent.height(), image.x(), image.bottom()));
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.fillPath(contentClipPath(layout), content);
    painter.restore();
}

void drawWindowChrome(const BrandLayout& layout, QPainter& painter, const Rect& titleBar) {
    const QPainterPath window = windowPath(layout);
    // Everything of the frame lies inside the rounded window; shapes are cut to it rather than
    // clipped so the bar's rounded top corners stay smooth.
    const auto fill = [&](const QPainterPath& shape, const QColor& color) {
        painter.fillPath(window.intersected(shape), color);
    };
    const QRectF bar = rectOf(titleBar);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    fill(rectPath(bar), layout.windowStyle == BrandWindow::browser ? grey(0.955, 1) : grey(0.93, 1));
    fill(rectPath(QRectF(bar.left(), bar.top(), bar.width(), std::max(bar.height() / 40, 1.0))), grey(0, 0.08));

    const QRectF image = rectOf(layout.image);
    const double d = 0.028 * std::max(image.width(), image.height());
    const double v = std::min(d < 28 ? 28.0 : std::round(d), bar.height());
    const double diameter = 0.42 * v;
    const std::array<QColor, 3> buttons{QColor(255, 95, 87), QColor(254, 188, 46), QColor(40, 200, 64)};
    for (std::size_t k = 0; k < buttons.size(); ++k) {
        QPainterPath button;
        button.addEllipse(QRectF(bar.left() + v / 2 + double(k) * 1.6 * diameter, bar.center().y() - diameter / 2,
                                 diameter, diameter));
        fill(button, buttons[k]);
    }
    if (const std::optional<Rect> address = layout.addressBar()) {
        const QRectF a = rectOf(*address);
        fill(capsule(a), grey(1, 1));
        fill(capsule(QRectF(a.center().x() - 0.18 * a.width(), a.center().y() - 0.09 * a.height(), 0.36 * a.width(),
                            0.18 * a.height())),
             grey(0, 0.14));
    }
    painter.restore();
}

void drawLookOverlays(const BrandPreset& look, const BrandLayout& layout, const std::optional<QImage>& picture,
                      const std::optional<QImage>& logo, QPainter& painter) {
    if (layout.titleBar) drawWindowChrome(layout, painter, *layout.titleBar);
    if (look.hairline) {
        const double longer = std::max(layout.window.absWidth(), layout.window.absHeight());
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.strokePath(windowPath(layout), QPen(grey(0, 0.16), std::max(1.0, std::round(longer / 1800))));
        painter.restore();
    }
    if (logo && !logo->isNull() && layout.logo) {
        painter.save();
        painter.setOpacity(painter.opacity() * std::clamp(look.logoOpacity, 0.0, 1.0));
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        drawUpright(painter, rectOf(*layout.logo), *logo);
        painter.restore();
    }
    if (layout.watermark) {
        const bool pictureShown =
            look.background.kind == BrandBackground::Kind::image && picture && !picture->isNull();
        drawWatermark(look, layout, pictureShown, painter);
    }
}

const QImage& grainTile() {
    // Made once under the initialisation guard of a local static, read-only afterwards.
    static const QImage tile = [] {
        QImage image(128, 128, QImage::Format_RGBX8888);
        SeededGenerator generator(0x5EED);
        for (int y = 0; y < image.height(); ++y) {
            uchar* row = image.scanLine(y);
            for (int x = 0; x < image.width(); ++x) {
                const auto level = uchar(generator.next() & 0xFF);
                row[4 * x] = row[4 * x + 1] = row[4 * x + 2] = level;
                row[4 * x + 3] = 255;
            }
        }
        return image;
    }();
    return tile;
}

} // namespace orvane
