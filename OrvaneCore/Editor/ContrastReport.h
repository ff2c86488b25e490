#pragma once
#include "OrvaneCore/Editor/SRGBColor.h"

#include <functional>
#include <string>

namespace orvane {

// The WCAG 2 contrast of two colours and the levels it passes.
struct ContrastReport {
    double ratio = 1;

    ContrastReport() = default;
    ContrastReport(const SRGBColor& a, const SRGBColor& b) : ratio(a.contrastRatio(b)) {}

    bool passesAA() const { return ratio >= 4.5; }
    bool passesAAA() const { return ratio >= 7; }
    bool passesAALarge() const { return ratio >= 3; }
    bool passesAAALarge() const { return ratio >= 4.5; }
    // Truncated, never rounded up, so a pass never shows a figure the ratio did not reach:
    // 4.4792 reads "4.47:1".
    std::string ratioText() const;

    friend bool operator==(const ContrastReport&, const ContrastReport&) = default;
};

} // namespace orvane

template <> struct std::hash<orvane::ContrastReport> {
    std::size_t operator()(const orvane::ContrastReport& c) const noexcept { return std::hash<double>{}(c.ratio); }
};
