#pragma once
#include "OrvaneCore/Support/HashCombine.h"

#include <functional>

namespace orvane::TextFit {

struct Result {
    double fontSize = 0;
    double width = 0;

    friend bool operator==(const Result&, const Result&) = default;
};

// The font size at which a translated line is drawn over the box of the line it replaces: the
// natural size (0.86 of the box height, at least the minimum) when it fits, shrunk to the box
// width when not, never below max(minimum, minimumFraction × natural); what still does not fit
// widens the drawing. `unitWidth` is the text's width at font size 1.
Result fit(double unitWidth, double boxWidth, double boxHeight, double minimumSize, double minimumFraction);

} // namespace orvane::TextFit

template <> struct std::hash<orvane::TextFit::Result> {
    std::size_t operator()(const orvane::TextFit::Result& r) const noexcept {
        std::size_t seed = 0;
        orvane::hashCombine(seed, r.fontSize);
        orvane::hashCombine(seed, r.width);
        return seed;
    }
};
