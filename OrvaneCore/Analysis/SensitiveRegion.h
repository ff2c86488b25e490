#pragma once
#include "OrvaneCore/Analysis/SensitiveKind.h"
#include "OrvaneCore/Support/HashCombine.h"
#include "OrvaneCore/Support/Rect.h"

#include <optional>
#include <string>

namespace orvane {

// One finding of sensitive content: what it is, the part of the image to cover (normalized,
// origin lower-left, like TextLine::box) and the text found.
struct SensitiveRegion {
    SensitiveKind kind = SensitiveKind::email;
    Rect box;
    std::optional<std::string> text;

    friend bool operator==(const SensitiveRegion&, const SensitiveRegion&) = default;
};

} // namespace orvane

template <> struct std::hash<orvane::SensitiveRegion> {
    std::size_t operator()(const orvane::SensitiveRegion& r) const noexcept {
        std::size_t seed = 0;
        orvane::hashCombine(seed, r.kind);
        orvane::hashCombine(seed, r.box);
        orvane::hashCombine(seed, r.text.has_value());
        if (r.text) orvane::hashCombine(seed, *r.text);
        return seed;
    }
};
