#pragma once
#include "OrvaneCore/Brand/BrandColor.h"
#include "OrvaneCore/Editor/ContentMargins.h"

#include <QImage>

#include <vector>

// What a look measures of the screenshot it frames. Stateless; any thread (the studio runs them off
// the main thread).
namespace orvane::LookMeasures {

// The uniform border around the content of the whole image, at its own pixel size (tolerance 10);
// none when the image is empty.
ContentMargins marginsOfImage(const QImage& image);

// The four dominant colours of the image drawn at most 160 pixels on its longer side (never
// enlarged); empty for an empty image.
std::vector<BrandColor> paletteOfImage(const QImage& image);

} // namespace orvane::LookMeasures
