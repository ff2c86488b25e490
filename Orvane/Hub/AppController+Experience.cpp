// The extras around the strip: floating lanterns and keeping the application's floating windows
// out of screen sharing.
#include "Orvane/Hub/AppController.h"

#include "Orvane/Floating/FloatingLanternPanel.h"
#include "Orvane/Floating/FloatingLanterns.h"
#include "Orvane/Notes/FloatingNotes.h"
#include "Orvane/Settings/AppSettings.h"
#include "OrvaneSystem/Desktop/ScreenUtilities.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

namespace orvane {

namespace {

// More than this many floating lanterns: the oldest closes first.
constexpr std::size_t mostFloating = 7;

} // namespace

void AppController::prepareExperience() {
    QPointer<AppController> self(this);
    floating_->onChange = [self] { if (self) self->reloadLanterns(); };
    floating_->cardFrame = [self](const LanternID& id) -> std::optional<QRectF> {
        if (!self || !self->services_.surface->isShown() || self->services_.surface->mode() != StripMode::images)
            return std::nullopt;
        return self->services_.surface->lanternScreenRect(id);
    };
    floating_->controller = this;
    applyScreenSharingVisibility();
}

void AppController::applyScreenSharingVisibility() {
    // Any client of an X server can read the whole screen: no window can be kept out of a
    // recording, so the flag is only kept, and turning it on says so.
    floating_->hideFromCapture = settings_.hideFromScreenSharing();
    if (floatingNotes_) floatingNotes_->hideFromCapture = settings_.hideFromScreenSharing();
}

void AppController::floatLantern(const Lantern& lantern, std::function<void(FloatingLanternPanel&)> done) {
    if (FloatingLanternPanel* open = floating_->panel(lantern.id)) {
        open->raise();
        if (done) done(*open);
        return;
    }
    if (lantern.kind == LanternKind::file || !services_.thumbnail) return;
    if (floating_->count() > mostFloating) floating_->closeOldest();
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    QPointer<QScreen> screen = ScreenUtilities::underMouse();
    auto make = services_.thumbnail;
    QPointer<AppController> self(this);
    pools_->start(WorkPools::Kind::largePictures, [self, make, lantern, screen, done] {
        std::optional<Thumbnail> thumbnail;
        try {
            thumbnail = make(lantern.fileURL, lantern.kind, 2400);
        } catch (const std::exception&) {
        }
        QMetaObject::invokeMethod(
            self.data(),
            [self, thumbnail = std::move(thumbnail), lantern, screen, done] {
                if (!self || !screen || !thumbnail) return;
                // Sealed while its picture was made (the lock came): it does not float.
                if (self->isSealed(lantern.id)) return;
                // A second request while this one was made finds the panel open.
                FloatingLanternPanel* panel = self->floating_->panel(lantern.id);
                if (!panel) panel = &self->floating_->open(lantern.id, thumbnail->image, thumbnail->originalSize, *screen);
                if (done) done(*panel);
            },
            Qt::QueuedConnection);
    });
}

} // namespace orvane
