#pragma once
#include "OrvaneCore/Support/Point.h"
#include "OrvaneCore/Support/Size.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace orvane {

// An image scaled uniformly until it covers a whole view, centred; parts of it may fall outside.
// Neither side flips an axis: both use whichever orientation the caller works in.
struct AspectFillMapping {
    Size imageSize;
    Size viewSize;

    // 1 for an image without area.
    double scale() const;
    // Where the image's origin lands in the view; negative on the axis that overflows.
    Point offset() const;
    Point map(Point imagePoint) const;
    // The whole pixel under a view point, or none outside the image.
    std::optional<std::pair<std::int64_t, std::int64_t>> pixel(Point viewPoint) const;

    friend bool operator==(const AspectFillMapping&, const AspectFillMapping&) = default;
};

} // namespace orvane
