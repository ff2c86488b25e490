#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace orvane {

class X11Display;

// A lit monitor as RandR reports it: a connected output driven by a CRTC. The output's
// id is this system's display identifier.
struct X11Monitor {
    std::uint32_t output = 0;
    std::string name;
    std::uint32_t crtc = 0;
    int x = 0, y = 0, width = 0, height = 0; // pixels, root coordinates
    bool primary = false;

    bool contains(int px, int py) const { return px >= x && py >= y && px < x + width && py < y + height; }
    friend bool operator==(const X11Monitor&, const X11Monitor&) = default;
};

// Every lit monitor; empty when RandR does not answer.
std::vector<X11Monitor> x11Monitors(X11Display& display);

// Two or more monitors showing the same picture: they share a CRTC or cover exactly the
// same area of the root window.
bool monitorsMirror(const std::vector<X11Monitor>& monitors);

} // namespace orvane
