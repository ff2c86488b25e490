#pragma once
#include "LayerKit/Geometry/Transform.h"

#include <QColor>
#include <QPointF>
#include <QRectF>

namespace layerkit {

// The corners a corner radius rounds; the others stay square.
enum Corner : unsigned {
    topLeftCorner = 1,
    topRightCorner = 2,
    bottomLeftCorner = 4,
    bottomRightCorner = 8,
    allCorners = 15,
};

// Every animatable value of a layer. A layer keeps one as its model; the renderer draws a copy
// with the running animations applied (the presentation). Coordinates are points, y downward.
struct LayerState {
    QRectF bounds;
    QPointF position;
    QPointF anchorPoint{0.5, 0.5};
    double zPosition = 0;
    Transform transform;
    double opacity = 1;
    bool hidden = false;
    QColor backgroundColor{0, 0, 0, 0};
    double cornerRadius = 0;
    unsigned maskedCorners = allCorners;
    double borderWidth = 0;
    QColor borderColor{0, 0, 0};
    QColor shadowColor{0, 0, 0};
    double shadowOpacity = 0;
    double shadowRadius = 3;
    QPointF shadowOffset{0, 3};
    // Drawn by shape layers only.
    QColor fillColor{0, 0, 0};
    QColor strokeColor{0, 0, 0, 0};
    double lineWidth = 1;

    // The layer's rectangle in its superlayer's space, before the transform.
    QRectF frameBeforeTransform() const;
    // Maps this layer's bounds space into its superlayer's space.
    QTransform toSuperlayer() const;

    friend bool operator==(const LayerState&, const LayerState&) = default;
};

} // namespace layerkit
