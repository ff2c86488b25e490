#pragma once
#include "LayerKit/Geometry/Transform.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <variant>

namespace layerkit {

// What an animation carries for one key path: a number, a point, a size, a rectangle, a colour
// or a transform. Each key path takes exactly one of these kinds.
using Value = std::variant<double, QPointF, QSizeF, QRectF, QColor, Transform>;

enum class ValueKind { number, point, size, rect, color, transform };

ValueKind kindOf(const Value& value);
// The value that adds nothing: 0, the origin, an empty size, a transparent colour, the identity.
Value zeroOf(ValueKind kind);
// a + (b − a) × f, part by part (colours in premultiplied-free RGBA components).
Value interpolate(const Value& a, const Value& b, double f);
// The sum used by additive animations; transforms concatenate (a first, then b).
Value add(const Value& a, const Value& b);
// a − b, so that a spring from (old − new) to 0 added on top of new starts at old.
Value subtract(const Value& a, const Value& b);

} // namespace layerkit
