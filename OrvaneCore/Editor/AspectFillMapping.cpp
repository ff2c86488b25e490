/*
 * Computes one scale and one centring offset, used forwards by map and backwards by pixel.
 */
#include "OrvaneCore/Editor/AspectFillMapping.h"

#include <algorithm>
#include <cmath>

namespace orvane {

double AspectFillMapping::scale() const {
    if (!(imageSize.width > 0) || !(imageSize.height > 0)) return 1;
    return std::max(viewSize.width / imageSize.width, viewSize.height / imageSize.height);
}

Point AspectFillMapping::offset() const {
    const double s = scale();
    // A 100 by 50 picture in a 100 by 100 view has scale 2 and offset (-50, 0), so view point (0,
    // 0) falls on pixel (25, 0).
    return {(viewSize.width - imageSize.width * s) / 2, (viewSize.height - imageSize.height * s) / 2};
}

Point AspectFillMapping::map(Point p) const {
    const double s = scale();
    const Point o = offset();
    return {p.x * s + o.x, p.y * s + o.y};
}

std::optional<std::pair<std::int64_t, std::int64_t>> AspectFillMapping::pixel(Point v) const {
    const double s = scale();
    const Point o = offset();
    const double px = std::floor((v.x - o.x) / s), py = std::floor((v.y - o.y) / s);
    const double width = std::trunc(imageSize.width), height = std::trunc(imageSize.height);
    // Negating the whole test also rejects NaN, so the casts below only see values inside the
    // picture.
    if (!(px >= 0 && px < width && py >= 0 && py < height)) return std::nullopt;
    return std::pair{static_cast<std::int64_t>(px), static_cast<std::int64_t>(py)};
}

} // namespace orvane
