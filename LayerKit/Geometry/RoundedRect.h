#pragma once
#include <QPainterPath>
#include <QRectF>

namespace layerkit {

// A rectangle whose listed corners (Corner flags) are rounded by `radius`, limited to half the
// shorter side as the system does.
QPainterPath roundedRectPath(const QRectF& rect, double radius, unsigned corners = 15);

} // namespace layerkit
