#pragma once
#include "OrvaneCore/Support/Rect.h"

#include <cstddef>
#include <functional>
#include <variant>

namespace orvane {

// Where on screen a capture came from, so the strip can show the new lantern arriving from there.
// The capture sources and the strip agree on the coordinate space; the store carries it unchanged.
struct CaptureOrigin {
    struct Cursor {
        double x = 0, y = 0;
        friend bool operator==(const Cursor&, const Cursor&) = default;
    };
    struct Unknown {
        friend bool operator==(const Unknown&, const Unknown&) = default;
    };

    // Regions compare by their standardised rectangles (Rect's own equality).
    std::variant<Rect, Cursor, Unknown> value = Unknown{};

    static CaptureOrigin region(double x, double y, double width, double height) {
        return CaptureOrigin{Rect{x, y, width, height}};
    }
    static CaptureOrigin cursor(double x, double y) { return CaptureOrigin{Cursor{x, y}}; }
    static CaptureOrigin unknown() { return CaptureOrigin{Unknown{}}; }

    const Rect* regionValue() const { return std::get_if<Rect>(&value); }
    const Cursor* cursorValue() const { return std::get_if<Cursor>(&value); }
    bool isUnknown() const { return std::holds_alternative<Unknown>(value); }

    friend bool operator==(const CaptureOrigin&, const CaptureOrigin&) = default;
};

} // namespace orvane

template <> struct std::hash<orvane::CaptureOrigin> {
    std::size_t operator()(const orvane::CaptureOrigin& origin) const noexcept;
};
