#include "OrvaneCore/Layers/PillGeometry.h"

#include <cmath>

namespace orvane {

PillGeometry PillGeometry::forText(double textWidth, double fontSize) {
    // Larger text gets a little more room at the ends.
    const double padding = fontSize <= 11 ? 20 : 22;
    PillGeometry pill;
    pill.height = std::ceil(fontSize + 10);
    pill.width = std::ceil(textWidth) + padding;
    pill.cornerRadius = pill.height / 2;
    pill.labelFrame = Rect{0, (pill.height - 1.25 * fontSize) / 2, pill.width, 1.3 * fontSize};
    return pill;
}

} // namespace orvane
