#include "OrvaneSystem/Capture/RegionStream.h"

#include "OrvaneSystem/Capture/ScreenGrabber.h"
#include "OrvaneSystem/Desktop/X11Display.h"
#include "OrvaneSystem/Desktop/X11Monitors.h"
#include "OrvaneSystem/Desktop/X11PixelFormat.h"

#include <pthread.h>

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

namespace {

struct Opened {
    std::shared_ptr<X11Display> display;
    X11PixelFormat format;
    X11Monitor monitor;
};

Opened openRegion(const RegionStream::Region& region, const std::string& displayName) {
    auto display = X11Display::open(displayName);
    if (!display) throw std::runtime_error("The X display cannot be reached");
    const auto format = X11PixelFormat::ofRoot(display->connection(), display->screen());
    if (const auto* why = std::get_if<std::string>(&format))
        throw std::runtime_error("The region cannot be read: " + *why);
    const auto monitors = x11Monitors(*display);
    const auto monitor = std::find_if(monitors.begin(), monitors.end(),
                                      [&](const X11Monitor& m) { return m.output == region.displayID; });
    if (monitor == monitors.end()) throw RegionStreamError(RegionStreamErrorKind::displayNotFound);
    return {std::move(display), std::get<X11PixelFormat>(format), *monitor};
}

} // namespace

std::unique_ptr<ScreenGrabber> RegionStream::grabber(const Region& region, const std::string& display) {
    Opened opened = openRegion(region, display);
    const QRect source = configure(region, opened.monitor, 0).source;
    return std::make_unique<ScreenGrabber>(std::move(opened.display), source, opened.format);
}

void RegionStream::start(const Region& region, double minimumFrameInterval) {
    stop();
    Opened opened = openRegion(region, displayName_);
    std::lock_guard lock(shared_->mutex);
    shared_->configuration = configure(region, opened.monitor, minimumFrameInterval);
    shared_->running = true;
    const std::uint64_t generation = ++shared_->generation;
    // The stream keeps a connection of its own, so grabs never wait behind other services.
    worker_ = std::thread([shared = shared_, generation, display = std::move(opened.display), format = opened.format] {
        shared->run(generation, display, format);
    });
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
