#pragma once
#include <string>

namespace orvane {

// Synthetic mouse-wheel clicks through the X server's XTest extension: the pointer is moved to a
// point, the wheel turned there (buttons 5 and 7 scroll the content on, down or to the right) and
// the pointer put back where the person left it. Like the synthetic paste, this is sent only when
// the user lets the application act for them.
namespace WheelClicks {

enum class Direction { down, right };

// `x` and `y` in pixels of the root window. False when the display, the extension or the pointer
// cannot be reached; nothing is sent for fewer than one click.
bool send(int x, int y, Direction direction, int clicks, const std::string& display = {});

} // namespace WheelClicks
} // namespace orvane
