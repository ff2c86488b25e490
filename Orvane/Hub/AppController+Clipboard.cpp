// Copied content's wiring: the clipboard feature and what it may reach of the hub.
#include "Orvane/Hub/AppController.h"

#include "Orvane/Clipboard/ClipboardFeature.h"

namespace orvane {

// Hands the feature its work pools, its stores and its ways back into the hub. The callbacks
// holding this use the controller when they run, so they rely on it still being there.
void AppController::installClipboard() {
    ClipboardFeature::Context context{settings_};
    context.now = [this] { return services_.clock->now(); };
    context.imageDirectory = services_.directories.clipboard();
    context.makeWatcher = services_.makeClipboardWatcher;
    // The callback is set only when the service exists, and it keeps its own copy of that service.
    if (auto record = services_.recordCopiedText)
        context.recordCopiedText = [record](const CopiedText& copied) -> std::optional<bool> {
            // Three answers come out: empty when nothing was left unsaved, true when the text
            // could not be saved for lack of space, and false when it stayed unsaved for another
            // reason.
            const auto unsaved = record(copied);
            return unsaved ? std::optional(unsaved->outOfSpace) : std::nullopt;
        };
    context.clips = services_.clips;
    context.makeRepository = services_.makeClipRepository;
    context.repositoryFellBack = services_.clipHistoryFellBack;
    context.textsStored = services_.clipTextsStored;
    context.runCopiedText = [this](std::function<void()> job) { pools_->start(WorkPools::Kind::copiedTexts, std::move(job)); };
    context.runOnKeyring = [this](std::function<void()> job) { pools_->start(WorkPools::Kind::keyring, std::move(job)); };
    context.runHousekeeping = [this](std::function<void()> job) {
        pools_->start(WorkPools::Kind::housekeeping, std::move(job));
    };
    context.hangImage = [this](const CaptureEvent& event) { hangCapture(event); };
    context.dropImage = [this](const CaptureEvent& event) { dropCopiedImage(event); };
    context.waitingForSpace = [this] { noteWaitingForSpace(); };
    context.keptAfterSpace = [this] { noteKeptAfterSpace(); };
    // overlay_ remembers the last value shown, so the surface hears only of changes: starting from
    // false, the calls true, true, false reach it twice.
    context.showPaused = [this](bool paused) {
        if (overlay_.clipboardPaused == paused) return;
        overlay_.clipboardPaused = paused;
        services_.surface->setClipboardPaused(paused);
    };
    context.showSkippedSecrets = [this](int skipped) {
        if (overlay_.skippedSecrets == skipped) return;
        overlay_.skippedSecrets = skipped;
        services_.surface->setSkippedSecrets(skipped);
    };
    context.showOffersTextTab = [this](bool offers) {
        // The strip overlay is told before the comparison, so it gets the value even when overlay_
        // already holds the same one and the surface is left alone.
        stripOverlay_->setOffersTextTab(offers);
        if (overlay_.offersTextTab == offers) return;
        overlay_.offersTextTab = offers;
        services_.surface->setOffersTextTab(offers);
    };
    context.logNotice = services_.logNotice;
    clipboard_ = std::make_unique<ClipboardFeature>(std::move(context));
}

} // namespace orvane
