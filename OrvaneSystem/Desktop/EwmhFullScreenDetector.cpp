/*
 * Decides whether a monitor is covered by a full-screen window, from window properties read afresh
 * at each question. make() first checks that the window manager announces full-screen support, so
 * a detector exists only where the state can be relied on. isFullScreen() then finds the monitor
 * and walks the windows from the front; the first that passes its filters settles the answer.
 */
#include "OrvaneSystem/Desktop/EwmhFullScreenDetector.h"

#include "OrvaneSystem/Desktop/X11Display.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace orvane {

namespace {

// The window types of EWMH; a window names its preferred types first and may add others of its
// own (KDE's override, say), which are passed over.
constexpr std::array<std::string_view, 14> windowTypes{
    "_NET_WM_WINDOW_TYPE_NORMAL",     "_NET_WM_WINDOW_TYPE_DESKTOP", "_NET_WM_WINDOW_TYPE_DOCK",
    "_NET_WM_WINDOW_TYPE_TOOLBAR",    "_NET_WM_WINDOW_TYPE_MENU",    "_NET_WM_WINDOW_TYPE_UTILITY",
    "_NET_WM_WINDOW_TYPE_SPLASH",     "_NET_WM_WINDOW_TYPE_DIALOG",  "_NET_WM_WINDOW_TYPE_DROPDOWN_MENU",
    "_NET_WM_WINDOW_TYPE_POPUP_MENU", "_NET_WM_WINDOW_TYPE_TOOLTIP", "_NET_WM_WINDOW_TYPE_NOTIFICATION",
    "_NET_WM_WINDOW_TYPE_COMBO",      "_NET_WM_WINDOW_TYPE_DND"};

} // namespace

std::unique_ptr<EwmhFullScreenDetector> EwmhFullScreenDetector::make(std::shared_ptr<X11Display> display,
                                                                     pid_t ownProcess, MonitorList monitors) {
    if (!display || display->hasFailed()) return nullptr;
    const auto supported = display->cardinals(display->root(), "_NET_SUPPORTED");
    if (!supported) return nullptr;
    const xcb_atom_t fullScreen = display->atom("_NET_WM_STATE_FULLSCREEN");
    if (std::find(supported->begin(), supported->end(), fullScreen) == supported->end()) return nullptr;
    // The raw pointer stays valid because the detector built below keeps both the shared display
    // and this function. It is taken before display is moved away.
    if (!monitors) monitors = [raw = display.get()] { return x11Monitors(*raw); };
    return std::unique_ptr<EwmhFullScreenDetector>(
        new EwmhFullScreenDetector(std::move(display), ownProcess, std::move(monitors)));
}

// The first type found in windowTypes decides. With an unknown type followed by NORMAL the window
// is normal; with DOCK followed by NORMAL it is not. If no listed type is known, the transient
// check decides as if there were none.
bool EwmhFullScreenDetector::isNormal(std::uint32_t window) const {
    X11Display& display = *display_;
    if (const auto types = display.cardinals(window, "_NET_WM_WINDOW_TYPE"))
        for (const auto type : *types)
            for (const auto name : windowTypes)
                if (display.atom(name) == type) return name == windowTypes.front();
    // Without a type a window is normal, unless it is transient for another: then a dialog.
    return !display.cardinal(window, "WM_TRANSIENT_FOR");
}

bool EwmhFullScreenDetector::isFullScreen(std::uint32_t displayID) const {
    X11Display& display = *display_;
    if (display.hasFailed()) return false;
    const auto monitors = monitors_();
    auto monitor = std::find_if(monitors.begin(), monitors.end(),
                                [&](const X11Monitor& m) { return m.output == displayID; });
    // A lone monitor is the display asked about, whatever RandR calls it.
    if (monitor == monitors.end()) {
        // With no monitors or several, an unknown id cannot be matched to one, so the answer is
        // no.
        if (monitors.size() != 1) return false;
        monitor = monitors.begin();
    }
    for (const xcb_window_t window : display.clientsFrontToBack()) {
        // A window without a process id compares unequal to ownProcess_ and so is treated as
        // another application's.
        if (!display.isViewable(window) || display.hasState(window, "_NET_WM_STATE_HIDDEN") || !isNormal(window) ||
            display.cardinal(window, "_NET_WM_PID") == static_cast<std::uint32_t>(ownProcess_))
            continue;
        const auto frame = display.frame(window);
        // The centre assigns a window to one monitor even when it overlaps two: at x 1900 and 800
        // wide its centre is 2300, on the right of two monitors each 1920 wide.
        if (!frame || !monitor->contains(frame->x + frame->width / 2, frame->y + frame->height / 2)) continue;
        // Returns even when the state is missing, so a full-screen window behind an ordinary one
        // does not count.
        return display.hasState(window, "_NET_WM_STATE_FULLSCREEN");
    }
    return false;
}

} // namespace orvane
