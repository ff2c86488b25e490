// A new lantern's arrival on the strip: the origin mark, the drop of the strip, the flight of the
// capture's picture into its slot and the landing, or the fade-in at its place.
#include "Orvane/Hub/AppController.h"

#include "Orvane/Hub/FlyIn.h"
#include "Orvane/Settings/AppSettings.h"
#include "OrvaneSystem/Desktop/MotionPreferences.h"
#include "OrvaneSystem/Desktop/ScreenUtilities.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

// How far a flight may grow the picture it asks for, and the largest picture it asks for.
constexpr double mostGrowth = 5;
constexpr int largestFlightPicture = 1500;
constexpr double flightDim = 0.275;
// The sway a flown landing hands to land(); a lantern that fades in passes 0 there instead.
constexpr double landingSway = 12;
// How long the strip drops before the flight sets off, when it was up.
constexpr double dropWait = 0.38;

// Without a QGuiApplication there are no screens to ask about, so the answer is null, and
// landNewLantern then only reloads the lanterns.
QScreen* screenUnderMouse() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return nullptr;
    if (QScreen* screen = ScreenUtilities::underMouse()) return screen;
    return QGuiApplication::primaryScreen();
}

bool isOut(const RevealController& reveal) {
    using Kind = RevealController::Phase::Kind;
    const Kind kind = reveal.phase().kind;
    return kind == Kind::peeking || kind == Kind::summoned || kind == Kind::hovering;
}

} // namespace

// One landing as it goes: what its parts found, and how many of them are still out.
struct AppController::Landing {
    // Shared by the callbacks of one landing, which may finish in different turns of the event
    // loop. The screen is a guarded pointer because it can be unplugged meanwhile; resolveLanding
    // then falls back to the fade-in.
    LanternID id;
    CaptureOrigin origin;
    QPointer<QScreen> screen;
    // Read before the landing itself shows the strip, so endLanding can tell whether the strip has
    // to be put away again.
    bool wasShown = false;
    bool allowed = false;
    // Stays empty when the cached thumbnail is large enough or making a larger one failed;
    // resolveLanding then takes the cached picture.
    std::optional<Thumbnail> flightPicture;
    int waiting = 0;
};

bool AppController::isScreenshotImage(const LanternID& id) const {
    const auto found = std::find_if(lanterns_.begin(), lanterns_.end(), [&](const Lantern& l) { return l.id == id; });
    return found != lanterns_.end() && found->source == LanternSource::screenshotFolder &&
           found->kind == LanternKind::image;
}

void AppController::playLandingSound() const {
    if (!services_.playSound) return;
    if (!services_.playSound("Pop", 0.25)) services_.playSound("Tink", 0.25);
}

// An id no longer among the lanterns counts as not veiled; with the veil setting on, every known
// lantern does.
bool AppController::isVeiled(const LanternID& id) const {
    const auto found = std::find_if(lanterns_.begin(), lanterns_.end(), [&](const Lantern& l) { return l.id == id; });
    return found != lanterns_.end() && (found->isPrivate() || settings_.veilOn());
}

// Cheap refusals come first, so the notice below is logged only when the screen is the sole
// obstacle. A count of 2 in flight still passes, 3 does not: that capture fades in.
bool AppController::flightAllowed(QScreen& screen) {
    if (settings_.captureAnimation() != CaptureAnimation::fly || MotionPreferences::shared().reduceMotion() || !services_.flyer ||
        services_.flyer->inFlight() > 2 || services_.surface->mode() != StripMode::images)
        return false;
    if (services_.flyer->canFly(screen)) return true;
    if (!noFlightNoted_ && services_.logNotice)
        services_.logNotice("New captures fade in at their place: flying them in needs a compositing manager");
    noFlightNoted_ = true;
    return false;
}

// The landing waits for the next turn of the event loop, after the peek has begun and its timer is
// set. A screen that takes notch announcements gets the capture instead, with no peek started
// here.
void AppController::arrive(const LanternID& id, const CaptureOrigin& origin) {
    QPointer<AppController> self(this);
    if (QScreen* screen = notchAnnouncementScreen()) {
        QPointer<QScreen> held(screen);
        QTimer::singleShot(0, this, [self, id, origin, held] {
            if (self && held) self->announceInNotch(id, origin, *held);
        });
        return;
    }
    peek();
    endPeekWhenDue();
    QTimer::singleShot(0, this, [self, id, origin] {
        if (self) self->landNewLantern(id, origin);
    });
}

void AppController::landNewLantern(const LanternID& id, const CaptureOrigin& origin) {
    QScreen* screen = screenUnderMouse();
    if (!screen) {
        reloadLanterns();
        return;
    }
    StripSurface& surface = *services_.surface;
    // A quiet Focus keeps a strip that is up where it is: the lantern takes its place there unseen,
    // without a flight, instead of the strip coming down for it.
    const bool quiet = !surface.isShown() && settings_.focusQuietStrip();
    auto landing = std::make_shared<Landing>();
    *landing = {id, origin, screen, surface.isShown(), !quiet && flightAllowed(*screen), std::nullopt, 0};
    landing_.insert(id);
    reloadLanterns();
    if (surface.mode() == StripMode::images) surface.layoutImages(false);

    QPointer<AppController> self(this);
    const auto partDone = [self, landing] {
        if (self && --landing->waiting == 0) self->resolveLanding(landing);
    };
    // Set to the full count before any part starts, because a part may finish at once. With an
    // unknown origin, a large enough cached picture and the strip already up, it goes 3, 2, 1, 0
    // within this call and the landing resolves immediately.
    landing->waiting = 3;
    if (landing->allowed && services_.flyer && !origin.isUnknown()) services_.flyer->markOrigin(origin, *screen, partDone);
    else partDone();
    requestFlightImage(landing);
    if (!landing->wasShown && !quiet) {
        surface.show(*screen, true);
        QTimer::singleShot(MotionPreferences::shared().reduceMotion() ? 0 : int(dropWait * 1000), this, partDone);
    } else {
        partDone();
    }
}

// Every way out has to call done exactly once: a missed call would leave the landing unresolved, a
// second one would resolve it before the other parts are ready.
void AppController::requestFlightImage(const std::shared_ptr<Landing>& landing) {
    QPointer<AppController> self(this);
    const auto done = [self, landing] {
        if (self && --landing->waiting == 0) self->resolveLanding(landing);
    };
    const auto lantern = std::find_if(lanterns_.begin(), lanterns_.end(), [&](const Lantern& l) { return l.id == landing->id; });
    const auto cached = thumbnails_.find(landing->id);
    // The original size must be positive because the fit below divides by its width and height.
    if (!landing->allowed || !services_.thumbnail || !landing->screen || lantern == lanterns_.end() ||
        cached == thumbnails_.end() || cached->second.originalSize.width() <= 0 ||
        cached->second.originalSize.height() <= 0) {
        done();
        return;
    }
    const QSizeF card = services_.surface->lanternScreenRect(landing->id).value_or(QRectF(QPointF(), metrics_.cardSize)).size();
    const double p = metrics_.padding;
    // The square root turns a ratio of areas into a ratio of lengths. A region of 800 by 600 over
    // a card of 160 by 120 gives 480000 / 19200 = 25, so a growth of 5; larger regions are capped
    // there, and one smaller than the card is raised to 1.
    double growth = 1;
    if (const Rect* region = landing->origin.regionValue(); region && card.width() > 0 && card.height() > 0)
        growth = std::min(mostGrowth, std::sqrt(std::abs(region->width * region->height) / (card.width() * card.height())));
    growth = std::max(growth, 1.0);
    const double w = cached->second.originalSize.width(), h = cached->second.originalSize.height();
    // The larger ratio makes the picture cover the padded card. For 1920 by 1080 in an inner area
    // of 150 by 110 it is 110 / 1080, a longer side of about 195.6; with growth 2 and pixel ratio
    // 2 that asks for 783 pixels.
    const double fit = std::max((card.width() - 2 * p) / w, (card.height() - 2 * p) / h);
    const int needed = std::min(largestFlightPicture,
                                int(std::ceil(std::max(w, h) * fit * growth * landing->screen->devicePixelRatio())));
    const QImage& image = cached->second.image;
    if (std::max(image.width(), image.height()) >= needed) {
        done();
        return;
    }
    // The worker gets copies of the service and the lantern, since the list may change while the
    // picture is made.
    auto make = services_.thumbnail;
    const Lantern wanted = *lantern;
    pools_->start(WorkPools::Kind::thumbnails, [self, make, wanted, needed, landing, done] {
        std::optional<Thumbnail> picture;
        try {
            picture = make(wanted.fileURL, wanted.kind, needed);
        } catch (const std::exception&) {
        }
        // The result returns through the controller's event loop, so the worker never touches the
        // landing's count or picture itself.
        QMetaObject::invokeMethod(
            self.data(),
            [landing, picture = std::move(picture), done] {
                landing->flightPicture = picture;
                done();
            },
            Qt::QueuedConnection);
    });
}

void AppController::resolveLanding(const std::shared_ptr<Landing>& landing) {
    const LanternID id = landing->id;
    QImage picture;
    if (landing->flightPicture) picture = landing->flightPicture->image;
    else if (const auto cached = thumbnails_.find(id); cached != thumbnails_.end()) picture = cached->second.image;
    // No veil picture is made yet: a veiled capture never flies unveiled, it fades in.
    if (isVeiled(id)) picture = QImage();
    StripSurface& surface = *services_.surface;
    // Asked for only now, when the strip has had its time to drop and the slot may have moved.
    const auto rect = surface.lanternScreenRect(id);
    if (!landing->allowed || picture.isNull() || !rect || !landing->screen || !services_.flyer) {
        // The fade-in path has no flight callbacks, so landing, appearing and the closing check
        // run here in a row.
        land(id, nullptr, 0);
        surface.appearLantern(id);
        endLanding(landing);
        return;
    }
    landing_.erase(id);
    reloadLanterns();
    surface.beginLanding(id);
    if (reveal_.phase().kind == RevealController::Phase::Kind::peeking) {
        reveal_.handle(RevealInput::lanternLit(), uptime());
        endPeekWhenDue();
    }
    QPointer<AppController> self(this);
    // The flight outlasts this call, so its callbacks check that the controller still exists. The
    // landing sound comes through land(), as it does for a fade-in.
    services_.flyer->fly(
        FlyIn::Flight{picture, FlyIn::sourceFor(landing->origin), *rect, float(flightDim)}, metrics_,
        stripOverlay_->isDark(), *landing->screen,
        [self, id] {
            if (self) self->services_.surface->hangLantern(id);
        },
        [self, id](const layerkit::Animation* settle) {
            if (self) self->land(id, settle, landingSway);
        },
        [self, landing] {
            if (self) self->endLanding(landing);
        });
}

// A peek may have run out during the flight; a strip that was down before is then brought in line
// with the reveal state.
void AppController::endLanding(const std::shared_ptr<Landing>& landing) {
    if (!landing->wasShown && !isOut(reveal_)) updateStripPresence(false);
}

void AppController::land(const LanternID& id, const layerkit::Animation* landing, double sway) {
    landing_.erase(id);
    // When the surface cannot land the lantern, a reload replaces the landing, and neither the
    // peek nor the sound follows.
    if (!services_.surface->landLantern(id, landing, sway)) {
        reloadLanterns();
        return;
    }
    if (reveal_.phase().kind == RevealController::Phase::Kind::peeking) {
        reveal_.handle(RevealInput::lanternLit(), uptime());
        endPeekWhenDue();
    }
    if (settings_.soundEnabled() && !isScreenshotImage(id)) playLandingSound();
}

// One timer serves all peeks: starting it again replaces the earlier deadline, so call this after
// each change to the peek's phase.
void AppController::endPeekWhenDue() {
    const auto& phase = reveal_.phase();
    if (phase.kind != RevealController::Phase::Kind::peeking) return;
    if (!peekTimer_) {
        peekTimer_ = new QTimer(this);
        peekTimer_->setSingleShot(true);
        connect(peekTimer_, &QTimer::timeout, this, [this] {
            // Taken before the pointer is heard, which can itself end the peek; comparing both
            // states shows whether the strip went away just now.
            const bool wasOut = reveal_.isVisible();
            // The pointer's zone as it is now (the last tick may be half a second old at rest):
            // the peek ends unless the pointer keeps the strip.
            hearPointerNow();
            if (reveal_.phase().kind == RevealController::Phase::Kind::peeking) endPeekWhenDue();
            else if (wasOut && !reveal_.isVisible()) updateStripPresence(false);
        });
    }
    // Rounded up plus one millisecond, so the timer does not fire short of the deadline: 1.2344
    // seconds left gives 1236. A deadline already past gives 0.
    peekTimer_->start(std::max(0, int(std::ceil((phase.time - uptime()) * 1000)) + 1));
}

} // namespace orvane
