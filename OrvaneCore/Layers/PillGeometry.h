#pragma once
#include "OrvaneCore/Support/Rect.h"

namespace orvane {

// The size of a capsule pill with one line of centred text, from the text's measured width.
struct PillGeometry {
    // Text size of a pill that was never configured.
    static constexpr double defaultFontSize = 11;

    double width = 0;
    double height = 0;
    double cornerRadius = 0; // half the height: round ends
    Rect labelFrame;         // where the text sits inside the pill

    // `textWidth` in points, measured in the semibold system font of `fontSize`.
    static PillGeometry forText(double textWidth, double fontSize);

    friend bool operator==(const PillGeometry&, const PillGeometry&) = default;
};

} // namespace orvane
