#pragma once
#include <cstdint>

namespace orvane {

// Whether a display currently shows a full-screen application, so the strip stays out
// of its way unless the user allows it.
class FullScreenDetecting {
public:
    virtual ~FullScreenDetecting() = default;
    virtual bool isFullScreen(std::uint32_t displayID) const = 0;
};

// The fallback when the desktop cannot tell: every display is ordinary.
class NoFullScreenDetector final : public FullScreenDetecting {
public:
    bool isFullScreen(std::uint32_t) const override { return false; }
};

} // namespace orvane
