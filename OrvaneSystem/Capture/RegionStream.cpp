#include "OrvaneSystem/Capture/RegionStream.h"

#include "OrvaneSystem/Desktop/X11Display.h"
#include "OrvaneSystem/Desktop/X11Monitors.h"

#include <xcb/shm.h>

#include <pthread.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <csignal>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace orvane {

namespace {

constexpr double kLongestSide = 2400;
constexpr int kSmallestSide = 16;

// Grabs one rectangle of the root window again and again, through a shared-memory
// segment when the server offers MIT-SHM, else through plain GetImage replies.
class ScreenGrabber {
public:
    ScreenGrabber(std::shared_ptr<X11Display> display, QRect source) : display_(std::move(display)), source_(source) {
        xcb_connection_t* c = display_->connection();
        const auto* extension = xcb_get_extension_data(c, &xcb_shm_id);
        if (!extension || !extension->present) return;
        const std::size_t bytes = static_cast<std::size_t>(source.width()) * source.height() * 4;
        shmId_ = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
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

    // A null image when the server did not answer.
    QImage grab() {
        xcb_connection_t* c = display_->connection();
        const auto x = static_cast<std::int16_t>(source_.x()), y = static_cast<std::int16_t>(source_.y());
        const auto w = static_cast<std::uint16_t>(source_.width()), h = static_cast<std::uint16_t>(source_.height());
        if (memory_) {
            auto* reply = xcb_shm_get_image_reply(
                c, xcb_shm_get_image(c, display_->root(), x, y, w, h, planes(), XCB_IMAGE_FORMAT_Z_PIXMAP, segment_, 0),
                nullptr);
            if (!reply) return {};
            std::free(reply);
            return QImage(static_cast<const uchar*>(memory_), w, h, w * 4, QImage::Format_RGB32).copy();
        }
        auto* reply = xcb_get_image_reply(
            c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, display_->root(), x, y, w, h, planes()), nullptr);
        if (!reply) return {};
        QImage image(xcb_get_image_data(reply), w, h, w * 4, QImage::Format_RGB32);
        image = image.copy();
        std::free(reply);
        return image;
    }

private:
    // Exactly the screen's planes: a wider mask sends the server down its slow path.
    std::uint32_t planes() const {
        const unsigned depth = display_->screen().root_depth;
        return depth >= 32 ? ~0u : (1u << depth) - 1;
    }

    std::shared_ptr<X11Display> display_;
    QRect source_;
    int shmId_ = -1;
    void* memory_ = nullptr;
    xcb_shm_seg_t segment_ = 0;
};

int roundedSide(double value) { return std::max(kSmallestSide, static_cast<int>(std::lround(value))); }

} // namespace

RegionStreamError::RegionStreamError(RegionStreamErrorKind kind)
    : std::runtime_error("The display of the watched region is not attached"), kind_(kind) {}

RegionStream::RegionStream(FrameHandler onFrame, StopHandler onStop, std::string display)
    : onFrame_(std::move(onFrame)), onStop_(std::move(onStop)), displayName_(std::move(display)) {}

RegionStream::~RegionStream() { stop(); }

RegionStream::Configuration RegionStream::configure(const Region& region, const X11Monitor& monitor,
                                                    double minimumFrameInterval) {
    const double scale = region.scale > 0 ? region.scale : 1;
    const double width = region.rect.absWidth(), height = region.rect.absHeight();
    // Screen coordinates here grow downwards, so the offset into the display is taken
    // from its top-left corner directly.
    const double left = (region.rect.minX() - region.displayFrame.minX()) * scale;
    const double top = (region.rect.minY() - region.displayFrame.minY()) * scale;
    QRect source(monitor.x + static_cast<int>(std::lround(left)), monitor.y + static_cast<int>(std::lround(top)),
                 std::max(1, static_cast<int>(std::lround(width * scale))),
                 std::max(1, static_cast<int>(std::lround(height * scale))));
    source = source.intersected(QRect(monitor.x, monitor.y, monitor.width, monitor.height));
    if (source.isEmpty()) source = QRect(monitor.x, monitor.y, 1, 1);

    const double longest = std::max(width, height) * scale;
    const double factor = longest > 0 ? std::min(kLongestSide / longest, 1.0) : 1.0;
    return {source, QSize(roundedSide(width * scale * factor), roundedSide(height * scale * factor)),
            minimumFrameInterval};
}

void RegionStream::start(const Region& region, double minimumFrameInterval) {
    stop();
    auto display = X11Display::open(displayName_);
    if (!display) throw std::runtime_error("The X display cannot be reached");
    const auto monitors = x11Monitors(*display);
    const auto monitor = std::find_if(monitors.begin(), monitors.end(),
                                      [&](const X11Monitor& m) { return m.output == region.displayID; });
    if (monitor == monitors.end()) throw RegionStreamError(RegionStreamErrorKind::displayNotFound);
    std::lock_guard lock(mutex_);
    configuration_ = configure(region, *monitor, minimumFrameInterval);
    running_ = true;
    const std::uint64_t generation = ++generation_;
    // The stream keeps a connection of its own, so grabs never wait behind other services.
    worker_ = std::thread([this, generation, display = std::move(display)] { run(generation, display); });
}

void RegionStream::run(std::uint64_t generation, std::shared_ptr<X11Display> display) {
    // A display that goes away makes the next request write to a closed socket; this
    // thread then sees EPIPE and reports the stop, rather than the signal ending the process.
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
    QRect source;
    {
        std::lock_guard lock(mutex_);
        source = configuration_.source;
    }
    ScreenGrabber grabber(display, source);
    auto last = std::chrono::steady_clock::now();
    bool first = true;
    while (true) {
        QSize output;
        {
            std::unique_lock lock(mutex_);
            const auto stopped = [&] { return !running_ || generation_ != generation; };
            // Waits out the interval, looking again whenever it changes or a stop comes.
            while (!first && !stopped()) {
                const auto due = last + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                            std::chrono::duration<double>(configuration_.minimumFrameInterval));
                if (std::chrono::steady_clock::now() >= due) break;
                wake_.wait_until(lock, due);
            }
            if (stopped()) return;
            output = configuration_.output;
        }
        first = false;
        last = std::chrono::steady_clock::now();
        QImage frame = grabber.grab();
        if (frame.isNull() || display->hasFailed()) {
            {
                std::lock_guard lock(mutex_);
                if (!running_ || generation_ != generation) return;
                running_ = false;
            }
            if (onStop_) onStop_(std::make_exception_ptr(std::runtime_error("The X display stopped answering")));
            return;
        }
        if (frame.size() != output) frame = frame.scaled(output, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (onFrame_) onFrame_(frame);
    }
}

void RegionStream::setFrameInterval(double minimumFrameInterval) {
    std::lock_guard lock(mutex_);
    if (!running_) return;
    configuration_.minimumFrameInterval = minimumFrameInterval;
    wake_.notify_all();
}

void RegionStream::stop() {
    std::thread worker;
    {
        std::lock_guard lock(mutex_);
        running_ = false;
        worker = std::move(worker_);
        wake_.notify_all();
    }
    if (!worker.joinable()) return;
    // A stop asked for from a frame or stop handler cannot wait for its own thread.
    if (worker.get_id() == std::this_thread::get_id())
        worker.detach();
    else
        worker.join();
}

bool RegionStream::isRunning() const {
    std::lock_guard lock(mutex_);
    return running_;
}

RegionStream::Configuration RegionStream::configuration() const {
    std::lock_guard lock(mutex_);
    return configuration_;
}

} // namespace orvane
