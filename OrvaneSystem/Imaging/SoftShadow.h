#pragma once
#include <QPointF>

class QPainter;
class QPainterPath;

// A soft black shadow under a shape, laid down in device pixels whatever the painter's scale: the
// shape's coverage as an alpha mask, moved, blurred with a Gaussian and drawn at an opacity. Any
// thread.
namespace orvane::SoftShadow {

// `shape` is in the painter's current coordinates; `offset` (x right, y down) and `sigma` are in
// device pixels. Only the shape's bounds grown by three sigmas are blurred, within the device.
void paint(QPainter& painter, const QPainterPath& shape, QPointF offset, double sigma, double opacity);

} // namespace orvane::SoftShadow
