#pragma once
#include "OrvaneCore/Support/RawEnum.h"

#include <array>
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

} // namespace orvane
