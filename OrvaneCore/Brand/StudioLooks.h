#pragma once
#include "OrvaneCore/Brand/BrandPreset.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The studio's fixed swatches and the text form of the look of the image being edited.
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

// The plain colour swatches, in the order the sidebar shows them.
const std::vector<BrandColor>& colors();
// The twelve gradient swatches; the last is the default background.
const std::vector<BrandBackground>& gradients();
// The soft blobs a look gets when it first turns to them: pink, sky and lilac, seed 7.
const BrandBackground& defaultMeshBackground();

// A gradient between two "#RRGGBB" texts, otherwise the default background; for the built-in
// swatches, whose texts always read.
BrandBackground gradient(std::string_view from, std::string_view to, double angle);

// The look as JSON text; empty text for no look or one that cannot be written.
std::string encode(const std::optional<BrandPreset>& look);
// The look a text holds, sanitized; none for empty text or text that is no look.
std::optional<BrandPreset> decode(std::string_view text);

} // namespace orvane::StudioLooks
