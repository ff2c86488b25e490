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
// The height of the panel along the screen's top edge: how far the area windows may use
// starts below the screen's top. Linux screens have no notch or fixed status bar, so a
// screen without a top panel gives 0.
int menuBarHeight(const QScreen& screen);
int menuBarHeight(const QRect& frame, const QRect& available);

} // namespace ScreenUtilities
} // namespace orvane
