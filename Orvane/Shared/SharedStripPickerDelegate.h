#pragma once
#include <functional>
#include <string>

namespace orvane {

// Hears what happens in the window that shares a strip and hands it to the sharing flow: the
// window closed (once, however often it is told), the share was saved, sharing stopped. It
// outlives its window, so a share saved after the window closed still reaches the flow. Main
// thread only.
class SharedStripPickerDelegate {
public:
    std::function<void()> onClose = [] {};
    std::function<void()> onSaved = [] {};
    std::function<void()> onStopped = [] {};
    bool closed = false;

    // The window closed, with a way of sharing chosen or without.
    void finished();
    void savedShare() { onSaved(); }
    void stoppedSharing() { onStopped(); }
    // The share could not be made: written to the log only; the window says so itself.
    void failedToShare(const std::string& description, const std::function<void(const std::string&)>& logError);
};

} // namespace orvane
