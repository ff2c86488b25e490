#pragma once
#include "OrvaneCore/Brand/BrandColor.h"
#include "OrvaneCore/Brand/BrandWallpaper.h"
#include "OrvaneCore/Support/HashCombine.h"
#include "OrvaneCore/Support/RawEnum.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace orvane {

// What is drawn behind a beautified screenshot. Every field keeps its value whatever the kind,
// so switching the kind back and forth loses nothing.
struct BrandBackground {
    enum class Kind { solid, gradient, image, mesh, wallpaper, matching };

    static constexpr BrandColor defaultColor = BrandColor::defaultColor;
    static constexpr BrandColor defaultEndColor = BrandColor::defaultEndColor;
    static constexpr BrandColor defaultAccentColor = BrandColor::defaultAccentColor;

    Kind kind = Kind::gradient;
    BrandColor color = defaultColor;            // the plain colour, and the gradient's first
    BrandColor endColor = defaultEndColor;      // the gradient's second colour
    BrandColor accentColor = defaultAccentColor; // the soft blobs' third colour
    double angle = 135;                         // degrees, counter-clockwise from +x with y up
    std::optional<std::string> imagePath;
    BrandWallpaper wallpaper = BrandWallpaper::dunes;
    std::uint64_t seed = 1;

    friend bool operator==(const BrandBackground&, const BrandBackground&) = default;
};

template <> struct RawCases<BrandBackground::Kind> {
    using Kind = BrandBackground::Kind;
    static constexpr std::array<std::pair<Kind, std::string_view>, 6> cases{{
        {Kind::solid, "solid"},
        {Kind::gradient, "gradient"},
        {Kind::image, "image"},
        {Kind::mesh, "mesh"},
        {Kind::wallpaper, "wallpaper"},
        {Kind::matching, "matching"},
    }};
};

} // namespace orvane

template <> struct std::hash<orvane::BrandBackground> {
    std::size_t operator()(const orvane::BrandBackground& b) const noexcept {
        std::size_t seed = 0;
        orvane::hashCombine(seed, b.kind);
        orvane::hashCombine(seed, b.color);
        orvane::hashCombine(seed, b.endColor);
        orvane::hashCombine(seed, b.accentColor);
        orvane::hashCombine(seed, b.angle);
        orvane::hashCombine(seed, b.imagePath);
        orvane::hashCombine(seed, b.wallpaper);
        orvane::hashCombine(seed, b.seed);
        return seed;
    }
};
