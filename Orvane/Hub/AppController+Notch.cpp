// A new capture announced by a pill out of the screen's camera housing, in place of the peek.
#include "Orvane/Hub/AppController.h"

#include "Orvane/Hub/FlyIn.h"
#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Strip/NotchAnnouncer.h"
#include "Orvane/Strip/NotchPanel.h"
#include "Orvane/Strip/StripTheme.h"
#include "OrvaneCore/Support/Calendar.h"
#include "OrvaneSystem/Desktop/MotionPreferences.h"
#include "OrvaneSystem/Desktop/ScreenUtilities.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include <algorithm>

namespace orvane {

// Decides whether a new capture is announced at a screen's notch and plays that announcement.
// notchAnnouncementScreen picks a suitable screen or gives null, and announceInNotch then prepares
// the texts, glow and picture for it. Where motion is allowed the picture first flies to the
// notch, and the sound and the pill follow as the flight's last step; otherwise they come at once.
// The later steps hold weak pointers to the controller and the screen, as either can vanish during
// a flight.
NotchAnnouncer& AppController::notch() {
    if (!notch_) notch_ = std::make_unique<NotchAnnouncer>();
    return *notch_;
}

// Null means no pill. The settings must allow both the announcement and the peek, and the strip
// must be out of sight and in images mode.
QScreen* AppController::notchAnnouncementScreen() const {
    using Kind = RevealController::Phase::Kind;
    const Kind phase = reveal_.phase().kind;
    if (!settings_.notchAnnounce() || settings_.focusQuietStrip() || !settings_.peekOnNewCapture() ||
        phase == Kind::peeking || phase == Kind::summoned || phase == Kind::hovering || services_.surface->isShown() ||
        services_.surface->mode() != StripMode::images || !services_.notchRect ||
        !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return nullptr;
    // One screen is tried: the one under the mouse, or the primary one if there is none. If it has
    // no notch the answer is null, even when another screen has one.
    QScreen* screen = ScreenUtilities::underMouse();
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen && services_.notchRect(*screen) ? screen : nullptr;
}

bool AppController::hasNotchedScreen() const {
    // The screen list needs a QGuiApplication; under a plain QCoreApplication the answer is false.
    if (!services_.notchRect || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
    const auto screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(),
                       [this](const QScreen* screen) { return services_.notchRect(*screen).has_value(); });
}

void AppController::announceInNotch(const LanternID& id, const CaptureOrigin& origin, QScreen& screen) {
    NotchAnnouncer& announcer = notch();
    // Set before each announcement because the announcer is kept and the setting can change in
    // between.
    announcer.hideFromCapture = settings_.hideFromScreenSharing();
    QPointer<AppController> self(this);
    announcer.onHover = [self] {
        // toggleStrip would hide a strip that is already shown, hence the test.
        if (self && !self->isStripShown()) self->toggleStrip();
    };
    const int count = int(lanterns_.size());
    const QString title = QCoreApplication::translate("NotchAnnouncement", "Hung on the strip");
    // Qt puts the count in for %Ln in the locale's number format, so 1200 can appear as 1,200.
    const QString detail = QCoreApplication::translate("NotchAnnouncement", "%Ln lanterns", nullptr, count);
    const std::optional<Season> season =
        settings_.seasonalLight() ? currentSeason(services_.clock->now(), Calendar::current().timeZoneID) : std::nullopt;
    const QColor glow = StripTheme::glowColor(0, season);
    const bool reduceMotion = MotionPreferences::shared().reduceMotion();
    // At most three flights run together: with two in the air another may start, with three the
    // capture is announced without one.
    const bool allowed = !reduceMotion && settings_.captureAnimation() == CaptureAnimation::fly && services_.flyer &&
                         services_.flyer->inFlight() < 3 && services_.flyer->canFly(screen);
    QImage picture;
    const bool onStrip = std::any_of(lanterns_.begin(), lanterns_.end(), [&](const Lantern& l) { return l.id == id; });
    // A veiled capture keeps an empty picture, which also rules out the flight below, so its
    // content does not show.
    if (onStrip && !isVeiled(id))
        if (const auto cached = thumbnails_.find(id); cached != thumbnails_.end()) picture = cached->second.image;
    const std::optional<QRectF> notchRect = services_.notchRect ? services_.notchRect(screen) : std::nullopt;
    QPointer<QScreen> heldScreen(&screen);
    // After the flight, when there is one: the sound, then the pill.
    auto announce = [self, id, heldScreen, notchRect, picture, title, detail, glow, reduceMotion] {
        if (!self) return;
        if (self->settings_.soundEnabled() && !self->isScreenshotImage(id)) self->playLandingSound();
        if (heldScreen && notchRect && notchRect->width() > 0 && notchRect->height() > 0)
            self->notch().show(*heldScreen, *notchRect, picture, title, detail, glow, reduceMotion);
    };
    // The notch test also protects the dereference of notchRect below.
    if (!allowed || picture.isNull() || !notchRect) {
        announce();
        return;
    }
    const FlyIn::Flight flight{picture, FlyIn::sourceFor(origin), NotchPanel::targetFor(*notchRect), 0};
    const bool dark = stripOverlay_->isDark();
    auto fly = [self, flight, dark, heldScreen, announce] {
        if (!self || !heldScreen) return;
        self->services_.flyer->fly(flight, self->metrics_, dark, *heldScreen, {}, {}, announce);
    };
    // A known origin is marked first and the flight is handed over as what follows; an unknown one
    // has no place to mark.
    if (origin.isUnknown()) fly();
    else services_.flyer->markOrigin(origin, screen, fly);
}

} // namespace orvane
