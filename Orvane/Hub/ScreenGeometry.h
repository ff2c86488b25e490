#pragma once
#include "OrvaneCore/Model/CaptureOrigin.h"
#include "OrvaneCore/Support/Rect.h"

#include <functional>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace orvane {

// A snapshot of the screens for guessing, off the main thread, where a screenshot was taken.
// Frames use a bottom-left origin over all screens (the first screen's height turns top-left
// coordinates around). Written on the main thread by `refresh`, read by the folder sources.
class ScreenGeometry {
public:
    struct Screen {
        Rect frame;
        double scale = 1;
    };
    // The pointer in global top-left coordinates, or none when it cannot be read.
    using PointerReader = std::function<std::optional<std::pair<double, double>>()>;

    ScreenGeometry();
    explicit ScreenGeometry(PointerReader pointer);

    // Reads the screens from the GUI (main thread).
    void refresh();
    void set(double height, std::vector<Screen> screens);
    double height() const;

    // Any thread: a whole screen whose pixel size matches, else a rectangle of the capture's size
    // whose bottom-right corner is the pointer, kept inside the pointer's screen.
    CaptureOrigin captureOrigin(double pixelWidth, double pixelHeight) const;

private:
    mutable std::mutex lock_;
    double height_ = 0;
    std::vector<Screen> screens_;
    PointerReader pointer_;
};

} // namespace orvane
