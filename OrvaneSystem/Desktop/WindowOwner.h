#pragma once
#include "OrvaneSystem/Desktop/DesktopEntries.h"

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>

namespace orvane {

class X11Display;

// Which application owns the window under a screen point: the window manager's
// stacking order, _NET_WM_PID and WM_CLASS mapped to a desktop-entry id.
class WindowOwner {
public:
    WindowOwner(std::shared_ptr<X11Display> display, DesktopEntries entries, pid_t ownProcess);

    // The desktop-entry id of the application whose window lies under the point (root
    // coordinates in pixels, origin at the top left). Windows of this process, windows
    // that are all but transparent and panels or desktops are looked through. None over
    // the bare desktop, or when the front window's application is gone or unknown.
    std::optional<std::string> bundleID(int x, int y) const;

private:
    std::shared_ptr<X11Display> display_;
    DesktopEntries entries_;
    pid_t ownProcess_;
};

// Whether a process still runs on this machine.
bool processIsRunning(pid_t process);

} // namespace orvane
