#pragma once
#include "OrvaneCore/Support/HashCombine.h"

#include <cmath>
#include <functional>

namespace orvane {

// A rectangle of four doubles (origin x, origin y, width, height). Width and height may be
// negative as a producer reports them; equality, hashing and the edge getters all go through
// the standardized form, so a rectangle and its standardized form are the same value.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    // Negative sizes made positive by moving the origin.
    Rect standardized() const {
        Rect r = *this;
        if (r.width < 0) { r.x += r.width; r.width = -r.width; }
        if (r.height < 0) { r.y += r.height; r.height = -r.height; }
        return r;
    }

    double minX() const { return standardized().x; }
    double minY() const { return standardized().y; }
    double maxX() const { auto r = standardized(); return r.x + r.width; }
    double maxY() const { auto r = standardized(); return r.y + r.height; }
    double midX() const { auto r = standardized(); return r.x + r.width / 2; }
    double midY() const { auto r = standardized(); return r.y + r.height / 2; }
    double absWidth() const { return std::fabs(width); }
    double absHeight() const { return std::fabs(height); }

    friend bool operator==(const Rect& a, const Rect& b) {
        Rect l = a.standardized(), r = b.standardized();
        return l.x == r.x && l.y == r.y && l.width == r.width && l.height == r.height;
    }
};

} // namespace orvane

template <> struct std::hash<orvane::Rect> {
    std::size_t operator()(const orvane::Rect& rect) const noexcept {
        auto r = rect.standardized();
        std::size_t seed = 0;
        orvane::hashCombine(seed, r.x);
        orvane::hashCombine(seed, r.y);
        orvane::hashCombine(seed, r.width);
        orvane::hashCombine(seed, r.height);
        return seed;
    }
};
