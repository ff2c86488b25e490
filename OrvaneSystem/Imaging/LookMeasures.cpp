/*
 * Brings an image into one byte layout and hands the bytes to the margin and palette algorithms.
 * Margins are measured at full size, the palette on a shrunken copy.
 */
#include "OrvaneSystem/Imaging/LookMeasures.h"

#include "OrvaneCore/Editor/ImagePalette.h"

#include <QColorSpace>

#include <algorithm>
#include <span>

namespace orvane::LookMeasures {
namespace {

// 8-bit RGBA, alpha premultiplied and last, sRGB, top row first: the layout the measures read.
QImage bitmapOf(const QImage& image) {
    QImage bitmap = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    if (bitmap.colorSpace().isValid() && bitmap.colorSpace() != QColorSpace(QColorSpace::SRgb))
        bitmap.convertToColorSpace(QColorSpace(QColorSpace::SRgb));
    return bitmap;
}

// The span only borrows the pixels, so the bitmap must outlive it.
std::span<const std::uint8_t> bytesOf(const QImage& bitmap) {
    return {bitmap.constBits(), std::size_t(bitmap.sizeInBytes())};
}

} // namespace

ContentMargins marginsOfImage(const QImage& image) {
    const QImage bitmap = bitmapOf(image);
    if (bitmap.isNull()) return ContentMargins::none;
    return ContentMargins::detect(bytesOf(bitmap), bitmap.width(), bitmap.height(), bitmap.bytesPerLine(), 10);
}

std::vector<BrandColor> paletteOfImage(const QImage& image) {
    if (image.isNull()) return {};
    const double scale = std::min(160.0 / std::max(image.width(), image.height()), 1.0);
    // A 1600 × 900 image gets scale 0.1 and becomes 160 × 90. For 4000 × 10 the height would be
    // cut from 0.4 to 0, so each side is kept at 1 or more.
    const QSize size(std::max(1, int(image.width() * scale)), std::max(1, int(image.height() * scale)));
    const QImage small = bitmapOf(image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    if (small.isNull()) return {};
    return ImagePalette::dominantColors(bytesOf(small), small.width(), small.height(), small.bytesPerLine(), 4);
}

} // namespace orvane::LookMeasures
