#pragma once
#include "LayerKit/Layers/Layer.h"

#include <QPainterPath>

#include <vector>

namespace layerkit {

// Fills and strokes a path given in the layer's bounds space. The fill colour, stroke colour and
// line width are animatable ("fillColor", "strokeColor", "lineWidth").
class ShapeLayer : public Layer {
public:
    static std::shared_ptr<ShapeLayer> make() { return std::make_shared<ShapeLayer>(); }

    const QPainterPath& path() const { return path_; }
    void setPath(const QPainterPath& path);
    QColor fillColor() const { return model().fillColor; }
    void setFillColor(const QColor& color);
    QColor strokeColor() const { return model().strokeColor; }
    void setStrokeColor(const QColor& color);
    double lineWidth() const { return model().lineWidth; }
    void setLineWidth(double width);
    void setFillRule(Qt::FillRule rule);
    void setLineCap(Qt::PenCapStyle cap);
    void setLineJoin(Qt::PenJoinStyle join);
    // Dash and gap lengths in points; empty draws a solid line.
    void setLineDashPattern(std::vector<double> pattern);

    bool drawsContent() const override { return !path_.isEmpty(); }
    void drawContent(QPainter& painter, const LayerState& state) const override;

private:
    QPainterPath path_;
    Qt::FillRule fillRule_ = Qt::WindingFill;
    Qt::PenCapStyle lineCap_ = Qt::FlatCap;
    Qt::PenJoinStyle lineJoin_ = Qt::MiterJoin;
    std::vector<double> dashPattern_;
};

} // namespace layerkit
