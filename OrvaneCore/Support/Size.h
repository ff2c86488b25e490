#pragma once

namespace orvane {

// A width and a height in whatever unit the caller works in (pixels, points, canvas units).
struct Size {
    double width = 0;
    double height = 0;

    friend bool operator==(const Size&, const Size&) = default;
};

} // namespace orvane
