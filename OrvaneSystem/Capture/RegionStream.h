#pragma once
#include "OrvaneCore/Support/Rect.h"

#include <QImage>
#include <QRect>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

namespace orvane {

struct X11Monitor;
class X11Display;
class ScreenGrabber;

enum class RegionStreamErrorKind { displayNotFound };

class RegionStreamError : public std::runtime_error {
public:
    explicit RegionStreamError(RegionStreamErrorKind kind);
    RegionStreamErrorKind kind() const { return kind_; }

private:
    RegionStreamErrorKind kind_;
};

// A steady flow of images of one rectangle of one display, for a watched screen region:
// timed grabs of the X screen (MIT-SHM when the server offers it), read in the server's own
// pixel format and handed over as 32-bit RGB, scaled so the longer side is at most 2,400
// pixels, delivered to `onFrame` on the stream's own thread. The part of a region that lies
// past its display is left out: frames show what the display holds, never stretched.
// A handler may stop or even destroy the stream that called it.
//
// An X server has no way to leave one application's windows out of a grab, so frames
// show this application's windows too where they cover the region
// (`excludesOwnWindows` is false); the pointer is never in them.
class RegionStream {
public:
    static constexpr bool excludesOwnWindows = false;

    struct Region {
        Rect rect;                  // global coordinates in points, origin at the top left
        std::uint32_t displayID = 0; // the RandR output holding the rectangle
        Rect displayFrame;          // that display's frame in the same coordinates
        double scale = 1;           // pixels per point on that display
    };

    // Where frames are grabbed on the screen (pixels, root coordinates) and their size.
    struct Configuration {
        QRect source;
        QSize output;
        double minimumFrameInterval = 0;
        friend bool operator==(const Configuration&, const Configuration&) = default;
    };

    using FrameHandler = std::function<void(const QImage&)>;
    // Called on the stream's thread when the display stops answering.
    using StopHandler = std::function<void(std::exception_ptr)>;

    // `display` names the X display; empty means $DISPLAY.
    RegionStream(FrameHandler onFrame, StopHandler onStop, std::string display = {});
    ~RegionStream();
    RegionStream(const RegionStream&) = delete;
    RegionStream& operator=(const RegionStream&) = delete;

    // Starts grabbing; the first frame follows at once, then one each interval. Throws
    // RegionStreamError(displayNotFound) for a display that is not lit, and
    // std::runtime_error when the X display cannot be reached or keeps its pixels in a format
    // no frame can be read from (a colour-mapped 8-bit screen, for one).
    void start(const Region& region, double minimumFrameInterval);
    // Nothing happens while no stream runs.
    void setFrameInterval(double minimumFrameInterval);
    void stop();
    bool isRunning() const;
    Configuration configuration() const;

    // One-at-a-time grabs of the region at the display's full scale, on a connection of their own.
    // Throws as `start` does.
    static std::unique_ptr<ScreenGrabber> grabber(const Region& region, const std::string& display = {});

    // The grab and frame geometry for a region on a monitor.
    static Configuration configure(const Region& region, const X11Monitor& monitor, double minimumFrameInterval);

private:
    // What the stream's thread works with: it holds it too, so a handler that destroys the stream
    // leaves the thread nothing freed to touch.
    struct Shared;

    std::shared_ptr<Shared> shared_;
    std::string displayName_;
    std::thread worker_;
};

} // namespace orvane
