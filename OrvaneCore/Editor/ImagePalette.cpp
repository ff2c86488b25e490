/*
 * Picks the leading colours of a bitmap and derives a matching trio from a list of colours.
 * dominantColors samples pixels on a grid, gathers them in weighted buckets, sorts these and takes
 * the mean colours that differ enough from those already taken. matchingColors reads no pixels: it
 * scores the colours it is given, picks one as seed and builds three around the seed's hue.
 */
#include "OrvaneCore/Editor/ImagePalette.h"

#include "OrvaneCore/Editor/SRGBColor.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace orvane::ImagePalette {
namespace {

struct Bucket {
    double weight = 0;
    double red = 0, green = 0, blue = 0;
};

double distance(const BrandColor& a, const BrandColor& b) {
    return std::sqrt((a.red - b.red) * (a.red - b.red) + (a.green - b.green) * (a.green - b.green) +
                     (a.blue - b.blue) * (a.blue - b.blue));
}

// Hues count in turns, so 1.04 comes back as 0.04.
double wrapped(double hue) { return hue - std::floor(hue); }

} // namespace

std::vector<BrandColor> dominantColors(std::span<const std::uint8_t> bytes, std::int64_t width, std::int64_t height,
                                       std::int64_t stride, int count) {
    if (width <= 0 || height <= 0 || stride < 4 * width || static_cast<std::int64_t>(bytes.size()) < stride * height ||
        count <= 0)
        return {};
    // A 4000 by 3000 image has 300 times 40,000 pixels; the root, about 17.3, is floored, so every
    // 17th pixel of every 17th row is read.
    const auto step = std::max<std::int64_t>(1, std::int64_t(std::floor(std::sqrt(double(width * height) / 40000))));
    std::unordered_map<int, Bucket> buckets;
    for (std::int64_t y = 0; y < height; y += step)
        for (std::int64_t x = 0; x < width; x += step) {
            const std::uint8_t* p = bytes.data() + y * stride + x * 4;
            const int r = p[0], g = p[1], b = p[2];
            // Dropping the low three bits puts 200 to 207 on one level, 25; the three levels then
            // pack into a 15-bit key.
            const int key = (r >> 3) << 10 | (g >> 3) << 5 | (b >> 3);
            // Pure red weighs 2.15 and grey 0.15. The constant also keeps a grey bucket's weight
            // above zero, which the division for the mean relies on.
            const double weight = 2.0 * (std::max({r, g, b}) - std::min({r, g, b})) / 255 + 0.15;
            Bucket& bucket = buckets[key];
            bucket.weight += weight;
            bucket.red += weight * r;
            bucket.green += weight * g;
            bucket.blue += weight * b;
        }
    std::vector<std::pair<int, Bucket>> ordered(buckets.begin(), buckets.end());
    std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
        // The map's order is unspecified, so equal weights fall back to the key to make the result
        // repeatable.
        return a.second.weight != b.second.weight ? a.second.weight > b.second.weight : a.first < b.first;
    });
    std::vector<BrandColor> colors;
    for (const auto& [key, bucket] : ordered) {
        const BrandColor mean{bucket.red / bucket.weight / 255, bucket.green / bucket.weight / 255,
                              bucket.blue / bucket.weight / 255, 1};
        if (std::any_of(colors.begin(), colors.end(), [&](const BrandColor& c) { return distance(c, mean) < 0.18; }))
            continue;
        colors.push_back(mean);
        if (static_cast<int>(colors.size()) == count) break;
    }
    return colors;
}

std::array<BrandColor, 3> matchingColors(const std::vector<BrandColor>& colors) {
    // The seed: saturated and of middle lightness scores best; the first of equal scores wins.
    BrandColor seed = colors.empty() ? BrandColor::defaultColor : colors.front();
    double best = -1;
    for (const BrandColor& c : colors) {
        const Hsl hsl = rgbToHSL(c.red, c.green, c.blue);
        // Lightness 0.5 keeps the full saturation as score, while black or white would keep only
        // 0.3 of it.
        const double score = hsl.saturation * (1 - 1.4 * std::fabs(hsl.lightness - 0.5));
        if (score > best) {
            best = score;
            seed = c;
        }
    }
    const Hsl hsl = rgbToHSL(seed.red, seed.green, seed.blue);
    // The floor gives a grey seed some colour to build on.
    const double u = std::max(hsl.saturation, 0.25);
    // Adding 0.94 of a turn equals going back 0.06, so the second and third hues lie on either
    // side of the first.
    return {hslColor(hsl.hue, std::min(u, 0.75), 0.62, 1), hslColor(wrapped(hsl.hue + 0.06), std::min(u, 0.6), 0.82, 1),
            hslColor(wrapped(hsl.hue + 0.94), std::min(u + 0.1, 0.8), 0.42, 1)};
}

double relativeLuminance(const BrandColor& c) { return SRGBColor{c.red, c.green, c.blue}.relativeLuminance(); }

} // namespace orvane::ImagePalette
