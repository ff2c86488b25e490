#pragma once
#include "OrvaneSystem/Desktop/X11PixelFormat.h"

#include <xcb/shm.h>

#include <QImage>
#include <QRect>

#include <cstddef>
#include <memory>
#include <optional>

namespace orvane {

class X11Display;

// Grabs one rectangle of the root window again and again, through a shared-memory
// segment when the server offers MIT-SHM, else through plain GetImage replies. A reply
// shorter than the rectangle in the server's format is no frame. One thread at a time.
class ScreenGrabber {
public:
    ScreenGrabber(std::shared_ptr<X11Display> display, QRect source, X11PixelFormat format);
    ~ScreenGrabber();
    ScreenGrabber(const ScreenGrabber&) = delete;
    ScreenGrabber& operator=(const ScreenGrabber&) = delete;

    // None when the server did not answer; a null image when its answer held no whole
    // rectangle (that frame is dropped). A rectangle whose pixels did not change since the last
    // frame gives that frame again, shared rather than copied.
    std::optional<QImage> grab();
    const QRect& source() const { return source_; }
    const std::shared_ptr<X11Display>& display() const { return display_; }

private:
    QImage frame(const uchar* data);
    std::uint32_t planes() const;

    std::shared_ptr<X11Display> display_;
    QRect source_;
    X11PixelFormat format_;
    std::size_t bytes_;
    int shmId_ = -1;
    void* memory_ = nullptr;
    xcb_shm_seg_t segment_ = 0;
    QImage last_;
};

} // namespace orvane
