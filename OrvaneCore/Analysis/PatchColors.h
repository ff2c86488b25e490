#pragma once
#include "OrvaneCore/Editor/SRGBColor.h"

#include <vector>

// The colours a translated line is drawn with, from colours sampled in the image.
namespace orvane::PatchColors {

// The per-channel median of the samples around a line; white without samples.
SRGBColor background(const std::vector<SRGBColor>& samples);

// The mean of the 15 % of the samples inside a line that stand out most from the background,
// when it reaches a contrast of 3 with it; otherwise black or white, whichever contrasts more.
SRGBColor text(const std::vector<SRGBColor>& samples, const SRGBColor& background);

} // namespace orvane::PatchColors
