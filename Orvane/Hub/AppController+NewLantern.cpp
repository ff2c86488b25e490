// What follows a new lantern: the user's capture shortcut, and the automatic copy of a new
// screenshot, wired here with what it may reach of the hub.
#include "Orvane/Hub/AppController.h"

#include "Orvane/Automation/CaptureShortcut.h"
#include "Orvane/Clipboard/AutomaticCopies.h"
#include "Orvane/Privacy/PrivacyLock.h"
#include "Orvane/Settings/AppSettings.h"

#include <algorithm>
#include <exception>

namespace orvane {

void AppController::followNewLantern(const LanternID& id) {
    // A lantern that went out in the same moment is no longer there to hand on.
    const auto lantern =
        std::find_if(lanterns_.begin(), lanterns_.end(), [&](const Lantern& l) { return l.id == id; });
    if (lantern == lanterns_.end() || lantern->source == LanternSource::derived) return;
    runCaptureShortcut(*lantern);
    automaticCopies_->copyNewScreenshot(*lantern);
}

void AppController::runCaptureShortcut(const Lantern& lantern) const {
    if (!services_.runShortcut || lantern.source == LanternSource::derived) return;
    // Read afresh each time: the name may change between two captures.
    const auto name = captureShortcutName(settings_.defaults());
    // A shortcut that cannot start, or that fails, leaves no trace here.
    if (name) services_.runShortcut(*name, lantern.fileURL);
}

void AppController::installAutomaticCopies() {
    AutomaticCopies::Context context{settings_};
    context.readsText = [this] { return services_.analyzeImage && services_.analysis; };
    context.privateCheckWait = services_.privateCheckWait;
    context.awaitsReading = [this](const LanternID& id) {
        return !analyzed_.contains(id) || unsavedAnalyses_->holds(id);
    };
    context.after = [this](double seconds, std::function<void()> fire) { return timers().after(seconds, std::move(fire)); };
    context.storedLantern = [this](const LanternID& id) -> std::optional<Lantern> {
        try {
            return services_.store->lantern(id);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    };
    context.lantern = [this](const LanternID& id) { return lantern(id); };
    context.veilLevel = [this](const Lantern& lantern) { return privacyLock_->veilLevel(lantern); };
    context.pasteboardItem = [this](const Lantern& lantern) { return pasteboardItem(lantern, true, true, true); };
    context.writePasteboard = services_.writePasteboard;
    context.withdrawPasteboard = services_.withdrawPasteboard;
    context.logNotice = services_.logNotice;
    automaticCopies_ = std::make_unique<AutomaticCopies>(std::move(context));
}

} // namespace orvane
