#pragma once
#include "OrvaneCore/Brand/BrandColor.h"

namespace orvane {

// A colour in the CSS hue-saturation-lightness model, hue as a fraction of the circle (0 up to 1).
// One code for the looks' colour turns and the palette of an image, so both agree to the bit.
struct Hsl {
    double hue = 0;
    double saturation = 0;
    double lightness = 0;

    friend bool operator==(const Hsl&, const Hsl&) = default;
};

// Red, green and blue from 0 to 1; a grey has hue and saturation 0.
Hsl rgbToHSL(double red, double green, double blue);

// The colour of an HSL triple: saturation capped at 1, lightness held to 0…1, the hue wrapped
// into the circle; a saturation of 0 or less (or not a number) gives the grey of the lightness.
BrandColor hslColor(double hue, double saturation, double lightness, double alpha);

// One channel from the two intermediate values of the conversion and a hue offset.
double hueToChannel(double p, double q, double t);

} // namespace orvane
