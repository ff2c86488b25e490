// Voice notes' wiring: what the feature may reach of the hub.
#include "Orvane/Hub/AppController.h"

#include "Orvane/App/AppLanguage.h"
#include "Orvane/Floating/FloatingLanterns.h"
#include "Orvane/Hub/PremiumState.h"
#include "Orvane/Strip/StripOverlayModel.h"
#include "Orvane/VoiceNotes/VoiceNotesFeature.h"
#include "OrvaneSystem/Desktop/MotionPreferences.h"
#include "OrvaneSystem/Media/NotePlayer.h"
#include "OrvaneSystem/Media/VoiceRecorder.h"

#include <QPointer>

namespace orvane {

// The feature reaches the hub only through these callbacks. They hold a bare this, which works
// because premium_, the hub's own member, keeps the feature, so neither may be handed to something
// that outlives the hub.
void AppController::installVoiceNotes() {
    // A supplied factory replaces the real recorder; with none set, a VoiceRecorder is made here.
    auto recorder = services_.voiceRecorder ? services_.voiceRecorder() : std::make_unique<VoiceRecorder>();
    VoiceNotesFeature::Context context;
    context.index = services_.notes;
    context.folder = services_.directories.notes();
    // Asked at each call, so a replaced clock is followed; the constructor has put in a
    // SystemClock if none was given.
    context.now = [this] { return services_.clock->now(); };
    context.language = [] { return AppLanguages::bundleLocalization().toStdString(); };
    context.microphoneAvailable = services_.microphoneAvailable;
    // A lantern that lantern() no longer finds still qualifies while it has a floating panel.
    context.canTakeNote = [this](const LanternID& id) { return lantern(id) || floating_->panel(id); };
    context.stripHasKeyboard = [this] { return services_.surface->hasKeyboard(); };
    context.card = [this](const LanternID& id) { return services_.surface->lanternLayer(id); };
    context.reduceMotion = [] { return MotionPreferences::shared().reduceMotion(); };
    context.refresh = [this](const LanternID& id) { refreshVisual(id); };
    // Transcripts are searched, and are part of the lantern's desktop-search item.
    context.changed = [this](const LanternID& id) {
        // The search runs again only while one is open, and a lantern that is no longer found is
        // not indexed.
        refreshVisual(id);
        if (stripOverlay_->isSearching()) runSearch();
        if (const auto found = lantern(id)) indexForSpotlight({*found});
    };
    context.copyText = [this](const std::string& text, const LanternID& id) { copyString(text, id); };
    context.showAlert = [this](const std::string& message) { showAlert(message); };
    context.logError = [this](const std::string& message) { logError(message); };
    premium_->install(PremiumState::Slot::voice, std::make_unique<VoiceNotesFeature>(std::move(context), std::move(recorder),
                                                                                     std::make_unique<NotePlayer>()));
}

VoiceNotesFeature* AppController::voiceFeature() const {
    // Null when the slot is empty or holds another type, so callers check before use.
    return dynamic_cast<VoiceNotesFeature*>(premium_->feature(PremiumState::Slot::voice));
}

void AppController::releaseVoiceKey() {
    if (VoiceNotesFeature* voice = voiceFeature()) voice->releaseKey();
}

} // namespace orvane
