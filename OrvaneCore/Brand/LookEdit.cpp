/*
 * Applies a partial edit to a look and combines two edits into one. A field without a value leaves
 * what is there alone, and an applied edit ends in a sanitized look, so out-of-range values may be
 * passed in.
 */
#include "OrvaneCore/Brand/LookEdit.h"

namespace orvane {
namespace {

template <class T> void take(T& field, const std::optional<T>& value) {
    if (value) field = *value;
}

template <class T> std::optional<T> either(const std::optional<T>& preferred, const std::optional<T>& fallback) {
    return preferred ? preferred : fallback;
}

} // namespace

BrandPreset LookEdit::applied(const BrandPreset& preset) const {
    BrandPreset p = preset;
    // The background is replaced as a whole, not member by member.
    take(p.background, background);
    take(p.padding, padding);
    take(p.cornerRadius, cornerRadius);
    if (shadow) {
        p.shadow = *shadow;
        take(p.shadowSoftness, shadowSoftness);
    } else if (shadowSoftness) {
        p.shadowSoftness = *shadowSoftness;
        // Softness alone would show nothing on a look without a shadow, so the shadow is raised to
        // 0.5. An edit that sets the shadow to 0 itself takes the branch above and keeps 0.
        if (p.shadow == 0) p.shadow = 0.5;
    }
    take(p.light, light);
    take(p.window, window);
    take(p.hairline, hairline);
    take(p.texture, texture);
    take(p.aspect, aspect);
    take(p.placement, placement);
    return p.sanitized();
}

LookEdit LookEdit::merging(const LookEdit& other) const {
    // The values of `other` win. They are matched by position, so their order must follow the
    // members of LookEdit.
    return LookEdit{
        either(other.background, background),
        either(other.padding, padding),
        either(other.cornerRadius, cornerRadius),
        either(other.shadow, shadow),
        either(other.shadowSoftness, shadowSoftness),
        either(other.light, light),
        either(other.window, window),
        either(other.hairline, hairline),
        either(other.texture, texture),
        either(other.aspect, aspect),
        either(other.placement, placement),
    };
}

} // namespace orvane
