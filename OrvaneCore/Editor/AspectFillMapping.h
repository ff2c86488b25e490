#pragma once
#include "OrvaneCore/Support/Point.h"
#include "OrvaneCore/Support/Size.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace orvane {

// Maps a picture into the ruler's magnifier. The magnifier must show picture everywhere, never
// empty margins, so both axes take the larger of the two view/picture ratios and the picture is
// centred: whatever does not fit sticks out equally on both sides. No axis is flipped here, so a
// point comes back in the same orientation it was given in.
struct AspectFillMapping {
    Size imageSize;
    Size viewSize;

    // 1 for a picture without area, so that offsets and pixels stay finite numbers.
    double scale() const;
    // The view position of the picture's origin; below zero along the axis that sticks out.
    Point offset() const;
    Point map(Point imagePoint) const;
    // The picture pixel under a view position, or none outside the picture.
    std::optional<std::pair<std::int64_t, std::int64_t>> pixel(Point viewPoint) const;

    friend bool operator==(const AspectFillMapping&, const AspectFillMapping&) = default;
};

} // namespace orvane
