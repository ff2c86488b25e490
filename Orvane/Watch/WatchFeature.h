#pragma once
#include "Orvane/Hub/Feature.h"
#include "Orvane/Watch/WatchSession.h"
#include "OrvaneCore/Model/CaptureEvent.h"

#include <QObject>
#include <QPointer>
#include <QRect>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QScreen;
class QThreadPool;

namespace orvane {

class AppSettings;
class SelectionWindow;

// Watched screen regions: up to three at once, chosen in the selection window, each mirrored by
// its session's panel. When one triggers, its panel flares, a sound plays, the desktop is notified
// and, when asked, the frame is written to the Made folder and hung on the strip. Low Power and
// the frame-rate setting retime every running region. Main thread only.
class WatchFeature final : public QObject, public Feature {
    Q_OBJECT

public:
    static constexpr std::size_t limit = 3;

    struct Context {
        AppSettings* settings = nullptr;
        std::function<bool()> lowPower;
        std::function<bool()> reduceMotion;
        // Runs `changed` whenever Low Power turns on or off; disconnects when the handle goes.
        std::function<QMetaObject::Connection(std::function<void()> changed)> observePower;
        // The desktop's notification server: posts, and says whether one answers.
        std::function<void(const std::string& summary, const std::optional<std::string>& body,
                           std::function<void(std::optional<std::string>)> done)>
            notify;
        std::function<void(std::function<void(std::optional<std::string>)> done)> checkNotifications;
        std::function<bool(const std::string& sound)> playSound;
        // The display name of the application whose window lies under a global point (in points).
        std::function<std::optional<std::string>(QPointF)> applicationAt;
        std::function<void(const CaptureEvent&)> hangCapture;
        std::function<std::filesystem::path()> madeFolder;
        // "yyyy-MM-dd at HH.mm.ss" of now, local time.
        std::function<std::string()> timestamp;
        std::function<void(const std::string&)> showAlert;
        std::function<void(const std::string&)> logError;
        std::function<void(const std::string&)> logInfo;
        // The display number of a screen; none without one.
        std::function<std::optional<std::uint32_t>(QScreen&)> displayID;
        std::function<QScreen*()> screenUnderMouse;
        // The services every session is made with.
        std::function<WatchSession::Services()> sessionServices;
        // Gives the keyboard back to the window that had it before the selection.
        std::function<std::optional<std::uint32_t>()> activeWindow;
        std::function<void(std::uint32_t)> activate;
    };

    explicit WatchFeature(Context context, QObject* parent = nullptr);
    ~WatchFeature() override;

    // "Watch a Screen Region…" and "Watch Another Region…": the limit alert at three, else the
    // selection window.
    void watchRegion();
    void stopWatchingAll();
    void selectRegion();
    void finishSelection(std::optional<QRect> chosen, std::optional<std::uint32_t> formerWindow, QPointer<QScreen> screen);
    // A session for the rectangle (global points) on the screen, started at once.
    WatchSession* startWatching(const QRect& rect, QScreen& screen);
    void stopWatching(WatchSession& session);
    void retime();
    QString statusText() const;

    QAction* statusItem(QObject* parent) override;

    const std::vector<std::unique_ptr<WatchSession>>& sessions() const { return sessions_; }
    SelectionWindow* selection() const { return selection_.get(); }
    bool askedForNotifications() const { return askedForNotifications_; }
    bool observesPower() const { return static_cast<bool>(powerObserver_); }

private:
    void run(WatchSession& session);
    void conditionsChanged(const WatchConditions& conditions);
    void triggered(WatchSession& session, const WatchTrigger& trigger, const QImage& frame);
    void hangFrame(const QImage& frame, const Rect& region);
    void notify(const WatchTrigger& trigger, const WatchSession& session);

    Context context_;
    std::vector<std::unique_ptr<WatchSession>> sessions_;
    bool askedForNotifications_ = false;
    QMetaObject::Connection powerObserver_;
    std::unique_ptr<SelectionWindow> selection_;
    std::unique_ptr<QThreadPool> pool_;
};

} // namespace orvane
