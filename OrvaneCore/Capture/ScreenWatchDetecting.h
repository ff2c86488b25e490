#pragma once

namespace orvane {

// Whether someone else may be seeing the screen: shared, recorded or mirrored.
class ScreenWatchDetecting {
public:
    virtual ~ScreenWatchDetecting() = default;
    virtual bool isScreenWatched() const = 0;
    virtual bool isMirroring() const = 0;
    bool isWatchedOrMirrored() const { return isScreenWatched() || isMirroring(); }
};

} // namespace orvane
