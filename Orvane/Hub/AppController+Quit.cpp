// What the quit leaves for the next start: copied texts still on their way go into the history,
// copied pictures join the captures still to hang, the folder sources stop, and a burst they had not finished with is written down, so the next
// start looks back far enough to hang it.
#include "Orvane/Hub/AppController.h"

#include "Orvane/Clipboard/ClipboardFeature.h"
#include "Orvane/Settings/AppSettings.h"
#include "OrvaneSystem/Capture/FolderCaptureSource.h"

namespace orvane {

void AppController::finishIntake() {
    // Texts read off the clipboard whose notice the main thread never came to: a few, into the
    // history before the database closes.
    clipboard_->drainTexts();
    // Copied pictures already written as files wait with the refused captures, whose list the
    // next start hangs: nothing of the store runs on the way out.
    while (const auto event = clipboard_->nextImage()) {
        if (settings_.hangCopiedImages()) refused_.add({*event, std::nullopt});
        else dropCopiedImage(*event);
    }
    std::optional<Date> since;
    const auto take = [&](std::optional<Date> moment) {
        if (moment && (!since || *moment < *since)) since = moment;
    };
    for (auto& intake : captureSources_) {
        // Stopping waits for a scan under way on the source's queue; one still to run is not run.
        intake.source->stop();
        take(intake.source->unreportedSince());
        // Reported, but the main thread never came to hang them: found again at the next start.
        // A stat each, for the few a burst leaves in flight.
        while (const auto event = intake.events->tryNext()) take(FolderCaptureSource::createdAt(event->fileURL));
        intake.events->cancel();
    }
    // A second's margin, as the scans keep against the coarse clock of file times; what hung
    // meanwhile is the store's already and is not taken twice.
    if (since) since = since->adding(-1);
    lookBackKept_ = lookBack_.keep(since);
    if (!lookBackKept_ && services_.logNotice)
        services_.logNotice("The captures a quit left unreported cannot be written down for the next start");
}

} // namespace orvane
