#pragma once
#include "OrvaneCore/Brand/BrandPreset.h"

#include <optional>

namespace orvane {

// A set of optional replacements for the fields of a look; a field left unset keeps the look's.
struct LookEdit {
    std::optional<BrandBackground> background; // replaces the whole background
    std::optional<double> padding;
    std::optional<double> cornerRadius;
    std::optional<double> shadow;
    std::optional<double> shadowSoftness;
    std::optional<BrandAnchor> light;
    std::optional<BrandWindow> window;
    std::optional<bool> hairline;
    std::optional<BrandTexture> texture;
    std::optional<BrandAspect> aspect;
    std::optional<BrandAnchor> placement;

    bool isEmpty() const { return *this == LookEdit{}; }

    // The look with the edit's fields in place, clamped into range. A softness asked of a
    // shadowless look also gives it a shadow, or the softness would show nowhere.
    BrandPreset applied(const BrandPreset& preset) const;

    // Field by field, `other`'s value where it sets one, else this edit's.
    LookEdit merging(const LookEdit& other) const;

    friend bool operator==(const LookEdit&, const LookEdit&) = default;
};

} // namespace orvane
