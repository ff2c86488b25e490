#pragma once
#include <QRect>

namespace orvane {

// How far a place in a scrolling list lies from what is visible of it: 0 when they meet, else the
// gap to the nearer edge. Pictures are made for the smallest first.
inline int gapToVisible(const QRect& place, const QRect& visible) {
    if (place.intersects(visible)) return 0;
    return place.top() > visible.bottom() ? place.top() - visible.bottom() : visible.top() - place.bottom();
}

} // namespace orvane
