#pragma once
#include "OrvaneCore/Support/RawEnum.h"
#include "OrvaneCore/Support/Size.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace orvane {

// The shape of a beautified picture: its natural shape, a ratio, or the size a social site asks for.
enum class BrandAspect {
    natural,
    wide,
    classic,
    square,
    portrait,
    link,
    story,
    xPost,
    linkedIn,
    openGraph,
    productHunt,
    instagram,
    dribbble,
};

template <> struct RawCases<BrandAspect> {
    static constexpr std::array<std::pair<BrandAspect, std::string_view>, 13> cases{{
        {BrandAspect::natural, "natural"},
        {BrandAspect::wide, "16:9"},
        {BrandAspect::classic, "4:3"},
        {BrandAspect::square, "1:1"},
        {BrandAspect::portrait, "4:5"},
        {BrandAspect::link, "1.91:1"},
        {BrandAspect::story, "9:16"},
        {BrandAspect::xPost, "xPost"},
        {BrandAspect::linkedIn, "linkedIn"},
        {BrandAspect::openGraph, "openGraph"},
        {BrandAspect::productHunt, "productHunt"},
        {BrandAspect::instagram, "instagram"},
        {BrandAspect::dribbble, "dribbble"},
    }};
};

// The fixed pixel size of the six formats social sites ask for; none for the others.
constexpr std::optional<Size> aspectPixelSize(BrandAspect aspect) {
    switch (aspect) {
    case BrandAspect::xPost: return Size{1600, 900};
    case BrandAspect::linkedIn: return Size{1200, 627};
    case BrandAspect::openGraph: return Size{1200, 630};
    case BrandAspect::productHunt: return Size{1270, 760};
    case BrandAspect::instagram: return Size{1080, 1350};
    case BrandAspect::dribbble: return Size{1600, 1200};
    default: return std::nullopt;
    }
}

// Width over height of the output; none for the natural shape. The social sizes give the exact
// quotient of their pixel numbers.
constexpr std::optional<double> aspectRatio(BrandAspect aspect) {
    switch (aspect) {
    case BrandAspect::natural: return std::nullopt;
    case BrandAspect::wide: return 16.0 / 9.0;
    case BrandAspect::classic: return 4.0 / 3.0;
    case BrandAspect::square: return 1.0;
    case BrandAspect::portrait: return 0.8;
    case BrandAspect::link: return 1.91;
    case BrandAspect::story: return 0.5625;
    default: {
        const Size size = *aspectPixelSize(aspect);
        return size.width / size.height;
    }
    }
}

// The two groups pickers show apart; together they hold every case in declaration order.
namespace BrandAspects {
// Only the ratio of the output.
inline constexpr std::array<BrandAspect, 7> shapes{BrandAspect::natural, BrandAspect::wide,     BrandAspect::classic,
                                                   BrandAspect::square,  BrandAspect::portrait, BrandAspect::link,
                                                   BrandAspect::story};
// Ratio and pixel size.
inline constexpr std::array<BrandAspect, 6> socialSizes{BrandAspect::xPost,       BrandAspect::linkedIn,
                                                        BrandAspect::openGraph,   BrandAspect::productHunt,
                                                        BrandAspect::instagram,   BrandAspect::dribbble};
} // namespace BrandAspects

} // namespace orvane
