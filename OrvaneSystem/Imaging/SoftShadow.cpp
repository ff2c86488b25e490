#include "OrvaneSystem/Imaging/SoftShadow.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace orvane::SoftShadow {

void paint(QPainter& painter, const QPainterPath& shape, QPointF offset, double sigma, double opacity) {
    if (!(opacity > 0) || shape.isEmpty() || painter.device() == nullptr) return;
    const double pixelSigma = std::max(sigma, 0.0);
    const QPaintDevice& device = *painter.device();
    // The shadow is laid out in the device's points, each `ratio` pixels wide (a window on a screen
    // of two pixels a point): the painter's transform, which ends in pixels, is taken back to points,
    // and so are the offset and the blur's reach, given in pixels.
    const double ratio = device.devicePixelRatioF();
    const double reach = 3 * pixelSigma / ratio + 2;
    const QTransform toPoints = painter.combinedTransform() * QTransform::fromScale(1 / ratio, 1 / ratio);
    const QPainterPath placed = toPoints.map(shape).translated(offset / ratio);
    const QRectF within(0, 0, device.width(), device.height());
    const QRectF area = placed.boundingRect().adjusted(-reach, -reach, reach, reach).intersected(within);
    if (area.isEmpty()) return;
    // A wide blur is computed on a mask a few times coarser and drawn scaled back up: a shadow has
    // no detail to lose, and a large capture's kernel would otherwise span hundreds of pixels.
    const int step = std::max(1, int(pixelSigma / 8));
    const double scale = ratio / step;
    const QRect maskArea = QRectF(area.x() * scale, area.y() * scale, area.width() * scale, area.height() * scale)
                               .toAlignedRect();
    QImage mask(maskArea.size(), QImage::Format_Alpha8);
    if (mask.isNull()) return;
    mask.fill(0);
    {
        QPainter coverage(&mask);
        coverage.setRenderHint(QPainter::Antialiasing);
        coverage.translate(-maskArea.x(), -maskArea.y());
        coverage.scale(scale, scale);
        coverage.fillPath(placed, Qt::black);
    }
    cv::Mat alpha(mask.height(), mask.width(), CV_8UC1, mask.bits(), std::size_t(mask.bytesPerLine()));
    if (pixelSigma > 0)
        cv::GaussianBlur(alpha, alpha, cv::Size(), pixelSigma / step, pixelSigma / step, cv::BORDER_CONSTANT);

    painter.save();
    painter.resetTransform();
    painter.setOpacity(painter.opacity() * std::min(opacity, 1.0));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // An alpha-only image draws as black with that alpha.
    painter.drawImage(QRectF(maskArea.x() / scale, maskArea.y() / scale, maskArea.width() / scale,
                             maskArea.height() / scale),
                      mask);
    painter.restore();
}

} // namespace orvane::SoftShadow
