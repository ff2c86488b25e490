/*
 * Paints a linear or radial gradient over the layer's bounds. The colours, locations and points
 * come from the layer itself and only the box comes from the state passed in, so the gradient
 * follows bounds that are being animated.
 */
#include "LayerKit/Layers/GradientLayer.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>

namespace layerkit {

void GradientLayer::setColors(std::vector<QColor> colors) { assign(colors_, colors); }
void GradientLayer::setLocations(std::vector<double> locations) { assign(locations_, locations); }
void GradientLayer::setStartPoint(QPointF point) { assign(startPoint_, point); }
void GradientLayer::setEndPoint(QPointF point) { assign(endPoint_, point); }
void GradientLayer::setType(Type type) { assign(type_, type); }

void GradientLayer::drawContent(QPainter& painter, const LayerState& state) const {
    const QRectF box = state.bounds;
    if (box.isEmpty()) return;
    QGradientStops stops;
    for (std::size_t i = 0; i < colors_.size(); ++i) {
        // Locations count only when there is one per colour; otherwise three colours land at 0,
        // 0.5 and 1, and a single colour at 0, which avoids dividing by zero.
        const double at = locations_.size() == colors_.size() ? locations_[i]
                          : colors_.size() > 1               ? double(i) / double(colors_.size() - 1)
                                                             : 0;
        stops.append({std::clamp(at, 0.0, 1.0), colors_[i]});
    }
    const auto inBox = [&](QPointF unit) {
        return QPointF(box.x() + unit.x() * box.width(), box.y() + unit.y() * box.height());
    };
    if (type_ == Type::linear) {
        QLinearGradient gradient(inBox(startPoint_), inBox(endPoint_));
        gradient.setStops(stops);
        painter.fillRect(box, gradient);
        return;
    }
    // A unit circle stretched to the ellipse by the brush's own transform.
    const double rx = std::abs(endPoint_.x() - startPoint_.x()) * box.width();
    const double ry = std::abs(endPoint_.y() - startPoint_.y()) * box.height();
    // Start and end must differ on both axes: the default points share x = 0.5, so a radial
    // gradient between them paints nothing.
    if (rx <= 0 || ry <= 0) return;
    QRadialGradient gradient(QPointF(0, 0), 1);
    gradient.setStops(stops);
    QBrush brush(gradient);
    const QPointF centre = inBox(startPoint_);
    // The left matrix applies first in Qt, so the circle is stretched about its own centre and
    // then moved.
    brush.setTransform(QTransform::fromScale(rx, ry) * QTransform::fromTranslate(centre.x(), centre.y()));
    painter.fillRect(box, brush);
}

} // namespace layerkit
