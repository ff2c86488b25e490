#pragma once
#include <cstddef>
#include <functional>
#include <variant>

namespace orvane {

// Where on screen a capture came from, so the strip can show the new lantern arriving from there.
// The capture sources and the strip agree on the coordinate space; the store carries it unchanged.
struct CaptureOrigin {
    struct Region {
        double x = 0, y = 0, width = 0, height = 0;
        // A negative width or height turns positive by moving the origin.
        Region standardized() const;
    };
    struct Cursor {
        double x = 0, y = 0;
    };
    struct Unknown {};

    std::variant<Region, Cursor, Unknown> value = Unknown{};

    static CaptureOrigin region(double x, double y, double width, double height) {
        return CaptureOrigin{Region{x, y, width, height}};
    }
    static CaptureOrigin cursor(double x, double y) { return CaptureOrigin{Cursor{x, y}}; }
    static CaptureOrigin unknown() { return CaptureOrigin{Unknown{}}; }

    const Region* regionValue() const { return std::get_if<Region>(&value); }
    const Cursor* cursorValue() const { return std::get_if<Cursor>(&value); }
    bool isUnknown() const { return std::holds_alternative<Unknown>(value); }

    // Regions compare by their standardised rectangles.
    friend bool operator==(const CaptureOrigin& a, const CaptureOrigin& b);
};

} // namespace orvane

template <> struct std::hash<orvane::CaptureOrigin> {
    std::size_t operator()(const orvane::CaptureOrigin& origin) const noexcept;
};
