/*
 * Keeps and hashes the record of what one strip has exchanged with its zone. A post enters all
 * three collections, an incoming record enters seen and perhaps known, and deletion or pruning
 * takes entries out without touching seen.
 */
#include "OrvaneCore/Shared/SharedStripLedger.h"

#include "OrvaneCore/Support/HashCombine.h"

namespace orvane {

void SharedStripLedger::markUploaded(const LanternID& lantern) {
    const std::string name = lantern.description();
    known[name] = lantern;
    uploaded.insert(name);
    seen.insert(name);
}

void SharedStripLedger::markSeen(const std::string& recordName, const std::optional<LanternID>& lantern) {
    if (lantern) known[recordName] = *lantern;
    seen.insert(recordName);
}

void SharedStripLedger::forget(const std::string& recordName) {
    known.erase(recordName);
    uploaded.erase(recordName);
}

void SharedStripLedger::prune(const std::unordered_set<LanternID>& keeping) {
    std::erase_if(known, [&](const auto& entry) {
        // A posted record's mapping outlives its lantern, because SharedStripPlan::remoteDeletions
        // looks the lantern up through it; forget is what removes it.
        return !uploaded.contains(entry.first) && !keeping.contains(entry.second);
    });
}

} // namespace orvane

std::size_t std::hash<orvane::SharedStripLedger>::operator()(const orvane::SharedStripLedger& ledger) const noexcept {
    std::size_t seed = std::hash<orvane::SharedStripKey>{}(ledger.key);
    // Hashing the token's presence first tells no token from an empty one.
    orvane::hashCombine(seed, ledger.changeToken.has_value());
    if (ledger.changeToken)
        for (const auto byte : *ledger.changeToken) orvane::hashCombine(seed, byte);
    for (const auto& [name, id] : ledger.known) {
        orvane::hashCombine(seed, name);
        orvane::hashCombine(seed, id);
    }
    for (const auto& name : ledger.uploaded) orvane::hashCombine(seed, name);
    for (const auto& name : ledger.seen) orvane::hashCombine(seed, name);
    return seed;
}
