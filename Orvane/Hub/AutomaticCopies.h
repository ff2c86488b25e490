#pragma once
#include "Orvane/Hub/Timers.h"
#include "OrvaneCore/Model/LanternID.h"
#include "OrvaneSystem/Clipboard/PasteboardContent.h"

#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>

namespace orvane {

// The automatic copies of new screenshots: those that wait for the reading that may make their
// capture private, each with the timer past which the wait is told as long (it goes on: only the
// reading's end decides the copy), and the last one put on the clipboard, which its capture takes
// back should it be marked private later. Main thread only.
class AutomaticCopies final {
public:
    void wait(const LanternID& id, std::unique_ptr<Timers::Handle> bound);
    // Whether the lantern's copy was waiting; it waits no more.
    bool endWait(const LanternID& id);
    // A newer screenshot is copied: a copy still waiting for its reading would put an older capture
    // over it, so none of them goes.
    void supersedeWaits();
    // The wait's bound is over: whether the copy still waits (it is told once).
    bool outwaited(const LanternID& id);
    void copied(const LanternID& id, PasteboardContent content);
    // The lantern's copy, when it was the last one made; forgotten.
    std::optional<PasteboardContent> takeCopy(const LanternID& id);

private:
    std::unordered_map<LanternID, std::unique_ptr<Timers::Handle>> waiting_;
    std::optional<std::pair<LanternID, PasteboardContent>> last_;
};

} // namespace orvane
