#pragma once
#include "OrvaneCore/Brand/BrandBackground.h"

namespace orvane::StudioLooks {

// The warm off-white of paper looks, #F2EEE8.
inline constexpr BrandColor paper = rgb(242, 238, 232);

// The plain paper background: a solid of the paper colour, every other part as in the default
// background. Looks made of words or by the model add the grain texture to it.
inline BrandBackground paperBackground() {
    BrandBackground background;
    background.kind = BrandBackground::Kind::solid;
    background.color = paper;
    return background;
}

} // namespace orvane::StudioLooks
