#pragma once

namespace orvane {

// A position, or a displacement, in whatever unit the caller works in.
struct Point {
    double x = 0;
    double y = 0;

    friend bool operator==(const Point&, const Point&) = default;
};

} // namespace orvane
