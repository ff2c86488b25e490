/*
 * Creates looks, brings their numbers into range and switches their window frame. Sanitizing works
 * on a copy and takes its fallbacks from a default-constructed look, so the defaults are written
 * only in the field initializers. The background's angle and colours have no range here and are
 * only checked for being finite.
 */
#include "OrvaneCore/Brand/BrandPreset.h"

#include <cmath>

namespace orvane {
namespace {

// A number that is not finite takes the field's default; the rest is held within the range, the
// lower bound first so that anything at or below it lands on it.
double clamped(double value, BrandPreset::Range range, double fallback) {
    // Infinity leaves here too, so it gives the default and not the upper bound.
    if (!std::isfinite(value)) return fallback;
    // For the padding range, −3 and −0.0 both give 0, and 45 goes on to give 30.
    if (value <= range.lower) return range.lower;
    return value > range.upper ? range.upper : value;
}

void keepFinite(double& value, double fallback) {
    if (!std::isfinite(value)) value = fallback;
}

void keepFinite(BrandColor& color, const BrandColor& fallback) {
    // One bad component replaces the whole colour, so the result never mixes two colours.
    if (!std::isfinite(color.red) || !std::isfinite(color.green) || !std::isfinite(color.blue) ||
        !std::isfinite(color.alpha))
        color = fallback;
}

} // namespace

BrandPreset BrandPreset::named(std::string name) {
    BrandPreset preset;
    preset.id = Uuid::random();
    preset.name = std::move(name);
    return preset;
}

BrandPreset BrandPreset::sanitized() const {
    const BrandPreset defaults;
    BrandPreset p = *this;
    p.padding = clamped(p.padding, paddingRange, defaults.padding);
    p.cornerRadius = clamped(p.cornerRadius, cornerRadiusRange, defaults.cornerRadius);
    p.shadow = clamped(p.shadow, unitRange, defaults.shadow);
    p.shadowSoftness = clamped(p.shadowSoftness, unitRange, defaults.shadowSoftness);
    p.innerMargin = clamped(p.innerMargin, innerMarginRange, defaults.innerMargin);
    p.logoOpacity = clamped(p.logoOpacity, unitRange, defaults.logoOpacity);
    p.logoWidth = clamped(p.logoWidth, logoWidthRange, defaults.logoWidth);
    keepFinite(p.background.angle, defaults.background.angle);
    keepFinite(p.background.color, defaults.background.color);
    keepFinite(p.background.endColor, defaults.background.endColor);
    keepFinite(p.background.accentColor, defaults.background.accentColor);
    return p;
}

void BrandPreset::setWindowFrame(bool on) {
    // Switching off forgets the chosen style: a browser frame switched off and on again comes back
    // as macOS.
    if (!on) window = BrandWindow::none;
    else if (window == BrandWindow::none) window = BrandWindow::macOS;
}

} // namespace orvane
