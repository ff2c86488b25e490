// Apart from the decoding, so the engines' module can scale its video frames the same way.
#include "OrvaneSystem/Imaging/ImageDecoding.h"

#include <algorithm>

namespace orvane {

double fittingScale(QSize size, int maxPixelSize) {
    int longer = std::max(size.width(), size.height());
    if (longer <= 0 || maxPixelSize <= 0 || longer <= maxPixelSize) return 1.0;
    return double(maxPixelSize) / double(longer);
}

} // namespace orvane
