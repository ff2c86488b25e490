#pragma once
#include "OrvaneCore/Support/Point.h"
#include "OrvaneCore/Support/Size.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace orvane {

// How the pixel ruler's magnifier shows an image: scaled evenly until it covers the whole view and
// centred, so the overflowing side is cut rather than letterboxed. Points pass through unchanged in
// direction, so a caller with y growing downwards gets y growing downwards back.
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
