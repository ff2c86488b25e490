#pragma once
#include "OrvaneCore/Analysis/LanternAnalysis.h"

#include <functional>
#include <mutex>
#include <vector>

namespace orvane {

// Analyses the database refused to write (another process held it, the disk was full), kept in
// memory until a later try writes them; what the run read is not lost to a moment's refusal. The
// reading workers keep them and the retries write them, on any thread.
class UnsavedAnalyses final {
public:
    // Replaces one kept for the same lantern: the newer reading stands.
    void keep(LanternAnalysis analysis);
    bool holds(const LanternID& id) const;
    bool empty() const;
    // Writes the kept analyses in the order kept, until the first the database refuses; answers
    // the lanterns whose analyses went in. May wait for the database: never on the main thread.
    std::vector<LanternID> writeWith(const std::function<void(const LanternAnalysis&)>& save);

private:
    mutable std::mutex mutex_;
    std::vector<LanternAnalysis> kept_;
};

} // namespace orvane
