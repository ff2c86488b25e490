#pragma once
#include "OrvaneCore/Brand/BrandColor.h"
#include "OrvaneCore/Support/Rect.h"
#include "OrvaneCore/Support/Size.h"

#include <cstdint>
#include <span>

namespace orvane {

// The uniform border around a screenshot's content (the desktop or page colour around a window, a
// solid frame): its width on each side in pixels of the image as stored, rows counted from the
// top, and its colour.
struct ContentMargins {
    struct EdgeInsets {
        double top = 0, left = 0, bottom = 0, right = 0;
        friend bool operator==(const EdgeInsets&, const EdgeInsets&) = default;
    };

    std::int64_t top = 0;
    std::int64_t left = 0;
    std::int64_t bottom = 0;
    std::int64_t right = 0;
    BrandColor color = BrandColor::white;

    // No border: all sides 0, white.
    static const ContentMargins none;

    // The border of an 8-bit bitmap of four bytes a pixel (red, green, blue, then one that is not
    // read), top row first. The border colour is the one at least three corners share within the
    // tolerance (per channel, 0…255); the sides are the runs of rows and columns that match it all
    // through. `none` for a bitmap that is too small or does not fit its buffer, for corners that
    // do not agree, and for an image that is all border. From a shorter side of 1200 pixels up,
    // only every (shorter side ÷ 1200)-th pixel across a scan is tested.
    static ContentMargins detect(std::span<const std::uint8_t> bytes, std::int64_t width, std::int64_t height,
                                 std::int64_t bytesPerRow, int tolerance);

    // The part of the border that puts the content off centre: each side less the smaller of it and
    // its opposite.
    ContentMargins excess() const;
    // The border left inside a crop (top-left origin, image pixels), rounded outward to whole
    // pixels; zero sides when the crop misses the image or the content.
    ContentMargins cropped(const Rect& crop, Size imageSize) const;
    // The border after the editor's flips (on the stored orientation) and then its quarter turns
    // clockwise.
    ContentMargins transformed(int quarterTurns, bool flipHorizontal, bool flipVertical) const;
    // Each side times the factor, rounded down.
    ContentMargins scaled(double factor) const;
    EdgeInsets edgeInsets() const {
        return {double(top), double(left), double(bottom), double(right)};
    }

    friend bool operator==(const ContentMargins&, const ContentMargins&) = default;
};

inline const ContentMargins ContentMargins::none{};

} // namespace orvane
