#include "OrvaneCore/Brand/BrandPreset.h"

#include <algorithm>

namespace orvane {
namespace {

double clamped(double value, double lowest, double highest) { return std::min(std::max(value, lowest), highest); }

} // namespace

BrandPreset BrandPreset::named(std::string name) {
    BrandPreset preset;
    preset.id = Uuid::random();
    preset.name = std::move(name);
    return preset;
}

BrandPreset BrandPreset::sanitized() const {
    BrandPreset p = *this;
    p.padding = clamped(p.padding, 0, 30);
    p.cornerRadius = clamped(p.cornerRadius, 0, 12);
    p.shadow = clamped(p.shadow, 0, 1);
    p.shadowSoftness = clamped(p.shadowSoftness, 0, 1);
    p.innerMargin = clamped(p.innerMargin, 0, 12);
    p.logoOpacity = clamped(p.logoOpacity, 0, 1);
    p.logoWidth = clamped(p.logoWidth, 4, 40);
    return p;
}

void BrandPreset::setWindowFrame(bool on) {
    if (!on) window = BrandWindow::none;
    else if (window == BrandWindow::none) window = BrandWindow::macOS;
}

} // namespace orvane
