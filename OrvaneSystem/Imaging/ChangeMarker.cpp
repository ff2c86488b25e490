/*
 * Paints outlines of changed regions onto a copy of a picture, and turns pictures into PNG or JPEG
 * bytes. A file is decoded either as stored or scaled and then handed to the marking step, which a
 * caller holding a decoded image can also use directly. Marking and encoding are separate calls
 * with no state between them, so the caller passes the marked image on. A failed step is reported
 * as an empty optional.
 */
#include "OrvaneSystem/Imaging/ChangeMarker.h"

#include "OrvaneSystem/Imaging/ImageDecoding.h"
#include "OrvaneSystem/Imaging/BandedPng.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace orvane::ChangeMarker {

namespace {

constexpr double thicknessShare = 0.0035;
constexpr double leastThickness = 3;
constexpr double radiusShare = 0.008;
constexpr double leastRadius = 6;
constexpr double haloOpacity = 0.85;

std::optional<QByteArray> encoded(const QImage& image, const char* format, int quality) {
    if (image.isNull()) return std::nullopt;
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (!writer.write(image)) return std::nullopt;
    return data;
}

} // namespace

QColor markColor() { return QColor::fromRgbF(0.93f, 0.33f, 0.24f); }

std::optional<QImage> marked(const QImage& image, const std::vector<Rect>& regions) {
    if (image.isNull()) return std::nullopt;
    QImage canvas = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    if (canvas.isNull() || regions.empty()) return canvas.isNull() ? std::nullopt : std::optional(canvas);
    const double width = canvas.width(), height = canvas.height(), longer = std::max(width, height);
    // Rounded to whole pixels: a longer side of 2532 gives 8.862, so 9, while one of 600 gives
    // 2.1, so 2, which is raised to 3.
    const double thickness = std::max(leastThickness, double(std::lround(thicknessShare * longer)));
    const double radius = std::max(leastRadius, radiusShare * longer);
    // A pen is centred on its path, so half of the coloured stroke falls outside the box; this
    // inset keeps that half within the picture.
    const QRectF allowed = QRectF(0, 0, width, height).adjusted(thickness / 2, thickness / 2, -thickness / 2, -thickness / 2);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    QColor halo(Qt::white);
    halo.setAlphaF(float(haloOpacity));
    for (const Rect& region : regions) {
        const Rect r = region.standardized();
        const QRectF box = QRectF(r.x * width, r.y * height, r.width * width, r.height * height)
                               .adjusted(-thickness, -thickness, thickness, thickness) & allowed;
        if (box.isEmpty() || box.width() <= 2 * thickness || box.height() <= 2 * thickness) continue;
        QPainterPath outline;
        outline.addRoundedRect(box, radius, radius);
        // The halo goes first and is 2 wider, so the coloured stroke painted over its middle
        // leaves about one pixel of white on either side.
        painter.strokePath(outline, QPen(halo, thickness + 2));
        painter.strokePath(outline, QPen(markColor(), thickness));
    }
    painter.end();
    return canvas;
}

std::optional<QImage> image(const std::filesystem::path& file, const std::vector<Rect>& regions, int maxPixelSize,
                            bool full) {
    const auto loaded = full ? decodeStoredImage(file) : decodeScaledImage(file, maxPixelSize);
    if (!loaded) return std::nullopt;
    return marked(*loaded, regions);
}

std::optional<QByteArray> pngData(const QImage& image) { return BandedPng::pngOf(image); }

std::optional<QByteArray> jpegData(const QImage& image, double quality) {
    // Rounded, then clamped: 0.857 becomes 86, and 1.2 becomes 120 and is cut to 100.
    return encoded(image, "jpeg", std::clamp(int(std::lround(quality * 100)), 0, 100));
}

} // namespace orvane::ChangeMarker
