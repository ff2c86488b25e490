/*
 * Each waiting copy is a map entry whose handle tells how far the wait has got: set while the
 * bound runs, null once it has been told, and erased with the entry when the wait ends.
 */
#include "Orvane/Hub/AutomaticCopies.h"

namespace orvane {

void AutomaticCopies::wait(const LanternID& id, std::unique_ptr<Timers::Handle> bound) {
    waiting_[id] = std::move(bound);
}

bool AutomaticCopies::endWait(const LanternID& id) { return waiting_.erase(id) > 0; }

void AutomaticCopies::supersedeWaits() { waiting_.clear(); }

bool AutomaticCopies::outwaited(const LanternID& id) {
    const auto found = waiting_.find(id);
    if (found == waiting_.end() || !found->second) return false;
    // The timer is spent; the copy keeps its place in the wait.
    found->second.reset();
    return true;
}

// Replaces any earlier copy, so takeCopy for the older lantern then returns none.
void AutomaticCopies::copied(const LanternID& id, PasteboardContent content) { last_.emplace(id, std::move(content)); }

std::optional<PasteboardContent> AutomaticCopies::takeCopy(const LanternID& id) {
    if (!last_ || last_->first != id) return std::nullopt;
    auto content = std::move(last_->second);
    last_.reset();
    return content;
}

} // namespace orvane
