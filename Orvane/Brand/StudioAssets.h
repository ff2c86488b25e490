#pragma once
#include "OrvaneCore/Brand/BrandColor.h"

#include <QImage>

#include <optional>
#include <vector>

namespace orvane {

// What one render of a look needs besides the look and the screenshot: the look's background
// picture and logo, when loaded, and the screenshot's dominant colours for a matching background.
struct StudioAssets {
    std::optional<QImage> picture;
    std::optional<QImage> logo;
    std::vector<BrandColor> palette;
};

} // namespace orvane
