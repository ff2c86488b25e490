#include "OrvaneSystem/Desktop/EwmhFullScreenDetector.h"

#include "OrvaneSystem/Desktop/X11Display.h"
#include "OrvaneSystem/Desktop/X11Monitors.h"

#include <algorithm>

namespace orvane {

std::unique_ptr<EwmhFullScreenDetector> EwmhFullScreenDetector::make(std::shared_ptr<X11Display> display) {
    if (!display || display->hasFailed()) return nullptr;
    const auto supported = display->cardinals(display->root(), "_NET_SUPPORTED");
    if (!supported) return nullptr;
    const xcb_atom_t fullScreen = display->atom("_NET_WM_STATE_FULLSCREEN");
    if (std::find(supported->begin(), supported->end(), fullScreen) == supported->end()) return nullptr;
    return std::unique_ptr<EwmhFullScreenDetector>(new EwmhFullScreenDetector(std::move(display)));
}

bool EwmhFullScreenDetector::isFullScreen(std::uint32_t displayID) const {
    X11Display& display = *display_;
    if (display.hasFailed()) return false;
    const auto active = display.activeWindow();
    if (!active || !display.hasState(*active, "_NET_WM_STATE_FULLSCREEN")) return false;
    const auto frame = display.frame(*active);
    if (!frame) return false;

    const auto monitors = x11Monitors(display);
    auto monitor = std::find_if(monitors.begin(), monitors.end(),
                                [&](const X11Monitor& m) { return m.output == displayID; });
    // A lone monitor is the display asked about, whatever RandR calls it.
    if (monitor == monitors.end()) {
        if (monitors.size() != 1) return false;
        monitor = monitors.begin();
    }
    return monitor->contains(frame->x + frame->width / 2, frame->y + frame->height / 2);
}

} // namespace orvane
