#pragma once
#include "OrvaneCore/Analysis/SensitiveKind.h"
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

} // namespace orvane
