// The extras around the strip: floating lanterns and keeping the application's floating windows
// out of screen sharing.
#include "Orvane/Hub/AppController.h"

#include "Orvane/Floating/FloatingLanternPanel.h"
#include "Orvane/Floating/FloatingLanterns.h"
#include "Orvane/Notes/FloatingNotes.h"
#include "Orvane/Notes/NotesFeature.h"
#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Translate/TranslateFeature.h"
#include "Orvane/VoiceNotes/VoiceNotesFeature.h"
#include "OrvaneSystem/Desktop/MotionPreferences.h"
#include "OrvaneSystem/Desktop/ScreenUtilities.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

namespace orvane {

void AppController::prepareExperience() {
    QPointer<AppController> self(this);
    floating_->onChange = [self] { if (self) self->reloadLanterns(); };
    floating_->cardFrame = [self](const LanternID& id) -> std::optional<QRectF> {
        if (!self || !self->services_.surface->isShown() || self->services_.surface->mode() != StripMode::images)
            return std::nullopt;
        return self->services_.surface->lanternScreenRect(id);
    };
    floating_->copy = [self](const LanternID& id) {
        if (!self) return;
        // A lantern gone from the store copies nothing.
        if (const auto lantern = self->lantern(id)) self->copyLanterns({*lantern});
    };
    FloatingLanternLinks links;
    links.lantern = [self](const LanternID& id) { return self ? self->lantern(id) : std::nullopt; };
    links.copyText = [self](const std::string& text) {
        if (self) self->copyString(text, std::nullopt);
    };
    links.toggleTranslation = [self](FloatingLanternPanel& panel) {
        if (TranslateFeature* translate = self ? self->translateFeature() : nullptr) translate->toggle(panel);
    };
    links.addTranslationItems = [self](QMenu& menu, FloatingLanternPanel& panel) {
        if (TranslateFeature* translate = self ? self->translateFeature() : nullptr) translate->addFloatingItems(menu, panel);
    };
    links.toggleVoiceNote = [self](const LanternID& id) {
        if (!self) return;
        VoiceNotesFeature* voice = self->voiceFeature();
        std::optional<LanternID> recorded;
        if (!voice) return;
        if (voice->recording()) {
            recorded = voice->recording()->id;
            voice->finish();
        }
        // Clicked again on the lantern it records, it only stops.
        if (recorded != id) voice->start(id, false);
    };
    floating_->links = std::move(links);
    floating_->reduceMotion = [] { return MotionPreferences::shared().reduceMotion(); };
    applyScreenSharingVisibility();
}

void AppController::applyScreenSharingVisibility() {
    // Any client of an X server can read the whole screen: no window can be kept out of a
    // recording, so the flag is only kept, and turning it on says so.
    floating_->hideFromCapture = settings_.hideFromScreenSharing();
    notes_->followHideFromCapture();
}

void AppController::floatLantern(const Lantern& lantern, std::function<void(FloatingLanternPanel&)> done) {
    if (FloatingLanternPanel* open = floating_->panel(lantern.id)) {
        open->orderFront();
        if (done) done(*open);
        return;
    }
    if (lantern.kind == LanternKind::file || !services_.thumbnail) return;
    if (floating_->count() >= FloatingLanterns::mostOpen) floating_->closeOldest();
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
                if (!panel) {
                    // Made while the picture was: the ninth still gives way.
                    if (self->floating_->count() >= FloatingLanterns::mostOpen) self->floating_->closeOldest();
                    panel = &self->floating_->floatLantern(lantern.id, thumbnail->image, *screen,
                                                           MotionPreferences::shared().reduceMotion(),
                                                           thumbnail->originalSize);
                    if (TranslateFeature* translate = self->translateFeature()) translate->prepare(*panel, lantern);
                }
                if (done) done(*panel);
            },
            Qt::QueuedConnection);
    });
}

} // namespace orvane

namespace orvane {

void AppController::closeFloatingFor(const StripUpdate& update) {
    // Only a capture gone for good takes its floating lantern along; one put out to the basket,
    // moved or snoozed stays in view.
    const auto* out = update.change.as<StripChange::Extinguished>();
    if (!out || (out->reason != ExtinguishReason::trashed && out->reason != ExtinguishReason::fileGone)) return;
    for (const LanternID& id : out->ids) floating_->close(id, true);
}

} // namespace orvane
