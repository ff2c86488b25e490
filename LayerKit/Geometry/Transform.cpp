#include "LayerKit/Geometry/Transform.h"

#include <cmath>

namespace layerkit {

Transform Transform::then(const Transform& next) const {
    // next(this(p)) = tN + RN SN (t + R S p)
    const QPointF moved = next.matrix().map(QPointF(translationX, translationY));
    return {scaleX * next.scaleX, scaleY * next.scaleY, rotation + next.rotation, moved.x(), moved.y()};
}

QTransform Transform::matrix() const {
    const double c = std::cos(rotation), s = std::sin(rotation);
    // Row-vector form of Qt: [x y 1] * M, so the columns hold R S and the last row the translation.
    return QTransform(c * scaleX, s * scaleX, -s * scaleY, c * scaleY, translationX, translationY);
}

} // namespace layerkit
