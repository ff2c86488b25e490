#include "Orvane/Hub/AppController.h"

#include "Orvane/Automation/CaptureShortcut.h"
#include "Orvane/Settings/AppSettings.h"

#include <algorithm>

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

void AppController::copyNewScreenshot(const Lantern& lantern) const {
    // Nobody asked for this copy: a private capture is never handed out by it, not even in the
    // moments after an unlock when it shows.
    if (!settings_.copyNewScreenshots() || lantern.source != LanternSource::screenshotFolder ||
        lantern.kind != LanternKind::image || lantern.isPrivate() || veilLevel(lantern) == VeilLevel::sealed)
        return;
    if (!services_.writePasteboard) return;
    if (auto item = pasteboardItem(lantern, true, true, true)) services_.writePasteboard(PasteboardContent{{std::move(*item)}, {}});
}

} // namespace orvane
