// The strip drops by itself: the pointer resting on the middle of the menu bar, a new capture (a
// peek), a swipe down from the menu bar. The hub watches the pointer, classifies where it is,
// reads each display's full-screen state and feeds the reveal, then follows it with the panel.
#include "Orvane/Hub/AppController.h"

#include "Orvane/Settings/AppSettings.h"
#include "OrvaneSystem/Desktop/ScreenUtilities.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>

#include <malloc.h>
#include <random>

namespace orvane {

namespace {

bool isShownPhase(const RevealController& reveal) { return reveal.isVisible(); }

// Where the desktop reports the pointer's motion and its buttons, the pointer is read at the frame
// rate only while something may move it or something is due: for half a second after a motion, a
// press, a release or a show or hide of the strip (which moves what lies under a resting pointer),
// while a button is held (a program's drag may move the pointer by warps that nothing reports while
// its source holds the grab), and through a dwell. A peek ends on its own timer. Otherwise the
// pointer is read twice a second, for a program's warp over another application's window, which no
// event reports; such a read that finds everything as the last pass left it does nothing more.
// Where the desktop reports nothing, the pointer is read at the frame rate while the strip is out,
// a dwell runs or it is at the top edge, and a few times a second otherwise.
constexpr int trackingInterval = 1000 / 30;
constexpr int restingTrackingInterval = 1000 / 2;
constexpr double stillSeconds = 0.5;

// The screen whose frame holds the point, else the primary screen; none without screens.
QScreen* screenAt(QPointF point) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return nullptr;
    for (QScreen* screen : QGuiApplication::screens())
        if (QRectF(screen->geometry()).contains(point)) return screen;
    return QGuiApplication::primaryScreen();
}

} // namespace

double AppController::uptime() const {
    if (services_.uptime) return services_.uptime();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void AppController::startPresence() {
    registerHotKeys();
    configureStripTabs();
    prepareExperience();
    installRevealMonitors();
    startHousekeepingTimers();
    observeScreens();
    for (auto changed : {&AppSettings::revealOnHoverChanged, &AppSettings::peekOnNewCaptureChanged,
                         &AppSettings::revealOverFullScreenChanged, &AppSettings::focusQuietStripChanged})
        connect(&settings_, changed, this, &AppController::applyRevealSettings);
    for (auto changed : {&AppSettings::toggleShortcutChanged, &AppSettings::clipboardShortcutChanged,
                         &AppSettings::searchShortcutChanged, &AppSettings::quickPasteShortcutChanged,
                         &AppSettings::veilShortcutChanged, &AppSettings::wipeShortcutChanged})
        connect(&settings_, changed, this, &AppController::registerHotKeys);
    connect(&settings_, &AppSettings::hideFromScreenSharingChanged, this, [this] {
        applyScreenSharingVisibility();
        if (settings_.hideFromScreenSharing() && services_.logNotice)
            services_.logNotice("Hiding windows from screen sharing is not available on this desktop");
    });
}

void AppController::peek() {
    reveal_.handle(RevealInput::lanternLit(), uptime());
    updateStripPresence(false);
}

void AppController::installRevealMonitors() {
    if (services_.watchPointer) {
        QPointer<AppController> self(this);
        motionReported_ = services_.watchPointer(
            [self] {
                if (self) self->revealFromMenuBar(self->services_.pointer ? self->services_.pointer() : QCursor::pos());
            },
            [self](const GlobalScroll& scroll) {
                if (self) self->handleMenuBarScroll(scroll);
            },
            [self] {
                if (self) self->pointerMoved();
            },
            [self](bool held) {
                if (self) self->pointerButtonsChanged(held);
            },
            [self] {
                if (self) self->activeSpaceChanged();
            });
    }
    restartTrackingTimer();
}

bool AppController::followsPointerClosely() const {
    using Kind = RevealController::Phase::Kind;
    const Kind kind = reveal_.phase().kind;
    if (!motionReported_) return services_.surface->isShown() || kind != Kind::hidden || pointerAtTopEdge_;
    return buttonsHeld_ || kind == Kind::dwelling || uptime() - lastPointerNews_ < stillSeconds;
}

void AppController::restartTrackingTimer() {
    // The strip coming or going moves what lies under a resting pointer, as a motion would.
    if (services_.surface->isShown() != surfaceWasShown_) {
        surfaceWasShown_ = services_.surface->isShown();
        lastPointerNews_ = uptime();
    }
    const int interval = followsPointerClosely() ? trackingInterval : restingTrackingInterval;
    if (trackingTimer_ && trackingTimer_->interval() == interval) return;
    if (!trackingTimer_) {
        trackingTimer_ = new QTimer(this);
        // A coarse timer may fire a little late, as the tick's small tolerance allows.
        trackingTimer_->setTimerType(Qt::CoarseTimer);
        connect(trackingTimer_, &QTimer::timeout, this, &AppController::trackingTick);
    }
    trackingTimer_->start(interval);
}

void AppController::pointerMoved() {
    lastPointerNews_ = uptime();
    // The next read comes at the frame rate; it slows down again once nothing moves.
    if (trackingTimer_ && trackingTimer_->interval() != trackingInterval) trackingTimer_->start(trackingInterval);
}

void AppController::pointerButtonsChanged(bool held) {
    buttonsHeld_ = held;
    pointerMoved();
}

QPointF AppController::readPointer() const {
    return services_.pointer ? services_.pointer() : QPointF(QCursor::pos());
}

void AppController::hearPointerNow() {
    const QPointF point = readPointer();
    if (QScreen* screen = screenAt(point)) reveal_.handle(RevealInput::cursor(cursorZone(*screen, point)), uptime());
}

void AppController::releaseStripHold() {
    // Decided on where the pointer is now: the last pass may be half a second old at rest, and a
    // program may have moved the pointer since without a motion anyone reported.
    hearPointerNow();
    reveal_.handle(RevealInput::contextMenu(false), uptime());
}

void AppController::trackingTick() {
    const double now = uptime();
    const QPointF point = readPointer();
    QScreen* screen = screenAt(point);
    if (!screen) return;
    StripSurface& surface = *services_.surface;
    const CursorZone zone = cursorZone(*screen, point);
    // Read at once on another display, else at most every 2 s.
    const bool fullScreenDue = fullScreenCheckedScreen_ != screen || now - lastFullScreenCheck_ > 2.0;
    // At rest, a read that finds everything as the last pass left it has nothing to do.
    const TrackedPass pass{point, screen, zone, surface.isShown(), reveal_.phase().kind};
    if (motionReported_ && !fullScreenDue && !followsPointerClosely() && lastPass_ == pass) {
        restartTrackingTimer();
        return;
    }
    // Read before the full-screen input too: a full-screen display that ends a peek must also
    // take the strip away, not only leave the reveal hidden under a strip still on screen.
    const bool wasShown = isShownPhase(reveal_);

    if (fullScreenDue) {
        if (const auto display = services_.displayID ? services_.displayID(*screen) : std::nullopt) {
            lastFullScreenCheck_ = now;
            fullScreenCheckedScreen_ = screen;
            reveal_.handle(RevealInput::fullScreen(services_.fullScreen->isFullScreen(*display)), now);
        }
    }

    pointerAtTopEdge_ = zone == CursorZone::menuBar || zone == CursorZone::menuBarSide;
    const bool held = surface.holdsGaps();
    surface.setHoldsGaps(zone == CursorZone::strip);
    if (held && zone != CursorZone::strip) surface.closeGaps();
    updatePutBackHotKey(zone);

    reveal_.handle(RevealInput::cursor(zone), now);
    const auto kind = reveal_.phase().kind;
    using Kind = RevealController::Phase::Kind;
    if (kind == Kind::dwelling) surface.prepare(*screen, true);
    if (kind == Kind::hidden || kind == Kind::blocked) surface.unprepare();
    if (reveal_.isVisible()) {
        if (wasShown && surface.isShown()) {
            // A shown strip follows the pointer to the middle of another display's menu bar.
            if (surface.placedScreen() != screen && zone == CursorZone::menuBar) surface.show(*screen, false);
        } else {
            updateStripPresence(false);
        }
    } else if (wasShown) {
        updateStripPresence(false);
    }
    surface.trackMouse(point);
    lastPass_ = {point, screen, zone, surface.isShown(), reveal_.phase().kind};
    restartTrackingTimer();
}

CursorZone AppController::cursorZone(const QRect& frame, int menuBarHeight, QPointF point,
                                     const std::optional<QRectF>& keepOpen, const std::optional<QRectF>& basket) {
    const QRectF f(frame);
    // The row at the very top edge counts, though a point above the frame lies outside it.
    const bool inBand = point.y() <= f.top() + menuBarHeight && (f.contains(point) || point.y() <= f.top());
    if (inBand) {
        const double third = f.width() / 3;
        const bool middle = point.x() >= f.left() + third && point.x() <= f.left() + f.width() - third;
        return middle ? CursorZone::menuBar : CursorZone::menuBarSide;
    }
    if ((keepOpen && keepOpen->contains(point)) || (basket && basket->contains(point))) return CursorZone::strip;
    return CursorZone::elsewhere;
}

CursorZone AppController::cursorZone(const QScreen& screen, QPointF point) const {
    std::optional<QRectF> basket;
    if (services_.surface->isShown() && basketWindow_ && basketWindow_->isVisible())
        basket = QRectF(basketWindow_->frameGeometry());
    return cursorZone(screen.geometry(), ScreenUtilities::menuBarHeight(screen), point,
                      services_.surface->keepOpenRect(), basket);
}

void AppController::setBasketWindow(QWidget* window) { basketWindow_ = window; }

void AppController::revealFromMenuBar(QPointF point) {
    QScreen* screen = screenAt(point);
    if (!screen) return;
    const CursorZone zone = cursorZone(*screen, point);
    if (zone != CursorZone::menuBar && zone != CursorZone::menuBarSide) return;
    reveal_.handle(RevealInput::menuBarClicked(), uptime());
    updateStripPresence(false);
}

bool AppController::isAtMenuBar(QPointF point) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRectF frame(screen->geometry());
        if (!frame.contains(point) && point.y() != frame.top()) continue;
        return point.y() <= frame.top() + std::max(24, ScreenUtilities::menuBarHeight(*screen)) + 2;
    }
    return false;
}

void AppController::handleMenuBarScroll(const GlobalScroll& scroll) {
    if (!settings_.swipeFromMenuBar() || !scroll.precise) return;
    MenuBarSwipe::Phase phase = MenuBarSwipe::Phase::changed;
    bool atMenuBar = false;
    switch (scroll.phase) {
    case GlobalScroll::Phase::began:
        phase = MenuBarSwipe::Phase::began;
        atMenuBar = isAtMenuBar(services_.pointer ? services_.pointer() : QPointF(QCursor::pos()));
        break;
    case GlobalScroll::Phase::ended: phase = MenuBarSwipe::Phase::ended; break;
    case GlobalScroll::Phase::changed: break;
    }
    const auto direction = menuBarSwipe_.handle(phase, scroll.invertedFromDevice, atMenuBar, scroll.deltaY);
    if (!direction) return;
    const bool shown = services_.surface->isShown();
    if ((*direction == MenuBarSwipe::Direction::drop) != shown) toggleStrip();
}

void AppController::scheduleBreeze() {
    if (breezeTimer_ || (services_.lowPower && services_.lowPower())) return;
    static std::mt19937 random{std::random_device{}()};
    breezeTimer_ = new QTimer(this);
    breezeTimer_->setSingleShot(true);
    connect(breezeTimer_, &QTimer::timeout, this, &AppController::breezeFired);
    breezeTimer_->start(std::uniform_int_distribution<int>(8000, 16000)(random));
}

void AppController::breezeFired() {
    if (breezeTimer_) breezeTimer_->deleteLater();
    breezeTimer_ = nullptr;
    if (!services_.surface->isShown()) return;
    services_.surface->breeze();
    scheduleBreeze();
}

void AppController::applyRevealSettings() {
    const bool quiet = settings_.focusQuietStrip();
    reveal_.setSettings({settings_.revealOnHover() && !quiet, settings_.peekOnNewCapture() && !quiet,
                         settings_.revealOverFullScreen()});
}

void AppController::pruneAfterShow() {
    QPointer<AppController> self(this);
    // A moment after the drop, so the strip is not redrawn while it moves; on a worker, since it
    // looks at the file of every stored lantern, river and all (a year of captures held the main
    // thread some 350 ms at each drop). What it takes down arrives as any store change does.
    QTimer::singleShot(628, this, [self] {
        if (!self) return;
        self->pools_->start(WorkPools::Kind::housekeeping, [store = self->services_.store] {
            try {
                store->pruneMissingFiles();
            } catch (const std::exception&) {
            }
        });
    });
}

void AppController::giveBackFreedMemoryOnceSettled() {
    // Each capture on a full strip makes and lets go of many small blocks of its update, on the
    // main thread and the pool's (its pictures, some 650 KB, are mapped of their own since main
    // fixes the threshold): the holes they leave in the allocator's arenas are reused only in
    // part. Once two seconds have passed without an update, the free pages go back to the system,
    // on a worker: trimming holds the allocator's locks, and during a burst every thread that
    // allocates would wait for it.
    if (!giveBackTimer_) {
        giveBackTimer_ = new QTimer(this);
        giveBackTimer_->setSingleShot(true);
        giveBackTimer_->setInterval(2000);
        connect(giveBackTimer_, &QTimer::timeout, this, [this] {
            pools_->start(WorkPools::Kind::housekeeping, [] { ::malloc_trim(0); });
        });
    }
    giveBackTimer_->start();
}

void AppController::startHousekeepingTimers() {
    purgeBasket();
    purgeTimer_ = new QTimer(this);
    purgeTimer_->setInterval(3600 * 1000);
    connect(purgeTimer_, &QTimer::timeout, this, &AppController::purgeBasket);
    purgeTimer_->start();
}

void AppController::purgeBasket() {
    // A stored value below one day must not empty the whole basket every hour.
    const auto days = std::clamp<std::int64_t>(settings_.basketDays(), 1, 30);
    const Date cutoff = services_.clock->now().adding(-double(days) * 86400);
    try {
        services_.store->sweepBasket(cutoff, settings_.riverEnabled(), false);
    } catch (const std::exception&) {
    }
    trimRiver();
}

void AppController::observeScreens() {
    if (services_.watchMotion) {
        QPointer<AppController> self(this);
        services_.watchMotion([self] { if (self) self->reloadLanterns(); },
                              [self](bool lowPower) { if (self) self->lowPowerChanged(lowPower); });
    }
    auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!application) return;
    connect(application, &QGuiApplication::screenAdded, this, &AppController::screensChanged);
    connect(application, &QGuiApplication::screenRemoved, this, &AppController::screensChanged);
    for (QScreen* screen : QGuiApplication::screens())
        connect(screen, &QScreen::geometryChanged, this, &AppController::screensChanged);
    connect(application, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        connect(screen, &QScreen::geometryChanged, this, &AppController::screensChanged);
    });
}

void AppController::lowPowerChanged(bool lowPower) {
    // The breeze stops with Low Power and comes back after it while the strip is out.
    if (lowPower) {
        delete breezeTimer_;
        breezeTimer_ = nullptr;
    } else if (services_.surface->isShown()) {
        scheduleBreeze();
    }
    reloadLanterns();
}

void AppController::screensChanged() {
    fullScreenCheckedScreen_.clear();
    geometry_->refresh();
    if (QScreen* screen = services_.surface->placedScreen()) services_.surface->placePanel(*screen);
    reloadLanterns();
}

void AppController::activeSpaceChanged() {
    fullScreenCheckedScreen_.clear();
    QPointer<AppController> self(this);
    QTimer::singleShot(800, this, [self] {
        if (!self) return;
        self->fullScreenCheckedScreen_.clear();
        self->services_.surface->rebuildPanelIfOffSpace();
    });
}

} // namespace orvane
