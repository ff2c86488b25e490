#include "OrvaneSystem/Imaging/VeilRenderer.h"

#include <algorithm>

namespace orvane::VeilRenderer {

std::optional<QImage> downsample(const QImage& image, int factor) {
    if (image.isNull() || factor < 1) return std::nullopt;
    const int width = std::max(1, image.width() / factor);
    const int height = std::max(1, image.height() / factor);
    QImage small = image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                       .scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (small.isNull()) return std::nullopt;
    return small;
}

} // namespace orvane::VeilRenderer
