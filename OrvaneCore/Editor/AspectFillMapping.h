#pragma once
#include "OrvaneCore/Support/Point.h"
#include "OrvaneCore/Support/Size.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace orvane {

// The pixel ruler's magnifier fills its view with the image: one scale for both axes, large enough
// to cover the view, and centred, so the image's longer side is cropped rather than framed by bars.
// Axes keep the caller's direction: coordinates with y growing downwards come back that way.
struct AspectFillMapping {
    Size imageSize;
    Size viewSize;

    // An image without area has nothing to scale; 1 keeps the mapping finite.
    double scale() const;
    // Where the image's origin lands in the view; negative on the axis that overflows.
    Point offset() const;
    Point map(Point imagePoint) const;
    // The whole pixel under a view point, or none where the view shows no image.
    std::optional<std::pair<std::int64_t, std::int64_t>> pixel(Point viewPoint) const;

    friend bool operator==(const AspectFillMapping&, const AspectFillMapping&) = default;
};

} // namespace orvane
