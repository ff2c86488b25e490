#pragma once
#include <QRect>

#include <cstdint>
#include <optional>
#include <vector>

namespace orvane {

// What the application's own top-level windows ask of the X server and the window manager,
// through the application's X connection. Every function does nothing (or answers none) off X11.
namespace X11Windows {

using WindowID = std::uint32_t;

// Keeps the window above normal windows, on every desktop, out of the task bar and the pager
// (_NET_WM_STATE_ABOVE, _STICKY, _SKIP_TASKBAR, _SKIP_PAGER, and _NET_WM_DESKTOP "all"). Before the
// window is mapped it writes the states, which Qt merges with its own when it maps the window;
// on a mapped window it asks the window manager.
void keepAboveOnEveryDesktop(WindowID window);
// The window takes the pointer only inside these rectangles, in device pixels of the window;
// everywhere else, clicks and motion go to whatever lies below. No rectangles: nowhere. A frame
// without decorations that the window manager put the window in takes the same region; call it
// again once the window has been framed.
void setInputRegion(WindowID window, const std::vector<QRect>& rectangles);
// The input region as the X server has it; none when it cannot be read.
std::optional<std::vector<QRect>> inputRegion(WindowID window);
// Whether the window shows on the desktop in view: it is on every desktop, on the current one,
// or the window manager keeps no desktops.
bool isOnCurrentDesktop(WindowID window);
// The window the window manager says is active; none without one.
std::optional<WindowID> activeWindow();
// Asks the window manager to give the window the keyboard, as a pager would.
void activate(WindowID window);

} // namespace X11Windows
} // namespace orvane
