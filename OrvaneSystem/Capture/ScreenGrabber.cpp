#include "OrvaneSystem/Capture/ScreenGrabber.h"

#include "OrvaneSystem/Desktop/X11Display.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstdlib>

namespace orvane {

ScreenGrabber::ScreenGrabber(std::shared_ptr<X11Display> display, QRect source, X11PixelFormat format)
    : display_(std::move(display)), source_(source), format_(format),
      bytes_(format.bytesPerLine(source.width()) * static_cast<std::size_t>(source.height())) {
    xcb_connection_t* c = display_->connection();
    const auto* extension = xcb_get_extension_data(c, &xcb_shm_id);
    if (!extension || !extension->present) return;
    shmId_ = shmget(IPC_PRIVATE, bytes_, IPC_CREAT | 0600);
    if (shmId_ < 0) return;
    memory_ = shmat(shmId_, nullptr, 0);
    segment_ = xcb_generate_id(c);
    xcb_generic_error_t* error =
        xcb_request_check(c, xcb_shm_attach_checked(c, segment_, static_cast<std::uint32_t>(shmId_), 0));
    // Marked for removal at once: the kernel frees it when both sides detach, even after a crash.
    shmctl(shmId_, IPC_RMID, nullptr);
    if (error || memory_ == reinterpret_cast<void*>(-1)) {
        std::free(error);
        if (memory_ != reinterpret_cast<void*>(-1)) shmdt(memory_);
        memory_ = nullptr;
    }
}

ScreenGrabber::~ScreenGrabber() {
    if (!memory_) return;
    xcb_shm_detach(display_->connection(), segment_);
    xcb_flush(display_->connection());
    shmdt(memory_);
}

std::optional<QImage> ScreenGrabber::grab() {
    xcb_connection_t* c = display_->connection();
    const auto x = static_cast<std::int16_t>(source_.x()), y = static_cast<std::int16_t>(source_.y());
    const auto w = static_cast<std::uint16_t>(source_.width()), h = static_cast<std::uint16_t>(source_.height());
    if (memory_) {
        auto* reply = xcb_shm_get_image_reply(
            c, xcb_shm_get_image(c, display_->root(), x, y, w, h, planes(), XCB_IMAGE_FORMAT_Z_PIXMAP, segment_, 0),
            nullptr);
        if (!reply) return std::nullopt;
        const bool whole = reply->size >= bytes_;
        std::free(reply);
        return whole ? frame(static_cast<const uchar*>(memory_)) : QImage();
    }
    auto* reply = xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, display_->root(), x, y, w, h, planes()), nullptr);
    if (!reply) return std::nullopt;
    const bool whole = static_cast<std::size_t>(xcb_get_image_data_length(reply)) >= bytes_;
    QImage image = whole ? frame(xcb_get_image_data(reply)) : QImage();
    std::free(reply);
    return image;
}

// The server's bytes, read in its own format, as a frame of its own in 32-bit RGB. A server that
// already keeps that format would have the conversion hand back the view itself, still reading
// the shared segment that the next grab overwrites and the grabber's end unmaps: it is copied.
// Its fourth byte is padding that the plane mask leaves zero, where Qt's 32-bit RGB wants 0xFF:
// painted onto a picture with an alpha channel, a zero there reads as fully transparent.
QImage ScreenGrabber::frame(const uchar* data) {
    const QImage view(data, source_.width(), source_.height(), static_cast<qsizetype>(format_.bytesPerLine(source_.width())),
                      format_.format);
    if (view.format() != QImage::Format_RGB32) return last_ = view.convertToFormat(QImage::Format_RGB32);
    const int width = view.width(), height = view.height();
    // A still screen sends the same pixels again and again: the last frame stands for them, which
    // spares a fresh copy (and its memory) several times a second.
    if (last_.size() == view.size()) {
        bool same = true;
        for (int y = 0; y < height && same; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(view.constScanLine(y));
            const auto* kept = reinterpret_cast<const QRgb*>(last_.constScanLine(y));
            for (int x = 0; x < width; ++x)
                if ((line[x] | 0xFF000000u) != kept[x]) {
                    same = false;
                    break;
                }
        }
        if (same) return last_;
    }
    QImage copy = view.copy();
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(copy.scanLine(y));
        for (int x = 0; x < width; ++x) line[x] |= 0xFF000000u;
    }
    return last_ = copy;
}

// Exactly the screen's planes: a wider mask sends the server down its slow path.
std::uint32_t ScreenGrabber::planes() const {
    const unsigned depth = display_->screen().root_depth;
    return depth >= 32 ? ~0u : (1u << depth) - 1;
}

} // namespace orvane
