#pragma once
#include <QPointF>
#include <QTransform>

namespace layerkit {

// A layer's 2-D transform, kept as its parts so that the parts can be animated one by one
// ("transform.scale", "transform.rotation.z", "transform.translation.x") and interpolated
// without the surprises of interpolating matrices. A point p maps to translation + R(S p):
// scale first, then rotation (radians, clockwise on screen since y grows downward), then
// translation, all about the layer's anchor point.
struct Transform {
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    double translationX = 0;
    double translationY = 0;

    static Transform identity() { return {}; }
    static Transform makeScale(double sx, double sy) { return {sx, sy, 0, 0, 0}; }
    static Transform makeScale(double s) { return makeScale(s, s); }
    static Transform makeRotation(double radians) { return {1, 1, radians, 0, 0}; }
    static Transform makeTranslation(double tx, double ty) { return {1, 1, 0, tx, ty}; }

    bool isIdentity() const { return *this == Transform{}; }
    // This transform, then `next` (outside it). Exact for uniform scales; a non-uniform scale under
    // a rotation would need a skew, which this form leaves out.
    Transform then(const Transform& next) const;
    // The same mapping as a matrix.
    QTransform matrix() const;
    QPointF map(QPointF p) const { return matrix().map(p); }

    friend bool operator==(const Transform&, const Transform&) = default;
};

} // namespace layerkit
