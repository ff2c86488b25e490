/*
 * Works out where a flying card is: `make` fixes the curve and starting scale once, `progress`
 * turns seconds into a fraction x of the way, and the point, scale and transforms follow from x.
 * When x passes 1 on the overshoot, curve and scale run on beyond the slot.
 */
#include "Orvane/Strip/FlightPath.h"

#include "Orvane/Strip/Springs.h"

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

// 11.5² = 132.25 is less than 4 × 55 = 220, so the spring is underdamped and overshoots.
constexpr double stiffness = 55;
constexpr double damping = 11.5;

double area(const QRectF& rect) { return rect.width() * rect.height(); }

} // namespace

const double FlightPath::springEnd = std::log(1000.0) / (damping / 2);

FlightPath FlightPath::make(const std::optional<QRectF>& source, const QRectF& target) {
    FlightPath path;
    path.end = target.center();
    if (!source) {
        // The card's bottom edge starts 30 above the screen: 80 high, it is centred at y = -70.
        path.start = QPointF(path.end.x(), -target.height() / 2 - aboveScreen);
        path.control = (path.start + path.end) / 2;
        return path;
    }
    path.start = source->center();
    // The root turns areas into a length ratio: 400 × 300 into 100 × 75 starts at scale 4.
    if (target.width() > 0 && target.height() > 0 && area(*source) > 0)
        path.startScale = std::min(std::sqrt(area(*source) / area(target)), largestStartScale);
    // Leaves the source mostly vertically and swings into the slot horizontally.
    path.control = QPointF(path.start.x() + 0.25 * (path.end.x() - path.start.x()),
                           path.end.y() + 0.1 * (path.start.y() - path.end.y()));
    return path;
}

double FlightPath::progress(double t) { return 1 + solveDampedSpring(t, -1, 0, stiffness, damping, 1).position; }

std::vector<double> FlightPath::sampleTimes(double from, double to) {
    const int n = std::max(2, int(std::round(120 * (to - from))));
    std::vector<double> times;
    times.reserve(std::size_t(n) + 1);
    for (int i = 0; i <= n; ++i) times.push_back(from + i * (to - from) / n);
    return times;
}

QPointF FlightPath::point(double x) const {
    return (1 - x) * (1 - x) * start + 2 * (1 - x) * x * control + x * x * end;
}

double FlightPath::scale(double x) const { return startScale + (1 - startScale) * x; }

layerkit::Transform FlightPath::transform(double x) const {
    const QPointF offset = point(x) - end;
    const double s = scale(x);
    return {s, s, 0, offset.x(), offset.y()};
}

layerkit::Transform FlightPath::settleTransform(double x, double cardHeight) const {
    const QPointF offset = point(x) - end;
    const double s = scale(x);
    // Scaling from the top moves the centre down: at s = 1.2 a card 100 high is lifted by 10.
    return {s, s, 0, offset.x(), (1 - s) * cardHeight / 2 + offset.y()};
}

} // namespace orvane
