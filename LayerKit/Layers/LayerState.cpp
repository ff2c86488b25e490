/*
 * Places a layer's bounds in its superlayer: the anchor point, a fraction of the bounds, lands on
 * the position.
 */
#include "LayerKit/Layers/LayerState.h"

namespace layerkit {

QRectF LayerState::frameBeforeTransform() const {
    const QPointF origin(position.x() - anchorPoint.x() * bounds.width(),
                         position.y() - anchorPoint.y() * bounds.height());
    return QRectF(origin, bounds.size());
}

QTransform LayerState::toSuperlayer() const {
    const QPointF anchorInBounds(bounds.x() + anchorPoint.x() * bounds.width(),
                                 bounds.y() + anchorPoint.y() * bounds.height());
    // Qt applies the leftmost matrix first, so the anchor moves to the origin, the transform acts
    // around it, and the position comes last.
    QTransform toAnchor = QTransform::fromTranslate(-anchorInBounds.x(), -anchorInBounds.y());
    if (transform.isIdentity()) return toAnchor * QTransform::fromTranslate(position.x(), position.y());
    return toAnchor * transform.matrix() * QTransform::fromTranslate(position.x(), position.y());
}

} // namespace layerkit
