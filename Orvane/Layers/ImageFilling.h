#pragma once
#include <QImage>
#include <QRectF>

class QPainter;

namespace orvane {

// Draws the picture over the whole box with its aspect kept, centred, so the overflowing side
// spills equally on both ends; the caller clips it to the box's shape.
void drawImageFilling(QPainter& painter, const QImage& image, const QRectF& box);

} // namespace orvane
