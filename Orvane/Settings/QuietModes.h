#pragma once
#include <QString>

namespace orvane {

class SettingsHub;

// A Focus's wish for quiet, handed over by whatever keeps the desktop's do-not-disturb state (a
// desktop's switch or the user's script, through the intent SetFocusFilter). The values are
// stored, so a quiet mode outlives a restart until the filter runs again; the filter with both
// values false is how a quiet mode ends.
struct OrvaneFocusFilter {
    // The strip neither drops for the pointer at the top edge nor peeks for a new capture.
    bool quietStrip = false;
    // The clipboard history records nothing, however the user's own pause was set.
    bool pauseClipboard = false;

    // What the filter does in a few words: "Strip stays up · Clipboard paused", one of the two,
    // or "No change".
    QString subtitle() const;

    // Stores both values and applies them at once to the strip's reveal and the clipboard watcher.
    // Main thread only.
    void perform(SettingsHub& controller) const;
};

} // namespace orvane
