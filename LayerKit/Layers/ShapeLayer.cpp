/*
 * Paints a path held by the layer with the colours and line width of the state it is handed. Those
 * three are set through setValue and live in the model, so a presentation can differ from it;
 * path, cap, join and dashes come straight from the fields.
 */
#include "LayerKit/Layers/ShapeLayer.h"

#include "LayerKit/Geometry/SharedPath.h"

#include <QPainter>
#include <QPen>

namespace layerkit {

void ShapeLayer::setPath(const QPainterPath& path) {
    if (path_ == path) return;
    path_ = path;
    // The incoming path carries a fill rule of its own; replacing it lets setPath and setFillRule
    // be called in either order.
    path_.setFillRule(fillRule_);
    prepareForSharedDrawing(path_);
    changed();
}

void ShapeLayer::setFillColor(const QColor& color) { setValue("fillColor", color); }
void ShapeLayer::setStrokeColor(const QColor& color) { setValue("strokeColor", color); }
void ShapeLayer::setLineWidth(double width) { setValue("lineWidth", width); }

void ShapeLayer::setFillRule(Qt::FillRule rule) {
    if (fillRule_ == rule) return;
    fillRule_ = rule;
    path_.setFillRule(rule);
    prepareForSharedDrawing(path_);
    changed();
}

void ShapeLayer::setLineCap(Qt::PenCapStyle cap) { assign(lineCap_, cap); }
void ShapeLayer::setLineJoin(Qt::PenJoinStyle join) { assign(lineJoin_, join); }
void ShapeLayer::setLineDashPattern(std::vector<double> pattern) { assign(dashPattern_, pattern); }

void ShapeLayer::drawContent(QPainter& painter, const LayerState& state) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (state.fillColor.alpha() > 0) painter.fillPath(path_, state.fillColor);
    if (state.strokeColor.alpha() > 0 && state.lineWidth > 0) {
        QPen pen(state.strokeColor, state.lineWidth, Qt::SolidLine, lineCap_, lineJoin_);
        // The test above keeps lineWidth above zero for the division: a 6-point dash at width 2
        // becomes 3.
        if (!dashPattern_.empty()) {
            QList<qreal> dashes;
            // Qt counts dashes in line widths.
            for (double length : dashPattern_) dashes.append(length / state.lineWidth);
            pen.setDashPattern(dashes);
        }
        painter.strokePath(path_, pen);
    }
    painter.restore();
}

} // namespace layerkit
