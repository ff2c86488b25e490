#include "OrvaneSystem/Imaging/SRGBBitmap.h"

#include <QColorSpace>

#include <algorithm>

namespace orvane::SRGBBitmap {

QImage blank(int width, int height) {
    QImage bitmap(std::max(width, 1), std::max(height, 1), QImage::Format_RGBA8888_Premultiplied);
    if (bitmap.isNull()) return bitmap;
    bitmap.fill(Qt::transparent);
    bitmap.setColorSpace(QColorSpace(QColorSpace::SRgb));
    return bitmap;
}

QImage of(const QImage& image) {
    const QColorSpace sRGB(QColorSpace::SRgb);
    if (image.colorSpace() == sRGB) return image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    if (!image.colorSpace().isValid()) { // pixels without a named space are taken as sRGB
        QImage named = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
        named.setColorSpace(sRGB);
        return named;
    }
    // Converted before premultiplying, so the colour maths sees straight values.
    QImage straight = image.convertToFormat(QImage::Format_RGBA8888);
    straight.convertToColorSpace(sRGB);
    return straight.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
}

} // namespace orvane::SRGBBitmap
