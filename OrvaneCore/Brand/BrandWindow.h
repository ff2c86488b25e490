#pragma once
#include "OrvaneCore/Support/RawEnum.h"

#include <array>
#include <string_view>
#include <utility>

namespace orvane {

// The frame drawn around a beautified screenshot: none, a title bar with three round buttons, or
// a title bar with an address bar.
enum class BrandWindow { none, macOS, browser };

template <> struct RawCases<BrandWindow> {
    static constexpr std::array<std::pair<BrandWindow, std::string_view>, 3> cases{{
        {BrandWindow::none, "none"}, {BrandWindow::macOS, "macOS"}, {BrandWindow::browser, "browser"}}};
};

} // namespace orvane
