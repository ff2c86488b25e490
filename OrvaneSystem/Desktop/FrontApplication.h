#pragma once
#include "OrvaneSystem/Desktop/DesktopEntries.h"

#include <memory>
#include <optional>
#include <string>

namespace orvane {

class X11Display;

// The application in front: the window manager's active window (_NET_ACTIVE_WINDOW) named by its
// WM_CLASS through the desktop entries. Safe from any thread.
class FrontApplication {
public:
    FrontApplication(std::shared_ptr<X11Display> display, DesktopEntries entries);

    // The desktop-entry id of the active window's application; none without a display, an active
    // window or an entry that names it.
    std::optional<std::string> bundleID() const;

private:
    std::shared_ptr<X11Display> display_;
    DesktopEntries entries_;
};

} // namespace orvane
