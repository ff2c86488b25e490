/*
 * Builds the fixed swatches once, on first use, and turns a look into JSON text and back. The
 * gradient helper makes the gradient swatches and also the base of the soft blobs, so its
 * fallbacks reach both. Neither text direction reports why it failed: encoding gives empty text
 * and decoding gives no look.
 */
#include "OrvaneCore/Brand/StudioLooks.h"

#include "OrvaneCore/Brand/BrandPresetJson.h"

namespace orvane::StudioLooks {

const std::vector<BrandColor>& colors() {
    static const std::vector<BrandColor> swatches = [] {
        std::vector<BrandColor> out;
        // A text that does not parse is left out rather than replaced, so a bad entry would
        // shorten the list and shift those after it.
        for (const char* hex : {"#F2EEE8", "#FFFFFF", "#E9EEF6", "#1C1C1E", "#0F1B3D", "#2E5E4E", "#F4D8CD", "#FFC882"})
            if (auto color = BrandColor::fromHex(hex)) out.push_back(*color);
        return out;
    }();
    return swatches;
}

const std::vector<BrandBackground>& gradients() {
    static const std::vector<BrandBackground> swatches = {
        gradient("#A1C4FD", "#C2E9FB", 120), gradient("#FBC2EB", "#A6C1EE", 135), gradient("#FDCBF1", "#E6DEE9", 90),
        gradient("#FFE29F", "#FFA99F", 135), gradient("#D4FC79", "#96E6A1", 135), gradient("#84FAB0", "#8FD3F4", 120),
        gradient("#F6D365", "#FDA085", 135), gradient("#FF9A9E", "#FAD0C4", 135), gradient("#667EEA", "#764BA2", 135),
        gradient("#6A5CFF", "#FF5CA8", 135), gradient("#0F2027", "#2C5364", 135), BrandBackground{},
    };
    return swatches;
}

const BrandBackground& defaultMeshBackground() {
    // Starts as a gradient to get both colours, then changes the kind; the angle of 135 stays.
    static const BrandBackground mesh = [] {
        BrandBackground b = gradient("#F9D7E7", "#CDE7F7", 135);
        b.kind = BrandBackground::Kind::mesh;
        b.accentColor = BrandColor::fromHex("#E5DDF7").value_or(b.accentColor);
        b.seed = 7;
        return b;
    }();
    return mesh;
}

BrandBackground gradient(std::string_view from, std::string_view to, double angle) {
    // Each colour falls back by itself: one unreadable text leaves the other colour and the angle
    // as given.
    BrandBackground background;
    background.color = BrandColor::fromHex(from).value_or(background.color);
    background.endColor = BrandColor::fromHex(to).value_or(background.endColor);
    background.angle = angle;
    return background;
}

std::string encode(const std::optional<BrandPreset>& look) {
    if (!look) return {};
    const std::optional<json::Json> object = BrandPresetJson::toJson(*look);
    return object ? json::write(*object) : std::string();
}

std::optional<BrandPreset> decode(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const std::optional<json::Json> object = json::parse(text);
    if (!object) return std::nullopt;
    std::optional<BrandPreset> look = BrandPresetJson::fromJson(*object);
    if (!look) return std::nullopt;
    // Comes last, so values read from text reach the caller only after sanitizing.
    return look->sanitized();
}

} // namespace orvane::StudioLooks
