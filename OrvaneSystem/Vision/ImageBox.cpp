/*
 * Maps boxes between pixels and the unit square by scaling both axes and flipping y at the box's
 * far edge.
 */
#include "OrvaneSystem/Vision/ImageBox.h"

namespace orvane {

Rect normalizedBox(const PixelBox& box, int imageWidth, int imageHeight) {
    if (imageWidth <= 0 || imageHeight <= 0) return {};
    double w = imageWidth, h = imageHeight;
    // In an image 100 high, y 10 and height 20 give 1 - 30/100 = 0.7.
    return Rect{box.x / w, 1.0 - (box.y + box.height) / h, box.width / w, box.height / h};
}

PixelBox pixelBox(const Rect& normalized, int imageWidth, int imageHeight) {
    Rect r = normalized.standardized();
    double w = imageWidth, h = imageHeight;
    return PixelBox{r.x * w, (1.0 - r.y - r.height) * h, r.width * w, r.height * h};
}

} // namespace orvane
