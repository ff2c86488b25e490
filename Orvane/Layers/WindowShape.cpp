/*
 * Masks a window to a shape, or removes its mask, depending on whether a compositing manager runs.
 */
#include "Orvane/Layers/WindowShape.h"

#include "OrvaneSystem/Desktop/CompositingManager.h"

#include <QPainterPath>
#include <QRegion>
#include <QWidget>

namespace orvane {

void cutToShapeWithoutCompositor(QWidget& window, const QPainterPath& shape) {
    if (compositingManagerRuns()) {
        window.clearMask();
        return;
    }
    // A mask keeps or drops whole pixels, so the outline is flattened and rounded to whole
    // coordinates.
    window.setMask(QRegion(shape.toFillPolygon().toPolygon()));
}

void cutToRoundedRectWithoutCompositor(QWidget& window, double radius) {
    QPainterPath shape;
    shape.addRoundedRect(QRectF(window.rect()), radius, radius);
    cutToShapeWithoutCompositor(window, shape);
}

} // namespace orvane
