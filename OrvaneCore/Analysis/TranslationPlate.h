#pragma once
#include "OrvaneCore/Support/Rect.h"

#include <optional>

namespace orvane {

// Where a translated line is drawn over a capture, in the image's pixels with the origin at the
// top left: the source line's rectangle, the plate that covers it and the text's size.
struct TranslationPlate {
    Rect line;         // the source line
    double pad = 0;    // the plate's margin around the line
    double band = 0;   // how far around the plate its background colour is sampled
    double fontSize = 0;
    Rect plate;

    // `box` is the line's box normalised to the image with the origin at the bottom left;
    // `unitWidth` the translation's width at font size 1. None for a line narrower or lower
    // than 2 pixels. The text shrinks to the box down to half its natural size (never below 6
    // pixels) and then widens the plate; a plate past the right edge moves left, never past 0.
    static std::optional<TranslationPlate> make(const Rect& box, double imageWidth, double imageHeight,
                                                double unitWidth);

    friend bool operator==(const TranslationPlate&, const TranslationPlate&) = default;
};

} // namespace orvane
