/*
 * Connects the watch feature to the desktop and the hub through a context of callbacks, then
 * installs it in its premium slot. Calls that need the hub go through a guarded pointer and give
 * an empty or false answer once it is gone, while those for motion, windows and logging do not
 * touch it. Captures come back the same way, through hangCapture. A change of the frame rate
 * setting reaches the feature by looking it up in the slot.
 */
#include "Orvane/Hub/AppController.h"

#include "Orvane/Hub/PremiumState.h"
#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Settings/ApplicationNames.h"
#include "Orvane/Watch/WatchFeature.h"
#include "OrvaneCore/Support/PatternDateText.h"
#include "OrvaneSystem/Desktop/DesktopNotifications.h"
#include "OrvaneSystem/Desktop/MotionPreferences.h"
#include "OrvaneSystem/Desktop/ScreenUtilities.h"
#include "OrvaneSystem/Desktop/X11Display.h"
#include "OrvaneSystem/Desktop/X11Windows.h"
#include "OrvaneSystem/Log/AppLog.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include <cmath>

namespace orvane {

void AppController::installWatch() {
    QPointer<AppController> self(this);
    // Shared by the two notification callbacks below, which keep it alive as long as either
    // exists.
    auto notifications = std::make_shared<DesktopNotifications>();
    WatchFeature::Context context;
    context.settings = &settings_;
    context.lowPower = [] { return MotionPreferences::shared().lowPower(); };
    context.reduceMotion = [] { return MotionPreferences::shared().reduceMotion(); };
    // The connection is returned so that the caller can end it: its context object is the shared
    // MotionPreferences, so it does not end with the hub.
    context.observePower = [](std::function<void()> changed) {
        MotionPreferences& motion = MotionPreferences::shared();
        return QObject::connect(&motion, &MotionPreferences::lowPowerChanged, &motion, [changed] { changed(); });
    };
    context.notify = [notifications](const std::string& summary, const std::optional<std::string>& body,
                                     std::function<void(std::optional<std::string>)> done) {
        notifications->notify(summary, body, std::move(done));
    };
    context.checkNotifications = [notifications](std::function<void(std::optional<std::string>)> done) {
        notifications->checkAvailable(std::move(done));
    };
    context.playSound = [self](const std::string& sound) {
        return self && self->services_.playSound && self->services_.playSound(sound, 0.5);
    };
    context.applicationAt = [self](QPointF point) -> std::optional<std::string> {
        if (!self || !self->services_.windowOwnerAt) return std::nullopt;
        const QScreen* screen = QGuiApplication::screenAt(point.toPoint());
        // The point is in Qt's logical units and is scaled by its screen's ratio before rounding:
        // at ratio 2, (100.5, 40) becomes (201, 80). A point on no screen keeps a scale of 1.
        const double scale = screen ? screen->devicePixelRatio() : 1;
        const auto id = self->services_.windowOwnerAt(int(std::lround(point.x() * scale)), int(std::lround(point.y() * scale)));
        if (!id) return std::nullopt;
        return appDisplayName(*id);
    };
    context.hangCapture = [self](const CaptureEvent& event) {
        if (self) self->hangCapture(event);
    };
    context.madeFolder = [self] { return self ? self->services_.directories.made() : std::filesystem::path(); };
    context.timestamp = [self] {
        // A fixed locale: the name does not change with the user's language, region or calendar.
        const Calendar posix{Calendar::current().timeZoneID, "en_US_POSIX", std::nullopt};
        // Only the time zone comes from the user's current calendar; the quoted 'at' is literal
        // text in the pattern.
        return self ? patternDateText(self->services_.clock->now(), "yyyy-MM-dd 'at' HH.mm.ss", posix) : std::string();
    };
    context.showAlert = [self](const std::string& message) {
        if (self) self->showAlert(message);
    };
    context.logError = [](const std::string& message) { orvane::logError(message); };
    context.logInfo = [](const std::string& message) { orvane::logInfo(message); };
    // The display is opened at the first call and kept in the lambda, hence mutable. A failed
    // opening leaves it null, so the next call tries again.
    context.displayID = [display = std::shared_ptr<X11Display>()](QScreen& screen) mutable -> std::optional<std::uint32_t> {
        if (!display) display = X11Display::open();
        if (!display) return std::nullopt;
        return ScreenUtilities::displayID(screen, *display);
    };
    context.screenUnderMouse = [] { return ScreenUtilities::underMouse(); };
    context.sessionServices = [] { return WatchSession::defaultServices(nullptr); };
    context.activeWindow = [] { return X11Windows::activeWindow(); };
    context.activate = [](std::uint32_t window) { X11Windows::activate(window); };
    auto feature = std::make_unique<WatchFeature>(std::move(context));
    premium_->install(PremiumState::Slot::watch, std::move(feature));
    // The slot is asked at each change instead of keeping a pointer, so an emptied slot is simply
    // passed over.
    connect(&settings_, &AppSettings::watchFramesPerSecondChanged, this, [this] {
        if (WatchFeature* watch = watchFeature()) watch->retime();
    });
}

WatchFeature* AppController::watchFeature() const {
    // Null unless the slot holds a WatchFeature.
    return dynamic_cast<WatchFeature*>(premium_->feature(PremiumState::Slot::watch));
}

} // namespace orvane
