#include "Orvane/Editor/SensitiveFinding.h"

#include <cmath>

namespace orvane {

std::optional<SensitiveFinding> sensitiveFinding(const std::vector<SensitiveRegion>& regions, int width, int height) {
    if (regions.empty()) return std::nullopt;
    SensitiveFinding finding;
    for (const SensitiveRegion& region : regions) {
        const Rect box = region.box.standardized();
        // Outward to whole pixels, so a region never leaves a sliver of its text uncovered.
        const double left = std::floor(box.x * width), bottom = std::floor(box.y * height);
        const double right = std::ceil((box.x + box.width) * width), top = std::ceil((box.y + box.height) * height);
        finding.regions.push_back(Rect{left, bottom, right - left, top - bottom});
        finding.kinds.push_back(region.kind);
    }
    return finding;
}

} // namespace orvane
