/*
 * Does arithmetic on values that may be a number, point, size, rectangle, colour or transform. The
 * public functions first check that both operands are of one kind, then visit the first and read
 * the second as the same type. Most kinds work part by part, but colours are clamped when added or
 * subtracted, and transforms are composed instead of summed. Basic animations build their ends
 * with add and subtract, then mix them with interpolate.
 */
#include "LayerKit/Animation/Value.h"

#include <algorithm>
#include <stdexcept>

namespace layerkit {

namespace {

// The fraction is not clamped, so a spring may overshoot: from 10 to 20 at 1.1 gives 21.
double mix(double a, double b, double f) { return a + (b - a) * f; }

QColor mixColor(const QColor& a, const QColor& b, double f) {
    return QColor::fromRgbF(float(mix(a.redF(), b.redF(), f)), float(mix(a.greenF(), b.greenF(), f)),
                            float(mix(a.blueF(), b.blueF(), f)), float(mix(a.alphaF(), b.alphaF(), f)));
}

// Each part, alpha included, is held to 0 … 1: 0.8 + 0.4 gives 1, and 0.3 − 0.5 gives 0. What is
// cut off is lost, so subtracting and adding again may not restore a colour.
QColor combineColor(const QColor& a, const QColor& b, double sign) {
    const auto part = [&](double x, double y) { return float(std::clamp(x + sign * y, 0.0, 1.0)); };
    return QColor::fromRgbF(part(a.redF(), b.redF()), part(a.greenF(), b.greenF()), part(a.blueF(), b.blueF()),
                            part(a.alphaF(), b.alphaF()));
}

// Rotation is mixed as a plain number, so a change of several turns really makes them instead of
// taking the shortest way round.
Transform mixTransform(const Transform& a, const Transform& b, double f) {
    return {mix(a.scaleX, b.scaleX, f), mix(a.scaleY, b.scaleY, f), mix(a.rotation, b.rotation, f),
            mix(a.translationX, b.translationX, f), mix(a.translationY, b.translationY, f)};
}

// The d with d.then(b) == a, so an additive transform animation from d to the identity starts at a.
Transform difference(const Transform& a, const Transform& b) {
    // A scale of 0 cannot be divided out; the scale of a is then kept as it is.
    const auto ratio = [](double x, double y) { return y != 0 ? x / y : x; };
    const Transform undo{b.scaleX != 0 ? 1 / b.scaleX : 1, b.scaleY != 0 ? 1 / b.scaleY : 1, 0, 0, 0};
    // The translation of d passes through b's scale and rotation, so the offset has both undone,
    // rotation first. With b scaled by 2 and moved by 10, and a moved by 30, d moves by (30 − 10)
    // / 2 = 10; b then makes that 20 + 10 = 30.
    const QPointF offset = Transform::makeRotation(-b.rotation).then(undo).map(
        QPointF(a.translationX - b.translationX, a.translationY - b.translationY));
    return {ratio(a.scaleX, b.scaleX), ratio(a.scaleY, b.scaleY), a.rotation - b.rotation, offset.x(), offset.y()};
}

// Runs before any std::get on the second value, which would otherwise throw
// std::bad_variant_access on a mismatch.
void requireSameKind(const Value& a, const Value& b) {
    if (a.index() != b.index()) throw std::invalid_argument("LayerKit: values of different kinds");
}

} // namespace

// Relies on ValueKind listing its kinds in the same order as the alternatives of Value; change
// both together.
ValueKind kindOf(const Value& value) { return static_cast<ValueKind>(value.index()); }

Value zeroOf(ValueKind kind) {
    switch (kind) {
    case ValueKind::number: return 0.0;
    case ValueKind::point: return QPointF();
    // Spelled out because a default QSizeF is −1 by −1, not zero.
    case ValueKind::size: return QSizeF(0, 0);
    case ValueKind::rect: return QRectF();
    case ValueKind::color: return QColor(0, 0, 0, 0);
    case ValueKind::transform: return Transform{};
    }
    return 0.0;
}

Value interpolate(const Value& a, const Value& b, double f) {
    requireSameKind(a, b);
    return std::visit(
        [&](const auto& from) -> Value {
            using T = std::decay_t<decltype(from)>;
            const T& to = std::get<T>(b);
            // The last branch takes whatever type the others leave, which must be Transform; a
            // kind added to Value needs its own branch before it.
            if constexpr (std::is_same_v<T, double>) return mix(from, to, f);
            else if constexpr (std::is_same_v<T, QPointF>) return from + (to - from) * f;
            else if constexpr (std::is_same_v<T, QSizeF>) return from + (to - from) * f;
            else if constexpr (std::is_same_v<T, QRectF>)
                return QRectF(mix(from.x(), to.x(), f), mix(from.y(), to.y(), f), mix(from.width(), to.width(), f),
                              mix(from.height(), to.height(), f));
            else if constexpr (std::is_same_v<T, QColor>) return mixColor(from, to, f);
            else return mixTransform(from, to, f);
        },
        a);
}

Value add(const Value& a, const Value& b) {
    requireSameKind(a, b);
    return std::visit(
        [&](const auto& x) -> Value {
            using T = std::decay_t<decltype(x)>;
            const T& y = std::get<T>(b);
            // QRectF has no sum of its own, so corner and size are added apart: (10, 10, 100 × 50)
            // plus (5, 0, 20 × 0) is (15, 10, 120 × 50).
            if constexpr (std::is_same_v<T, QRectF>)
                return QRectF(x.topLeft() + y.topLeft(), x.size() + y.size());
            else if constexpr (std::is_same_v<T, QColor>) return combineColor(x, y, 1);
            else if constexpr (std::is_same_v<T, Transform>) return x.then(y);
            else return x + y;
        },
        a);
}

// The order counts for transforms too: the result is what has to come before b to arrive at a,
// which is how a basic animation finds its start from "to" and "by".
Value subtract(const Value& a, const Value& b) {
    requireSameKind(a, b);
    return std::visit(
        [&](const auto& x) -> Value {
            using T = std::decay_t<decltype(x)>;
            const T& y = std::get<T>(b);
            if constexpr (std::is_same_v<T, QRectF>)
                return QRectF(x.topLeft() - y.topLeft(), x.size() - y.size());
            else if constexpr (std::is_same_v<T, QColor>) return combineColor(x, y, -1);
            else if constexpr (std::is_same_v<T, Transform>) return difference(x, y);
            else return x - y;
        },
        a);
}

} // namespace layerkit
