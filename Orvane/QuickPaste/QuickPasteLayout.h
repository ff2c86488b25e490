#pragma once
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>
#include <vector>

namespace orvane {

// Where the quick-paste picker and its cards go, in screen points with y growing downward: a
// 660 × 200 panel just above the pointer (below it near the top of the screen), and the cards on
// a shallow arc centred on the pointer.
namespace QuickPasteLayout {

inline constexpr QSizeF panelSize{660, 200};
inline constexpr double cardHeight = 68;
inline constexpr double cardGap = 12;

// Wide captures are held to 112 points, tall ones to at least 54.
double cardWidth(double aspect);

struct Placement {
    QPointF origin;  // the panel's top-left corner on the screen
    bool below = false;
    QPointF cursor;  // the pointer inside the panel
};
// `visible` is the usable area of the screen under the pointer; none places without clamping.
Placement place(QPointF mouse, std::optional<QRectF> visible);

// The resting centre of each card inside the panel.
std::vector<QPointF> targets(const std::vector<double>& aspects, QPointF cursor, bool below);

} // namespace QuickPasteLayout
} // namespace orvane
