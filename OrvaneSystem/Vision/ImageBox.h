#pragma once
#include "OrvaneCore/Support/Rect.h"

namespace orvane {

// A rectangle in an image's pixels as the engines report it: origin at the top-left
// corner, y downward.
struct PixelBox {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

// Every box the analysis hands out is normalised to the unit square of the image as shown,
// origin at the lower-left corner, y upward; these two are the only place the flip happens.
Rect normalizedBox(const PixelBox& box, int imageWidth, int imageHeight);
PixelBox pixelBox(const Rect& normalized, int imageWidth, int imageHeight);

} // namespace orvane
