/*
 * Passes a window's closing on once and writes failures to the log when one is given.
 */
#include "Orvane/Shared/SharedStripPickerDelegate.h"

namespace orvane {

void SharedStripPickerDelegate::finished() {
    if (closed) return;
    // Set before the call, so a finished() reached from within onClose returns at once.
    closed = true;
    onClose();
}

void SharedStripPickerDelegate::failedToShare(const std::string& description,
                                              const std::function<void(const std::string&)>& logError) {
    if (logError) logError("Sharing a strip failed: " + description);
}

} // namespace orvane
