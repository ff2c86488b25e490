#include "Orvane/Hub/UnsavedAnalyses.h"

#include <algorithm>
#include <exception>

namespace orvane {

void UnsavedAnalyses::keep(LanternAnalysis analysis) {
    std::lock_guard guard(mutex_);
    std::erase_if(kept_, [&](const LanternAnalysis& a) { return a.lanternID == analysis.lanternID; });
    kept_.push_back(std::move(analysis));
}

bool UnsavedAnalyses::holds(const LanternID& id) const {
    std::lock_guard guard(mutex_);
    return std::any_of(kept_.begin(), kept_.end(), [&](const LanternAnalysis& a) { return a.lanternID == id; });
}

bool UnsavedAnalyses::empty() const {
    std::lock_guard guard(mutex_);
    return kept_.empty();
}

std::vector<LanternID> UnsavedAnalyses::writeWith(const std::function<void(const LanternAnalysis&)>& save) {
    std::vector<LanternID> written;
    for (;;) {
        LanternAnalysis next;
        {
            std::lock_guard guard(mutex_);
            if (kept_.empty()) break;
            next = kept_.front();
        }
        try {
            save(next);
        } catch (const std::exception&) {
            // Still refused: the rest would be too; the next try starts with this one.
            break;
        }
        written.push_back(next.lanternID);
        std::lock_guard guard(mutex_);
        // Only the analysis written: a newer one kept meanwhile for the lantern stays.
        std::erase_if(kept_, [&](const LanternAnalysis& a) { return a == next; });
    }
    return written;
}

} // namespace orvane
