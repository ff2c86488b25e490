/*
 * Picks a background and a text colour from image samples. The background is a per-channel median,
 * which a few stray samples hardly move; the text colour averages the samples whose luma lies
 * farthest from that background and gives way to black or white when the contrast is too low.
 */
#include "OrvaneCore/Analysis/PatchColors.h"

#include <algorithm>
#include <cmath>

namespace orvane::PatchColors {

namespace {

constexpr double minimumContrast = 3;
constexpr std::size_t textSamplePercent = 15;

double contrast(const SRGBColor& a, const SRGBColor& b) { return a.contrastRatio(b); }

// Weighted on the stored channel values, without linearising: only an ordering is wanted.
double luma(const SRGBColor& c) { return c.luma(); }

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    // For an even count this is the upper middle value, index 2 of 4; values must not be empty.
    return values[values.size() / 2];
}

} // namespace

SRGBColor background(const std::vector<SRGBColor>& samples) {
    if (samples.empty()) return SRGBColor::white();
    std::vector<double> r, g, b;
    for (const auto& s : samples) r.push_back(s.red), g.push_back(s.green), b.push_back(s.blue);
    return {median(r), median(g), median(b)};
}

SRGBColor text(const std::vector<SRGBColor>& samples, const SRGBColor& background) {
    // Equal contrast goes to black.
    const SRGBColor fallback =
        contrast(background, SRGBColor::black()) >= contrast(background, SRGBColor::white()) ? SRGBColor::black()
                                                                                             : SRGBColor::white();
    if (samples.empty()) return fallback;
    std::vector<SRGBColor> ordered = samples;
    const double base = luma(background);
    std::stable_sort(ordered.begin(), ordered.end(), [&](const SRGBColor& a, const SRGBColor& b) {
        return std::fabs(luma(a) - base) > std::fabs(luma(b) - base);
    });
    // Whole-number division: 20 samples give 3, 6 would give 0, so at least one is taken and the
    // mean never divides by zero.
    const std::size_t k = std::max<std::size_t>(1, textSamplePercent * ordered.size() / 100);
    SRGBColor sum;
    for (std::size_t i = 0; i < k; ++i) {
        sum.red += ordered[i].red;
        sum.green += ordered[i].green;
        sum.blue += ordered[i].blue;
    }
    const SRGBColor mean{sum.red / double(k), sum.green / double(k), sum.blue / double(k)};
    return contrast(mean, background) >= minimumContrast ? mean : fallback;
}

} // namespace orvane::PatchColors
