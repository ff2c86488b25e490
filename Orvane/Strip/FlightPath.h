#pragma once
#include "LayerKit/Geometry/Transform.h"

#include <QPointF>
#include <QRectF>

#include <optional>
#include <vector>

namespace orvane {

// The curve a new capture's card flies along, in the overlay window's coordinates (points, y
// downward): a quadratic Bézier from where the capture was taken to the centre of its slot, with
// the card's scale easing from its start size to the slot's. Its progress follows one spring
// (stiffness 55, damping 11.5, mass 1, released from rest), split into the flight proper, drawn
// in the overlay, and the settle, which the lantern card on the strip plays itself.
struct FlightPath {
    // Where the flight proper ends and the card is handed over.
    static constexpr double handOver = 0.75;
    // The whole spring: until its envelope has fallen to a thousandth, ln(1000) ÷ 5.75.
    static const double springEnd;
    // Where an unknown origin starts: this far above the screen's top edge, over the slot.
    static constexpr double aboveScreen = 30;
    static constexpr double largestStartScale = 5;

    QPointF start;
    QPointF control;
    QPointF end;
    double startScale = 1;

    // `source` and `target` in window coordinates. A source of no area says where the capture was
    // taken but not how large it was: the card starts at the slot's size instead of at nothing.
    static FlightPath make(const std::optional<QRectF>& source, const QRectF& target);

    // The spring's progress t seconds after release: 0 at the start, past 1 on its overshoot.
    static double progress(double t);
    // The key-frame times of a stretch of the spring, about 120 a second, both ends included.
    static std::vector<double> sampleTimes(double from, double to);

    QPointF point(double x) const;
    double scale(double x) const;
    // The flying card, which sits at `end`, moved back to the curve and scaled about its centre.
    layerkit::Transform transform(double x) const;
    // The same place for the lantern card on the strip, which hangs by its top edge: the scale
    // about the top is moved down by what a scale about the centre would have kept.
    layerkit::Transform settleTransform(double x, double cardHeight) const;
};

} // namespace orvane
