#pragma once
#include "OrvaneCore/Capture/ScreenWatchDetecting.h"

#include <memory>

namespace orvane {

class X11Display;

// An X server cannot tell whether its screen is being shared or recorded: any client
// may read the screen without a trace. This detector therefore never reports the screen
// as watched; it reports mirroring alone, from RandR.
class MirrorOnlyWatchDetector final : public ScreenWatchDetecting {
public:
    explicit MirrorOnlyWatchDetector(std::shared_ptr<X11Display> display) : display_(std::move(display)) {}

    bool isScreenWatched() const override { return false; }
    bool isMirroring() const override;

private:
    std::shared_ptr<X11Display> display_;
};

} // namespace orvane
