/*
 * Settles which part of a screenshot stays, then the padding, then the size, each from the one
 * before.
 */
#include "OrvaneCore/Editor/ContentPreparation.h"

#include <algorithm>
#include <cmath>

namespace orvane {

ContentPreparation ContentPreparation::prepare(const ContentMargins& margins, const BrandPreset& look, double width,
                                               double height) {
    const ContentMargins trims = look.autoBalance ? margins.excess() : ContentMargins{};
    ContentPreparation p;
    p.kept = {double(trims.left), double(trims.top), width - double(trims.left + trims.right),
              height - double(trims.top + trims.bottom)};
    if (p.kept.width < 1 || p.kept.height < 1) p.kept = {0, 0, width, height};
    // A kept part of 800 by 600 with a clamped inner margin of 5 gives an inset of 40 and a size
    // of 880 by 680.
    p.inset = std::round(std::max(p.kept.width, p.kept.height) * look.sanitized().innerMargin / 100);
    p.size = {p.kept.width + 2 * p.inset, p.kept.height + 2 * p.inset};
    return p;
}

} // namespace orvane
