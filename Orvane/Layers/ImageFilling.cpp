/*
 * Paints an image over a box, scaled by the larger of the two side ratios.
 */
#include "Orvane/Layers/ImageFilling.h"

#include <QPainter>

#include <algorithm>

namespace orvane {

void drawImageFilling(QPainter& painter, const QImage& image, const QRectF& box) {
    if (image.isNull()) return;
    const double w = image.width(), h = image.height();
    // A 200 × 100 image in a 50 × 50 box scales by 0.5 to 100 × 50.
    const double scale = std::max(box.width() / std::max(1.0, w), box.height() / std::max(1.0, h));
    painter.drawImage(QRectF(box.center().x() - w * scale / 2, box.center().y() - h * scale / 2, w * scale, h * scale), image);
}

} // namespace orvane
