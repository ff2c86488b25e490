/*
 * Works out the area a mark covers and makes moved or scaled copies of it. Each operation visits
 * the shape with handlers for the kinds that need their own rule, and a generic handler takes the
 * rest through their `rect`. A new kind without a `rect` does not compile until it has its own
 * handlers.
 */
#include "Orvane/Editor/Annotation.h"

#include "Orvane/Editor/EditorTextMeasuring.h"
#include "OrvaneCore/Support/Overloaded.h"

#include <algorithm>

namespace orvane {
namespace {

QRectF grown(const QRectF& r, double by) { return r.adjusted(-by, -by, by, by); }

QRectF movedRect(const QRectF& r, double dx, double dy) { return r.translated(dx, dy); }

} // namespace

QRectF boundingBox(const std::vector<QPointF>& points) {
    if (points.empty()) return {};
    double left = points[0].x(), right = left, bottom = points[0].y(), top = bottom;
    for (const QPointF& p : points) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        bottom = std::min(bottom, p.y());
        top = std::max(top, p.y());
    }
    // With y up, the rectangle's y is the lowest point: (2, 5) and (6, 1) give x 2, y 1, width 4,
    // height 4.
    return {left, bottom, right - left, top - bottom};
}

QRectF Annotation::bounds(const EditorTextMeasuring& measuring) const {
    const double lw = lineWidth;
    // At line width 3 a stroke grows by 3 on each side, an arrow by 9 to take in its head, and
    // text is measured at size 18. Boxed kinds are normalized here, so (10, 10, -4, 6) is reported
    // as (6, 10, 4, 6).
    return std::visit(Overloaded{
                          [&](const Stroke& s) { return grown(boundingBox(s.points), lw); },
                          [&](const Highlight& h) { return grown(boundingBox(h.points), lw); },
                          [&](const Arrow& a) { return grown(boundingBox({a.start, a.tip}), 3 * lw); },
                          [&](const Text& t) { return QRectF(t.point, measuring.textSize(t.text, 6 * lw)); },
                          [&](const Counter& c) {
                              // At line width 3 the side is 30, so a badge at (50, 50) covers 35
                              // to 65 on both axes.
                              const double side = 10 * lw;
                              return QRectF(c.point.x() - side / 2, c.point.y() - side / 2, side, side);
                          },
                          [](const auto& boxed) { return boxed.rect.normalized(); },
                      },
                      shape);
}

Annotation Annotation::moved(double dx, double dy) const {
    Annotation a = *this;
    // The CutOut handler is preferred to the generic one, which would move a band along both axes.
    std::visit(Overloaded{
                   [&](Stroke& s) {
                       for (QPointF& p : s.points) p += QPointF(dx, dy);
                   },
                   [&](Highlight& h) {
                       for (QPointF& p : h.points) p += QPointF(dx, dy);
                   },
                   [&](Arrow& arrow) {
                       arrow.start += QPointF(dx, dy);
                       arrow.tip += QPointF(dx, dy);
                   },
                   [&](Text& t) { t.point += QPointF(dx, dy); },
                   [&](Counter& c) { c.point += QPointF(dx, dy); },
                   [&](CutOut& c) { c.rect = movedRect(c.rect, c.columns ? dx : 0, c.columns ? 0 : dy); },
                   [&](auto& boxed) { boxed.rect = movedRect(boxed.rect, dx, dy); },
               },
               a.shape);
    return a;
}

Annotation Annotation::scaled(double sx, double sy) const {
    Annotation a = *this;
    const auto point = [&](QPointF& p) { p = QPointF(p.x() * sx, p.y() * sy); };
    std::visit(Overloaded{
                   [&](Stroke& s) { std::ranges::for_each(s.points, point); },
                   [&](Highlight& h) { std::ranges::for_each(h.points, point); },
                   [&](Arrow& arrow) {
                       point(arrow.start);
                       point(arrow.tip);
                   },
                   [&](Text& t) { point(t.point); },
                   [&](Counter& c) { point(c.point); },
                   [&](auto& boxed) {
                       const QRectF r = boxed.rect;
                       // A negative side keeps its sign: (10, 10, -4, 6) scaled by 2 and 0.5
                       // becomes (20, 5, -8, 3).
                       boxed.rect = QRectF(r.x() * sx, r.y() * sy, r.width() * sx, r.height() * sy);
                   },
               },
               a.shape);
    // Width 3 scaled by 2 and 1 becomes 4.5.
    a.lineWidth = lineWidth * (sx + sy) / 2;
    return a;
}

} // namespace orvane
