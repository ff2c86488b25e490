#include "OrvaneSystem/Capture/RegionStream.h"

#include "OrvaneSystem/Desktop/X11Display.h"
#include "OrvaneSystem/Desktop/X11Monitors.h"
#include "OrvaneSystem/Desktop/X11PixelFormat.h"

#include <xcb/shm.h>

#include <pthread.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <condition_variable>
#include <csignal>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <variant>

namespace orvane {

namespace {

constexpr double kLongestSide = 2400;
constexpr int kSmallestSide = 16;

// Grabs one rectangle of the root window again and again, through a shared-memory
// segment when the server offers MIT-SHM, else through plain GetImage replies. A reply
// shorter than the rectangle in the server's format is no frame.
class ScreenGrabber {
public:
    ScreenGrabber(std::shared_ptr<X11Display> display, QRect source, X11PixelFormat format)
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

    ~ScreenGrabber() {
        if (!memory_) return;
        xcb_shm_detach(display_->connection(), segment_);
        xcb_flush(display_->connection());
        shmdt(memory_);
    }

    // None when the server did not answer; a null image when its answer held no whole
    // rectangle (that frame is dropped).
    std::optional<QImage> grab() {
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

private:
    // The server's bytes, read in its own format, as a frame of its own in 32-bit RGB.
    QImage frame(const uchar* data) const {
        const QImage view(data, source_.width(), source_.height(), static_cast<qsizetype>(format_.bytesPerLine(source_.width())),
                          format_.format);
        return view.convertToFormat(QImage::Format_RGB32);
    }

    // Exactly the screen's planes: a wider mask sends the server down its slow path.
    std::uint32_t planes() const {
        const unsigned depth = display_->screen().root_depth;
        return depth >= 32 ? ~0u : (1u << depth) - 1;
    }

    std::shared_ptr<X11Display> display_;
    QRect source_;
    X11PixelFormat format_;
    std::size_t bytes_;
    int shmId_ = -1;
    void* memory_ = nullptr;
    xcb_shm_seg_t segment_ = 0;
};

int roundedSide(double value) { return std::max(kSmallestSide, static_cast<int>(std::lround(value))); }

} // namespace

RegionStreamError::RegionStreamError(RegionStreamErrorKind kind)
    : std::runtime_error("The display of the watched region is not attached"), kind_(kind) {}

struct RegionStream::Shared {
    FrameHandler onFrame;
    StopHandler onStop;
    std::mutex mutex;
    std::condition_variable wake;
    Configuration configuration;
    bool running = false;
    std::uint64_t generation = 0;

    bool stopped(std::uint64_t of) const { return !running || generation != of; }
    void run(std::uint64_t generation, std::shared_ptr<X11Display> display, X11PixelFormat format);
};

RegionStream::RegionStream(FrameHandler onFrame, StopHandler onStop, std::string display)
    : shared_(std::make_shared<Shared>()), displayName_(std::move(display)) {
    shared_->onFrame = std::move(onFrame);
    shared_->onStop = std::move(onStop);
}

RegionStream::~RegionStream() { stop(); }

RegionStream::Configuration RegionStream::configure(const Region& region, const X11Monitor& monitor,
                                                    double minimumFrameInterval) {
    const double scale = region.scale > 0 ? region.scale : 1;
    const double width = region.rect.absWidth(), height = region.rect.absHeight();
    // Screen coordinates here grow downwards, so the offset into the display is taken
    // from its top-left corner directly.
    const double left = (region.rect.minX() - region.displayFrame.minX()) * scale;
    const double top = (region.rect.minY() - region.displayFrame.minY()) * scale;
    const QRect whole(monitor.x + static_cast<int>(std::lround(left)), monitor.y + static_cast<int>(std::lround(top)),
                      std::max(1, static_cast<int>(std::lround(width * scale))),
                      std::max(1, static_cast<int>(std::lround(height * scale))));
    QRect source = whole.intersected(QRect(monitor.x, monitor.y, monitor.width, monitor.height));
    if (source.isEmpty()) source = QRect(monitor.x, monitor.y, 1, 1);

    const double longest = std::max(width, height) * scale;
    const double factor = longest > 0 ? std::min(kLongestSide / longest, 1.0) : 1.0;
    // A region cut at the display's edge keeps the scale of the whole region: its frames show
    // the part that is there, at the size it has, rather than that part stretched to the whole.
    const QSize output = source == whole ? QSize(roundedSide(width * scale * factor), roundedSide(height * scale * factor))
                                         : QSize(roundedSide(source.width() * factor), roundedSide(source.height() * factor));
    return {source, output, minimumFrameInterval};
}

void RegionStream::start(const Region& region, double minimumFrameInterval) {
    stop();
    auto display = X11Display::open(displayName_);
    if (!display) throw std::runtime_error("The X display cannot be reached");
    const auto format = X11PixelFormat::ofRoot(display->connection(), display->screen());
    if (const auto* why = std::get_if<std::string>(&format))
        throw std::runtime_error("The watched region cannot be read: " + *why);
    const auto monitors = x11Monitors(*display);
    const auto monitor = std::find_if(monitors.begin(), monitors.end(),
                                      [&](const X11Monitor& m) { return m.output == region.displayID; });
    if (monitor == monitors.end()) throw RegionStreamError(RegionStreamErrorKind::displayNotFound);
    std::lock_guard lock(shared_->mutex);
    shared_->configuration = configure(region, *monitor, minimumFrameInterval);
    shared_->running = true;
    const std::uint64_t generation = ++shared_->generation;
    // The stream keeps a connection of its own, so grabs never wait behind other services.
    worker_ = std::thread([shared = shared_, generation, display = std::move(display),
                           format = std::get<X11PixelFormat>(format)] { shared->run(generation, display, format); });
}

void RegionStream::Shared::run(std::uint64_t generation, std::shared_ptr<X11Display> display, X11PixelFormat format) {
    // A display that goes away makes the next request write to a closed socket; this
    // thread then sees EPIPE and reports the stop, rather than the signal ending the process.
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
    QRect source;
    {
        std::lock_guard lock(mutex);
        source = configuration.source;
    }
    ScreenGrabber grabber(display, source, format);
    auto last = std::chrono::steady_clock::now();
    bool first = true;
    while (true) {
        QSize output;
        {
            std::unique_lock lock(mutex);
            // Waits out the interval, looking again whenever it changes or a stop comes.
            while (!first && !stopped(generation)) {
                const auto due = last + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                            std::chrono::duration<double>(configuration.minimumFrameInterval));
                if (std::chrono::steady_clock::now() >= due) break;
                wake.wait_until(lock, due);
            }
            if (stopped(generation)) return;
            output = configuration.output;
        }
        first = false;
        last = std::chrono::steady_clock::now();
        std::optional<QImage> grabbed = grabber.grab();
        if (!grabbed || display->hasFailed()) {
            {
                std::lock_guard lock(mutex);
                if (stopped(generation)) return;
                running = false;
            }
            if (onStop) onStop(std::make_exception_ptr(std::runtime_error("The X display stopped answering")));
            return;
        }
        if (grabbed->isNull()) continue;
        QImage frame = std::move(*grabbed);
        if (frame.size() != output) frame = frame.scaled(output, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (onFrame) onFrame(frame);
    }
}

void RegionStream::setFrameInterval(double minimumFrameInterval) {
    std::lock_guard lock(shared_->mutex);
    if (!shared_->running) return;
    shared_->configuration.minimumFrameInterval = minimumFrameInterval;
    shared_->wake.notify_all();
}

void RegionStream::stop() {
    std::thread worker;
    {
        std::lock_guard lock(shared_->mutex);
        shared_->running = false;
        worker = std::move(worker_);
        shared_->wake.notify_all();
    }
    if (!worker.joinable()) return;
    // A stop asked for from a frame or stop handler cannot wait for its own thread; that thread
    // holds what it needs and ends by itself.
    if (worker.get_id() == std::this_thread::get_id())
        worker.detach();
    else
        worker.join();
}

bool RegionStream::isRunning() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->running;
}

RegionStream::Configuration RegionStream::configuration() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->configuration;
}

} // namespace orvane
