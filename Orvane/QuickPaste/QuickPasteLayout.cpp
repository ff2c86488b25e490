/*
 * Computes the picker's geometry: card widths, the panel's position by the pointer and the points
 * the cards fly to.
 */
#include "Orvane/QuickPaste/QuickPasteLayout.h"

#include <algorithm>

namespace orvane::QuickPasteLayout {

namespace {
constexpr double gapToPointer = 6;
} // namespace

double cardWidth(double aspect) { return std::min(std::max(aspect * cardHeight, 54.0), 112.0); }

Placement place(QPointF mouse, std::optional<QRectF> visible) {
    QPointF origin(mouse.x() - panelSize.width() / 2, mouse.y() - gapToPointer - panelSize.height());
    if (visible) {
        if (origin.y() < visible->top()) origin.setY(mouse.y() + gapToPointer);
        origin.setX(std::max(origin.x(), visible->left()));
        // The right edge is applied last, so it wins if the area is narrower than the panel.
        origin.setX(std::min(origin.x(), visible->left() + visible->width() - panelSize.width()));
    }
    // The last value is the pointer in the panel's own coordinates.
    return {origin, origin.y() > mouse.y(), mouse - origin};
}

std::vector<QPointF> targets(const std::vector<double>& aspects, QPointF cursor, bool below) {
    double total = cardGap * (double(aspects.size()) - 1);
    for (double aspect : aspects) total += cardWidth(aspect);
    double left = cursor.x() - total / 2;
    std::vector<QPointF> result;
    for (double aspect : aspects) {
        const double width = cardWidth(aspect);
        const double x = left + width / 2;
        const double dx = x - cursor.x();
        // Highest over the pointer, falling along a parabola to a floor of 60 points.
        const double lift = std::max(44 - 0.0009 * dx * dx, 0.0) + 60;
        // Straight over the pointer the lift is 44 + 60 = 104; at 100 to the side it is 35 + 60 =
        // 95, and from about 221 on it stays 60.
        result.emplace_back(x, below ? cursor.y() + lift : cursor.y() - lift);
        left += width + cardGap;
    }
    return result;
}

} // namespace orvane::QuickPasteLayout
