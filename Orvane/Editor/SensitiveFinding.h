#pragma once
#include "OrvaneCore/Analysis/SensitiveKind.h"
#include "OrvaneCore/Analysis/SensitiveRegion.h"
#include "OrvaneCore/Support/Rect.h"

#include <optional>
#include <vector>

namespace orvane {

// The sensitive text found in an edited image: where (the document's image coordinates), of which
// kinds, and how many regions have been hidden since.
struct SensitiveFinding {
    std::vector<Rect> regions;
    std::vector<SensitiveKind> kinds;
    std::optional<int> hidden;

    friend bool operator==(const SensitiveFinding&, const SensitiveFinding&) = default;
};

// The regions found in an image of that pixel size (boxes normalised to it, origin bottom-left) as a
// finding in its pixels, each box made whole outward; none when nothing was found.
std::optional<SensitiveFinding> sensitiveFinding(const std::vector<SensitiveRegion>& regions, int width, int height);

} // namespace orvane
