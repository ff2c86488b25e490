#pragma once
#include "OrvaneCore/Capture/FullScreenDetecting.h"
#include "OrvaneSystem/Desktop/X11Monitors.h"

#include <functional>
#include <memory>
#include <sys/types.h>
#include <vector>

namespace orvane {

class X11Display;

// A display is full screen while its top-most normal window carries _NET_WM_STATE_FULLSCREEN:
// the first window of _NET_CLIENT_LIST_STACKING, from the top, whose centre lies on that display,
// that is shown and that is an ordinary application window. Docks, dialogs, menus and the like
// float over a full-screen window without ending it, and so do this application's own windows.
class EwmhFullScreenDetector final : public FullScreenDetecting {
public:
    using MonitorList = std::function<std::vector<X11Monitor>()>;

    // None without an X server or without a window manager that supports full-screen windows;
    // the caller then uses NoFullScreenDetector. Without a monitor list RandR's is read.
    static std::unique_ptr<EwmhFullScreenDetector> make(std::shared_ptr<X11Display> display, pid_t ownProcess,
                                                        MonitorList monitors = {});

    bool isFullScreen(std::uint32_t displayID) const override;

private:
    EwmhFullScreenDetector(std::shared_ptr<X11Display> display, pid_t ownProcess, MonitorList monitors)
        : display_(std::move(display)), ownProcess_(ownProcess), monitors_(std::move(monitors)) {}
    bool isNormal(std::uint32_t window) const;

    std::shared_ptr<X11Display> display_;
    pid_t ownProcess_;
    MonitorList monitors_;
};

} // namespace orvane
