#include "Orvane/Watch/WatchSession.h"

#include "Orvane/Watch/WatchPanel.h"
#include "Orvane/Watch/WatchView.h"
#include "OrvaneSystem/Capture/FrameReader.h"
#include "OrvaneSystem/Log/AppLog.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <chrono>
#include <cmath>
#include <mutex>
#include <optional>

namespace orvane {

// The one thing the stream's thread and the main thread share: the newest frame.
struct WatchSession::LatestFrame {
    struct Frame {
        QImage image;
        FrameSignature signature;
        long sequence = 0;
    };

    void store(const QImage& image) {
        // A still screen sends the same pixels again and again: the frame kept stands for them, and
        // the panel is not drawn again. Only this thread writes the box, so reading it unlocked is safe.
        if (frame && frame->image == image) return;
        // The signature is made before the lock, so the main thread never waits for it.
        FrameSignature signature = FrameReader::signature(image, signatureSide);
        std::lock_guard guard(lock);
        const long sequence = frame ? frame->sequence + 1 : 1;
        frame = Frame{image, std::move(signature), sequence};
    }

    std::optional<Frame> newest() {
        std::lock_guard guard(lock);
        return frame;
    }

    std::mutex lock;
    std::optional<Frame> frame;
};

namespace {

class WatchRegionStream final : public WatchSession::Stream {
public:
    WatchRegionStream(RegionStream::FrameHandler onFrame, RegionStream::StopHandler onStop)
        : stream_(std::move(onFrame), std::move(onStop)) {}
    void start(const WatchSession::Region& region, double interval) override { stream_.start(region, interval); }
    void setFrameInterval(double interval) override { stream_.setFrameInterval(interval); }
    void stop() override { stream_.stop(); }

private:
    RegionStream stream_;
};

std::string watchStopReason(std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return "no reason given";
}

} // namespace

WatchSession::Services WatchSession::defaultServices(QThreadPool* pool) {
    Services services;
    services.makeStream = [](RegionStream::FrameHandler onFrame, RegionStream::StopHandler onStop) {
        return std::make_unique<WatchRegionStream>(std::move(onFrame), std::move(onStop));
    };
    services.readText = [reader = std::make_shared<FrameReader>(FrameReader::withTextRecognition())](const QImage& image) {
        return reader->text(image);
    };
    services.pool = pool;
    services.uptime = [] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    };
    services.logError = [](const std::string& message) { orvane::logError(message); };
    services.timers = Timers::qt();
    return services;
}

WatchSession::WatchSession(const Region& region, const QRectF& visible, Services services)
    : region_(region), services_(std::move(services)),
      panel_(std::make_unique<WatchPanel>(
          QRectF(region.rect.x, region.rect.y, region.rect.width, region.rect.height), visible)),
      latest_(std::make_shared<LatestFrame>()), monitor_(conditions_) {
    QPointer<WatchSession> self(this);
    panel_->onClose = [self] {
        if (self) self->onClose(*self);
    };
    panel_->onConditions = [self](const WatchConditions& conditions) {
        if (self) self->conditionsChanged(conditions);
    };
}

WatchSession::~WatchSession() {
    if (stream_) {
        try {
            stream_->stop();
        } catch (const std::exception&) {
        }
    }
}

void WatchSession::conditionsChanged(const WatchConditions& conditions) {
    if (conditions == conditions_) return;
    conditions_ = conditions;
    monitor_.update(conditions);
    onConditions(*this, conditions);
}

void WatchSession::start(bool hideFromScreenSharing, bool reduceMotion, double interval) {
    panel_->setHiddenFromCapture(hideFromScreenSharing);
    panel_->orderFront();
    panel_->view().startWatching(reduceMotion);
    QPointer<WatchSession> self(this);
    // The frames hold only the newest-frame box, never the session.
    auto onFrame = [latest = latest_](const QImage& image) { latest->store(image); };
    auto onStop = [self](std::exception_ptr error) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [self, error] { if (self) self->streamStopped(error); }, Qt::QueuedConnection);
    };
    stream_ = services_.makeStream(std::move(onFrame), std::move(onStop));
    stream_->start(region_, interval);
    started_ = true;
    schedule(interval);
}

void WatchSession::schedule(double interval) {
    timer_.reset();
    QPointer<WatchSession> self(this);
    // Looks may drift by a fifth of their interval, which lets the system gather wake-ups.
    timer_ = services_.timers->every(interval, 0.2 * interval, [self] {
        if (self) self->tick();
    });
}

void WatchSession::retime(double interval) {
    schedule(interval);
    if (!isStreaming()) return;
    try {
        stream_->setFrameInterval(interval);
    } catch (const std::exception&) {
        // The looks keep the new pace; the stream delivers at its old one until it ends.
    }
}

void WatchSession::tick() {
    const auto frame = latest_->newest();
    if (!frame) return;
    if (frame->sequence != shownSequence_) {
        shownSequence_ = frame->sequence;
        panel_->view().setPicture(frame->image);
    }
    const WatchMonitor::Outcome outcome = monitor_.observe(frame->signature, services_.uptime());
    if (outcome.trigger) onTrigger(*this, *outcome.trigger, frame->image);
    if (!outcome.readText) return;
    if (reading_) {
        // This frame cannot be read now; its change stays unread so a later look reads the screen.
        monitor_.readingSkipped();
        return;
    }
    reading_ = true;
    readText(frame->image);
}

void WatchSession::readText(const QImage& image) {
    QPointer<WatchSession> self(this);
    auto reader = services_.readText;
    services_.pool->start([self, reader, image] {
        std::string text = reader(image);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, image, text = std::move(text)] {
                if (!self) return;
                self->reading_ = false;
                if (self->stopped_) return;
                // The trigger carries the frame that was read, even when newer ones came meanwhile.
                if (const auto trigger = self->monitor_.read(text)) self->onTrigger(*self, *trigger, image);
            },
            Qt::QueuedConnection);
    });
}

void WatchSession::streamStopped(std::exception_ptr error) {
    if (stopped_ || !stream_) return;
    timer_.reset();
    started_ = false;
    stream_.reset();
    if (error) services_.logError("Watching stopped: " + watchStopReason(error));
    setStatus(tr("Stopped: the screen can no longer be read. Close and watch again."));
}

void WatchSession::stop() {
    stopped_ = true;
    timer_.reset();
    if (stream_) {
        try {
            stream_->stop();
        } catch (const std::exception&) {
        }
        stream_.reset();
    }
    started_ = false;
    panel_->hide();
}

void WatchSession::setStatus(const QString& text) { panel_->view().setStatus(text); }

} // namespace orvane
