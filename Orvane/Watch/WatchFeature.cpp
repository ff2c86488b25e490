/*
 * Turns a rectangle picked on a screen into a running watch session and acts on what that session
 * reports. The menu action opens a selection window, its result becomes an entry in sessions_, and
 * the session then answers through its close, conditions and trigger callbacks. A trigger flares
 * the panel, plays a sound, notifies and, if asked for, saves the frame as a capture. The sessions
 * share one thread pool and one power observer, which exists while the list has entries. Callbacks
 * that may come late hold a QPointer to the feature and test it first.
 */
#include "Orvane/Watch/WatchFeature.h"

#include "Orvane/CaptureTools/SelectionWindow.h"
#include "Orvane/Layers/NonModalAlert.h"
#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Watch/WatchPanel.h"
#include "Orvane/Watch/WatchView.h"
#include "OrvaneCore/Capture/WatchRate.h"
#include "OrvaneSystem/Imaging/ImageFiles.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QThreadPool>

#include <algorithm>

namespace orvane {

WatchFeature::WatchFeature(Context context, QObject* parent)
    : QObject(parent), context_(std::move(context)), pool_(std::make_unique<QThreadPool>()) {
    // Reading a frame's text and writing a frame are background work: they never crowd the
    // machine, and two regions can read at once.
    pool_->setMaxThreadCount(2);
    pool_->setThreadPriority(QThread::LowPriority);
}

// Sessions carry a plain pointer to the pool, so they are stopped before it is drained and
// destroyed. A frame still queued is written, but its posted last step then finds the feature gone
// and does nothing.
WatchFeature::~WatchFeature() {
    for (auto& session : sessions_) session->stop();
    pool_->waitForDone();
}

// The item is a snapshot of the session count at the time of the call; nothing here updates it
// when a session starts or ends later.
QAction* WatchFeature::statusItem(QObject* parent) {
    QPointer<WatchFeature> self(this);
    if (sessions_.empty()) {
        auto* item = new QAction(tr("Watch a Screen Region…"), parent);
        connect(item, &QAction::triggered, this, [self] { if (self) self->watchRegion(); });
        return item;
    }
    auto* item = new QAction(tr("Watching %n Regions", nullptr, int(sessions_.size())), parent);
    auto* menu = new QMenu();
    // An action does not own the menu set on it, and this one has no parent, so it is tied to the
    // item's end here.
    connect(item, &QObject::destroyed, menu, &QObject::deleteLater);
    QAction* another = menu->addAction(tr("Watch Another Region…"));
    another->setEnabled(sessions_.size() < limit);
    connect(another, &QAction::triggered, this, [self] { if (self) self->watchRegion(); });
    menu->addSeparator();
    QAction* stop = menu->addAction(tr("Stop Watching All"));
    connect(stop, &QAction::triggered, this, [self] { if (self) self->stopWatchingAll(); });
    item->setMenu(menu);
    return item;
}

void WatchFeature::watchRegion() {
    // The limit is tested before a selection opens, not in startWatching, so any new path to
    // startWatching has to test it itself.
    if (sessions_.size() >= limit) {
        // X11 asks no permission to read the screen, so the selection follows at once below.
        NonModalAlert::show(tr("Orvane watches up to %n regions at once.", nullptr, int(limit)).toStdString(),
                            tr("Close a watched region first.").toStdString(),
                            NonModalAlert::Style::informational, nullptr, {{tr("OK").toStdString(), [] {}}});
        return;
    }
    selectRegion();
}

void WatchFeature::selectRegion() {
    // One selection at a time: selection_ stays set until finishSelection releases it.
    if (selection_) return;
    QPointer<QScreen> screen = context_.screenUnderMouse();
    if (!screen) return;
    // Read before the selection window appears, because that window may take the focus;
    // finishSelection gives it back.
    const std::optional<std::uint32_t> former = context_.activeWindow();
    QPointer<WatchFeature> self(this);
    selection_ = SelectionWindow::present(screen, [self, former, screen](std::optional<QRect> chosen) {
        if (self) self->finishSelection(chosen, former, screen);
    });
}

// An empty choice still closes the selection and reactivates the former window. Nothing starts if
// the screen was unplugged meanwhile, which the QPointer then shows as null.
void WatchFeature::finishSelection(std::optional<QRect> chosen, std::optional<std::uint32_t> formerWindow,
                                   QPointer<QScreen> screen) {
    if (selection_) {
        // Deletion waits for the event loop, so hiding takes the window off the screen at once.
        selection_->hide();
        // The window is still handling the event that finished it.
        selection_.release()->deleteLater();
    }
    if (formerWindow) context_.activate(*formerWindow);
    if (chosen && screen) startWatching(*chosen, *screen);
}

// Gives null, and adds nothing, when the screen has no display ID.
WatchSession* WatchFeature::startWatching(const QRect& rect, QScreen& screen) {
    const auto display = context_.displayID(screen);
    if (!display) return nullptr;
    const QRect frame = screen.geometry();
    WatchSession::Region region{{double(rect.x()), double(rect.y()), double(rect.width()), double(rect.height())},
                                *display,
                                {double(frame.x()), double(frame.y()), double(frame.width()), double(frame.height())},
                                screen.devicePixelRatio()};
    WatchSession::Services services = context_.sessionServices();
    // Overrides whatever pool the services came with, so the thread limit holds across the
    // sessions together.
    services.pool = pool_.get();
    auto session = std::make_unique<WatchSession>(region, QRectF(screen.availableGeometry()), std::move(services));
    QPointer<WatchFeature> self(this);
    session->onClose = [self](WatchSession& s) { if (self) self->stopWatching(s); };
    session->onConditions = [self](WatchSession&, const WatchConditions& c) { if (self) self->conditionsChanged(c); };
    session->onTrigger = [self](WatchSession& s, const WatchTrigger& t, const QImage& i) {
        if (self) self->triggered(s, t, i);
    };
    WatchSession* made = session.get();
    // Listed before it runs: a failed start goes through stopWatching, which looks the session up
    // here.
    sessions_.push_back(std::move(session));
    if (!powerObserver_) powerObserver_ = context_.observePower([self] { if (self) self->retime(); });
    made->setStatus(statusText());
    run(*made);
    return made;
}

void WatchFeature::run(WatchSession& session) {
    const double interval = WatchRate::interval(int(context_.settings->watchFramesPerSecond()), context_.lowPower());
    try {
        session.start(context_.settings->hideFromScreenSharing(), context_.reduceMotion(), interval);
    } catch (const std::exception& error) {
        context_.logError(std::string("Watching failed: ") + error.what());
        // The session reference outlives this call, since deletion is left to the event loop, but
        // the session is out of the list from here on.
        stopWatching(session);
        context_.showAlert(tr("Orvane couldn’t watch this region: its screen could not be read. Check that the screen is still connected, then try again.")
                               .toStdString());
    }
}

void WatchFeature::stopWatching(WatchSession& session) {
    session.stop();
    // A session already taken out is not found, so a repeated close cannot delete it twice.
    const auto found = std::ranges::find_if(sessions_, [&](const auto& s) { return s.get() == &session; });
    if (found == sessions_.end()) return;
    // The session may be the one whose panel is reporting the close.
    found->release()->deleteLater();
    // The release above left an empty pointer in this slot, so erasing it destroys no session.
    sessions_.erase(found);
    if (sessions_.empty() && powerObserver_) {
        disconnect(powerObserver_);
        // startWatching tests this handle to decide whether to observe power again.
        powerObserver_ = {};
    }
}

void WatchFeature::stopWatchingAll() {
    // stopWatching erases from sessions_, which would break a loop running over it, so the loop
    // runs over a copy of the pointers.
    std::vector<WatchSession*> all;
    for (const auto& session : sessions_) all.push_back(session.get());
    for (WatchSession* session : all) stopWatching(*session);
}

QString WatchFeature::statusText() const {
    // The two seconds are fixed in the text, not taken from WatchRate, so a change to the
    // low-power interval there must be matched here.
    if (context_.lowPower()) return tr("Watching · one frame every 2 seconds in power saver mode");
    return tr("Watching · %n frames a second · Esc to stop", nullptr,
              WatchRate::effectiveRate(int(context_.settings->watchFramesPerSecond())));
}

void WatchFeature::retime() {
    const double interval = WatchRate::interval(int(context_.settings->watchFramesPerSecond()), context_.lowPower());
    const QString text = statusText();
    for (const auto& session : sessions_) {
        // A session whose stream the system ended keeps its stop message and takes no more looks.
        if (!session->isStreaming()) continue;
        session->retime(interval);
        session->setStatus(text);
    }
}

void WatchFeature::conditionsChanged(const WatchConditions& conditions) {
    // Inactive conditions do not use up the one check; the first active ones do.
    if (!conditions.isActive() || askedForNotifications_) return;
    askedForNotifications_ = true;
    // The desktop asks no permission to notify; what can fail is that no notification server answers.
    auto logError = context_.logError;
    // Captures a copy of the logger rather than the feature, so a late answer can be logged
    // without it.
    context_.checkNotifications([logError](std::optional<std::string> error) {
        if (error) logError("Notifications unavailable: " + *error);
    });
}

void WatchFeature::triggered(WatchSession& session, const WatchTrigger& trigger, const QImage& frame) {
    session.panel().view().flare(context_.reduceMotion());
    // "Ping" is the fallback: it is tried when sound is on and playing "Glass" returned false.
    if (context_.settings->soundEnabled() && !context_.playSound("Glass")) context_.playSound("Ping");
    notify(trigger, session);
    if (session.conditions().captureOnNotify) hangFrame(frame, session.region().rect);
}

void WatchFeature::notify(const WatchTrigger& trigger, const WatchSession& session) {
    const QString title = trigger.kind() == WatchTrigger::Kind::textAppeared
                              ? tr("“%1” appeared").arg(QString::fromStdString(trigger.text()))
                              : tr("The watched region changed");
    const Rect& r = session.region().rect;
    std::optional<std::string> body;
    // The app is looked up at the region's centre: x 100 and width 400 give 300. With none there,
    // the notification has no body.
    if (const auto app = context_.applicationAt(QPointF(r.x + r.width / 2, r.y + r.height / 2)))
        body = tr("in %1").arg(QString::fromStdString(*app)).toStdString();
    auto logError = context_.logError;
    context_.notify(title.toStdString(), body, [logError](std::optional<std::string> error) {
        if (error) logError("Notification failed: " + *error);
    });
}

void WatchFeature::hangFrame(const QImage& frame, const Rect& watched) {
    // Captures tell where they came from with the origin at the bottom left of the first screen.
    const QScreen* primary = QGuiApplication::primaryScreen();
    const double height = primary ? primary->geometry().height() : 0;
    // Flips y from the top edge to the bottom one: on a first screen 1080 high, a region at y 100
    // and 200 high gets 1080 - 100 - 200 = 780. A region above that screen has a negative y and
    // lands beyond 1080 - height.
    const Rect region{watched.x, height - watched.y - watched.height, watched.width, watched.height};
    // Name and folder are settled before the task is queued, so the stamp tells when the frame
    // triggered, not when it was written, and the pool thread needs nothing from context_.
    const std::string name = tr("Watched Region %1").arg(QString::fromStdString(context_.timestamp())).toStdString() + ".png";
    const std::filesystem::path folder = context_.madeFolder();
    QPointer<WatchFeature> self(this);
    // The free name is taken when the file is made, exclusively: two frames of one second never
    // share a name, however their writes interleave.
    pool_->start([self, frame, name, folder, region] {
        std::filesystem::path written;
        try {
            written = writeImageUnder(frame, name, folder, ImageFileType::png());
        } catch (const ImageWriteError&) {
            // A frame that could not be written ends here, with no capture event.
            return;
        }
        // Posted to the application object because the feature may be gone by now; self is looked
        // at only back on the main thread.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, written, region] {
                if (!self) return;
                CaptureEvent event;
                event.fileURL = written;
                event.source = LanternSource::derived;
                event.origin = CaptureOrigin::region(region.x, region.y, region.width, region.height);
                self->context_.hangCapture(event);
            },
            Qt::QueuedConnection);
    });
}

} // namespace orvane
