#pragma once
#include "LayerKit/Layers/Layer.h"

#include <vector>

namespace layerkit {

// Fills its bounds with a gradient. Points are in the unit square of the bounds (0, 0 top left).
// Linear: from the start point to the end point, the end colours extending beyond. Radial: an
// ellipse centred on the start point whose radii reach the end point along each axis.
class GradientLayer : public Layer {
public:
    enum class Type { linear, radial };

    static std::shared_ptr<GradientLayer> make() { return std::make_shared<GradientLayer>(); }

    void setColors(std::vector<QColor> colors);
    const std::vector<QColor>& colors() const { return colors_; }
    // One per colour, rising from 0 to 1; empty spaces the colours evenly.
    void setLocations(std::vector<double> locations);
    void setStartPoint(QPointF point);
    void setEndPoint(QPointF point);
    void setType(Type type);

    bool drawsContent() const override { return !colors_.empty(); }
    void drawContent(QPainter& painter, const LayerState& state) const override;

private:
    std::vector<QColor> colors_;
    std::vector<double> locations_;
    QPointF startPoint_{0.5, 0};
    QPointF endPoint_{0.5, 1};
    Type type_ = Type::linear;
};

} // namespace layerkit
