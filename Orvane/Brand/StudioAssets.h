#pragma once
#include "OrvaneCore/Brand/BrandColor.h"
#include "OrvaneCore/Brand/BrandPreset.h"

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

    // The look's logo (at most 2048 pixels on its longer side) and picture (4096), each absent
    // when unreadable; the content's palette only for a matching background. Reads files: not on
    // the main thread.
    static StudioAssets load(const BrandPreset& look, const QImage& content);
};

} // namespace orvane
