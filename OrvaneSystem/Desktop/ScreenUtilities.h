#pragma once
#include <QRect>

#include <cstdint>
#include <optional>

class QScreen;

namespace orvane {

class X11Display;

// The screen facts most window-placing code needs.
namespace ScreenUtilities {

// The screen's display identifier: the RandR output that drives it (matched by name).
std::optional<std::uint32_t> displayID(const QScreen& screen, X11Display& display);
// The first screen whose frame holds the pointer, else the primary screen.
QScreen* underMouse();
// The height of the menu bar: the panel along the screen's top edge, that is how far the area
// windows may use starts below the screen's top. A screen without a top panel gives the
// thickness of a menu bar, so what hangs under the menu bar keeps its place.
int menuBarHeight(const QScreen& screen);
int menuBarHeight(const QRect& frame, const QRect& available);
constexpr int menuBarThickness = 24;

} // namespace ScreenUtilities
} // namespace orvane
