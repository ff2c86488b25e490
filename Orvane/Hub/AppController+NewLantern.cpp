#include "Orvane/Hub/AppController.h"

#include "Orvane/Automation/CaptureShortcut.h"
#include "Orvane/Privacy/PrivacyLock.h"
#include "Orvane/Settings/AppSettings.h"

#include <QPointer>

#include <algorithm>
#include <chrono>
#include <exception>

namespace orvane {

void AppController::followNewLantern(const LanternID& id) {
    // A lantern that went out in the same moment is no longer there to hand on.
    const auto lantern =
        std::find_if(lanterns_.begin(), lanterns_.end(), [&](const Lantern& l) { return l.id == id; });
    if (lantern == lanterns_.end() || lantern->source == LanternSource::derived) return;
    runCaptureShortcut(*lantern);
    copyNewScreenshot(*lantern);
}

void AppController::runCaptureShortcut(const Lantern& lantern) const {
    if (!services_.runShortcut || lantern.source == LanternSource::derived) return;
    // Read afresh each time: the name may change between two captures.
    const auto name = captureShortcutName(settings_.defaults());
    // A shortcut that cannot start, or that fails, leaves no trace here.
    if (name) services_.runShortcut(*name, lantern.fileURL);
}

void AppController::copyNewScreenshot(const Lantern& lantern) {
    if (!settings_.copyNewScreenshots() || lantern.source != LanternSource::screenshotFolder ||
        lantern.kind != LanternKind::image)
        return;
    // The newest screenshot is the one on the clipboard, whichever reading ends first.
    automaticCopies_.supersedeWaits();
    if (!awaitsPrivateCheck(lantern)) return writeNewScreenshotCopy(lantern);
    QPointer<AppController> self(this);
    const LanternID id = lantern.id;
    const double seconds = std::chrono::duration<double>(services_.privateCheckWait).count();
    automaticCopies_.wait(id, timers().after(seconds, [self, id] {
        if (self) self->copyOutwaited(id);
    }));
}

bool AppController::awaitsPrivateCheck(const Lantern& lantern) const {
    // With nothing to read it, or nothing its text could change, the copy has no reason to wait.
    if (!settings_.privateFromContent() || !settings_.textRecognitionEnabled() || !services_.analyzeImage ||
        !services_.analysis || services_.privateCheckWait <= std::chrono::milliseconds(0))
        return false;
    return !analyzed_.contains(lantern.id) || unsavedAnalyses_->holds(lantern.id);
}

void AppController::endCopyWait(const LanternID& id) {
    if (!automaticCopies_.endWait(id)) return;
    // Read afresh: the reading may have marked it private a moment ago.
    std::optional<Lantern> now;
    try {
        now = services_.store->lantern(id);
    } catch (const std::exception&) {
    }
    // One that left the strip while it waited is copied no more.
    if (now && now->state == LanternState::lit) writeNewScreenshotCopy(*now);
}

void AppController::copyOutwaited(const LanternID& id) {
    // A copy taken back later would stay with every other clipboard keeper: past its bound, the
    // copy still waits for the check, and goes only once the capture is known not to be private.
    if (!automaticCopies_.outwaited(id) || !services_.logNotice) return;
    const auto lantern = this->lantern(id);
    services_.logNotice("The copy of " + (lantern ? lantern->fileURL.filename().string() : id.description()) +
                        " waits for its private check, which is taking longer than usual");
}

void AppController::writeNewScreenshotCopy(const Lantern& lantern) {
    // Nobody asked for this copy: a private capture is never handed out by it, not even in the
    // moments after an unlock when it shows. The setting may have gone off while the copy waited.
    if (!settings_.copyNewScreenshots() || lantern.isPrivate() || privacyLock_->veilLevel(lantern) == VeilLevel::sealed ||
        !services_.writePasteboard)
        return;
    auto item = pasteboardItem(lantern, true, true, true);
    if (!item) return;
    PasteboardContent content{{std::move(*item)}, {}};
    services_.writePasteboard(content);
    automaticCopies_.copied(lantern.id, std::move(content));
}

void AppController::withdrawNewScreenshotCopies(const std::vector<LanternID>& ids) {
    for (const LanternID& id : ids) {
        automaticCopies_.endWait(id);
        const auto copy = automaticCopies_.takeCopy(id);
        if (copy && services_.withdrawPasteboard && services_.withdrawPasteboard(*copy) && services_.logNotice)
            services_.logNotice("The copy of " + copy->items.front().imageFile->filename().string() +
                                " went back off the clipboard: the capture turned private");
    }
}

} // namespace orvane
