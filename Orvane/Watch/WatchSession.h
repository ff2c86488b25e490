#pragma once
#include "Orvane/Hub/Timers.h"
#include "OrvaneCore/Capture/WatchConditions.h"
#include "OrvaneCore/Capture/WatchMonitor.h"
#include "OrvaneSystem/Capture/RegionStream.h"

#include <QImage>
#include <QObject>
#include <QPointer>

#include <exception>
#include <functional>
#include <memory>
#include <string>

class QThreadPool;

namespace orvane {

class WatchPanel;

// One watched screen region: its panel, the stream of the region's frames, the newest frame, the
// monitor that judges it and the timer that paces the looks. Frames arrive on the stream's thread,
// where their signature is made and only the newest is kept, under a lock; every look, reading
// result and report happens on the main thread, and the text is read on a work pool, one reading
// at a time. The session talks to the user only through its panel's status line. Main thread
// only, but for the frames.
class WatchSession final : public QObject {
    Q_OBJECT

public:
    using Region = RegionStream::Region;

    // The stream a session watches through: the real region stream, or a stand-in in tests.
    class Stream {
    public:
        virtual ~Stream() = default;
        virtual void start(const Region& region, double interval) = 0;
        virtual void setFrameInterval(double interval) = 0;
        virtual void stop() = 0;
    };
    using StreamMaker = std::function<std::unique_ptr<Stream>(RegionStream::FrameHandler, RegionStream::StopHandler)>;

    struct Services {
        StreamMaker makeStream;
        // The recognised text of a frame, lines joined by line feeds; run on `pool`.
        std::function<std::string(const QImage&)> readText;
        QThreadPool* pool = nullptr;
        // Seconds on a steady clock.
        std::function<double()> uptime;
        std::function<void(const std::string&)> logError;
        // Pace the looks.
        std::shared_ptr<Timers> timers;
    };
    // Streams of the X screen, text read by the application's recognition, the steady clock.
    static Services defaultServices(QThreadPool* pool);

    static constexpr int signatureSide = 32;

    // `visible` is the usable part of the region's screen, where the panel must stand.
    WatchSession(const Region& region, const QRectF& visible, Services services);
    ~WatchSession() override;

    std::function<void(WatchSession&, const WatchTrigger&, const QImage&)> onTrigger =
        [](WatchSession&, const WatchTrigger&, const QImage&) {};
    std::function<void(WatchSession&, const WatchConditions&)> onConditions = [](WatchSession&, const WatchConditions&) {};
    std::function<void(WatchSession&)> onClose = [](WatchSession&) {};

    // Shows the panel, starts the dot and the stream, then the looks. Throws what starting the
    // stream throws; the session then stays unstarted, to be stopped by its owner.
    void start(bool hideFromScreenSharing, bool reduceMotion, double interval);
    // (Re)starts the looks at this interval.
    void schedule(double interval);
    // The looks, and the frames of a running stream, at a new pace.
    void retime(double interval);
    // One look at the newest frame.
    void tick();
    // Ends the session for good: no more looks, the stream stopped, the panel hidden.
    void stop();

    const Region& region() const { return region_; }
    const WatchConditions& conditions() const { return conditions_; }
    WatchPanel& panel() const { return *panel_; }
    void setStatus(const QString& text);
    // A stream runs: started and neither ended by the system nor stopped.
    bool isStreaming() const { return stream_ != nullptr && started_; }
    bool isReading() const { return reading_; }
    bool isLooking() const { return timer_ != nullptr; }

private:
    struct LatestFrame;

    void conditionsChanged(const WatchConditions& conditions);
    void readText(const QImage& image);
    void streamStopped(std::exception_ptr error);

    Region region_;
    Services services_;
    std::unique_ptr<WatchPanel> panel_;
    WatchConditions conditions_;
    std::unique_ptr<Stream> stream_;
    bool started_ = false;
    std::shared_ptr<LatestFrame> latest_;
    WatchMonitor monitor_;
    std::unique_ptr<Timers::Handle> timer_;
    long shownSequence_ = 0;
    bool reading_ = false;
    bool stopped_ = false;
};

} // namespace orvane
