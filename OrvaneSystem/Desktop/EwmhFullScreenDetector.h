#pragma once
#include "OrvaneCore/Capture/FullScreenDetecting.h"

#include <memory>

namespace orvane {

class X11Display;

// A display is full screen while the active window, lying on it, carries
// _NET_WM_STATE_FULLSCREEN.
class EwmhFullScreenDetector final : public FullScreenDetecting {
public:
    // None without an X server or without a window manager that supports full-screen
    // windows; the caller then uses NoFullScreenDetector.
    static std::unique_ptr<EwmhFullScreenDetector> make(std::shared_ptr<X11Display> display);

    bool isFullScreen(std::uint32_t displayID) const override;

private:
    explicit EwmhFullScreenDetector(std::shared_ptr<X11Display> display) : display_(std::move(display)) {}
    std::shared_ptr<X11Display> display_;
};

} // namespace orvane
