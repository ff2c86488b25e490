/*
 * Walks the windows from front to back and stops at the first that is viewable, in the ordinary
 * layer, owned by another process, visible enough and under the point. That window's class is then
 * looked up among the desktop entries; no window behind it is tried.
 */
#include "OrvaneSystem/Desktop/WindowOwner.h"

#include "OrvaneSystem/Desktop/X11Display.h"

#include <cerrno>
#include <csignal>

namespace orvane {

namespace {

// Window types and states that live outside the layer of ordinary application windows.
constexpr const char* kOtherLayerTypes[] = {
    "_NET_WM_WINDOW_TYPE_DESKTOP", "_NET_WM_WINDOW_TYPE_DOCK",  "_NET_WM_WINDOW_TYPE_NOTIFICATION",
    "_NET_WM_WINDOW_TYPE_TOOLTIP", "_NET_WM_WINDOW_TYPE_POPUP_MENU", "_NET_WM_WINDOW_TYPE_DROPDOWN_MENU",
    "_NET_WM_WINDOW_TYPE_COMBO",   "_NET_WM_WINDOW_TYPE_DND"};

// One listed type is enough to rule a window out, even beside ordinary ones; a window that states
// no type is judged by its states alone.
bool isOrdinaryLayer(X11Display& display, xcb_window_t window) {
    if (auto types = display.cardinals(window, "_NET_WM_WINDOW_TYPE"))
        for (auto type : *types)
            for (const char* other : kOtherLayerTypes)
                if (type == display.atom(other)) return false;
    return !display.hasState(window, "_NET_WM_STATE_ABOVE") && !display.hasState(window, "_NET_WM_STATE_BELOW") &&
           !display.hasState(window, "_NET_WM_STATE_HIDDEN");
}

// _NET_WM_WINDOW_OPACITY runs from 0 to 0xFFFFFFFF; a window without it is opaque.
bool isAllButTransparent(X11Display& display, xcb_window_t window) {
    const auto opacity = display.cardinal(window, "_NET_WM_WINDOW_OPACITY");
    // The limit is 5 percent, inclusive: 0x0CCCCCCC lies just under it and is looked through,
    // 0x0CCCCCCD just over it and counts as visible.
    return opacity && static_cast<double>(*opacity) / 0xFFFFFFFFu <= 0.05;
}

} // namespace

bool processIsRunning(pid_t process) {
    // Signal 0 delivers nothing and only checks that the process exists; EPERM means it does but
    // belongs to someone else. Zero and negative numbers are kept out because kill takes them for
    // process groups.
    return process > 0 && (::kill(process, 0) == 0 || errno == EPERM);
}

WindowOwner::WindowOwner(std::shared_ptr<X11Display> display, DesktopEntries entries, pid_t ownProcess)
    : display_(std::move(display)), entries_(std::move(entries)), ownProcess_(ownProcess) {}

std::optional<std::string> WindowOwner::bundleID(int x, int y) const {
    if (!display_ || display_->hasFailed()) return std::nullopt;
    X11Display& display = *display_;
    for (xcb_window_t window : display.clientsFrontToBack()) {
        if (!display.isViewable(window) || !isOrdinaryLayer(display, window)) continue;
        const auto pid = display.cardinal(window, "_NET_WM_PID");
        // A window without a process number cannot be told from our own, so it is passed over and
        // the next one behind it is considered.
        if (!pid || *pid == 0 || static_cast<pid_t>(*pid) == ownProcess_) continue;
        if (isAllButTransparent(display, window)) continue;
        const auto frame = display.frame(window);
        if (!frame || !frame->contains(x, y)) continue;
        // The front window decides, even when its application cannot be named.
        if (!processIsRunning(static_cast<pid_t>(*pid))) return std::nullopt;
        return entries_.idForWindowClass(display.windowClass(window));
    }
    return std::nullopt;
}

} // namespace orvane
