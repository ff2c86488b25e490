/*
 * Builds the outline of a rectangle with chosen corners rounded: a plain rectangle when nothing is
 * rounded, Qt's own rounded rectangle when all corners are, and otherwise one clockwise walk from
 * the top left.
 */
#include "LayerKit/Geometry/RoundedRect.h"

#include "LayerKit/Layers/LayerState.h"

#include <algorithm>

namespace layerkit {

QPainterPath roundedRectPath(const QRectF& rect, double radius, unsigned corners) {
    QPainterPath path;
    const double r = std::clamp(radius, 0.0, std::min(rect.width(), rect.height()) / 2);
    if (r <= 0 || corners == 0) {
        path.addRect(rect);
        return path;
    }
    if (corners == allCorners) {
        path.addRoundedRect(rect, r, r);
        return path;
    }
    const double d = 2 * r;
    const auto round = [&](Corner corner) { return (corners & corner) != 0; };
    // arcTo first draws a straight line to the arc's start, so rounded corners need no lineTo.
    // Negative sweeps run clockwise: the top right arc goes from 90 to 0 degrees.
    path.moveTo(rect.left() + (round(topLeftCorner) ? r : 0), rect.top());
    if (round(topRightCorner)) path.arcTo(rect.right() - d, rect.top(), d, d, 90, -90);
    else path.lineTo(rect.topRight());
    if (round(bottomRightCorner)) path.arcTo(rect.right() - d, rect.bottom() - d, d, d, 0, -90);
    else path.lineTo(rect.bottomRight());
    if (round(bottomLeftCorner)) path.arcTo(rect.left(), rect.bottom() - d, d, d, 270, -90);
    else path.lineTo(rect.bottomLeft());
    if (round(topLeftCorner)) path.arcTo(rect.left(), rect.top(), d, d, 180, -90);
    else path.lineTo(rect.topLeft());
    path.closeSubpath();
    return path;
}

} // namespace layerkit
