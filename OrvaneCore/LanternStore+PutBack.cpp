/*
 * Keeps a bounded history of groups of lanterns taken down and restores the newest group that
 * still has something to give. recordTakenDown appends to takenDown_; putBack pops from its end,
 * plans on copies, saves once, then updates memory and publishes. A group with nothing to restore
 * is discarded and the one before it is tried. Each entry returns either from the basket, where
 * its record still exists, or from the trash, where its file may first have to be moved back.
 */
#include "OrvaneCore/LanternStore.h"

#include <algorithm>

namespace orvane {

namespace fs = std::filesystem;

void LanternStore::recordTakenDown(TakenDownGroup group) {
    Turn turn(*this);
    if (group.empty()) return;
    takenDown_.push_back(std::move(group));
    // Groups run oldest first, so the front is cut. With a limit of 3 and four groups, end minus 3
    // is index 1, and only index 0 goes.
    if (takenDown_.size() > historyLimit)
        takenDown_.erase(takenDown_.begin(), takenDown_.end() - static_cast<std::ptrdiff_t>(historyLimit));
}

bool LanternStore::canPutBack() const {
    Turn turn(*this);
    return !takenDown_.empty();
}

std::vector<LanternStore::TakenDownGroup> LanternStore::history() const {
    Turn turn(*this);
    return takenDown_;
}

namespace {

// What one group can give back, worked out on copies so that memory changes only after the save.
struct PutBackPlan {
    std::vector<std::size_t> entries; // indices of the restored entries, in group order
    std::vector<Lantern> restored;
    std::vector<Lantern> droppedFromBasket; // basket records on a path a trashed lantern takes back
};

} // namespace

// Returns the restored ids in group order. An empty result means that the whole history was tried
// in vain, and it is then empty too.
std::vector<LanternID> LanternStore::putBack(std::int64_t capacity) {
    Turn turn(*this);
    std::vector<TakenDownGroup> taken; // newest first
    PutBackPlan plan;
    while (!takenDown_.empty() && plan.restored.empty()) {
        taken.push_back(std::move(takenDown_.back()));
        takenDown_.pop_back();
        const TakenDownGroup& group = taken.back();
        // Pins decided earlier in this same call count against the limit too.
        std::int64_t pinned = pinnedCount();
        for (std::size_t i = 0; i < group.size(); ++i) {
            const TakenDown& entry = group[i];
            std::optional<Lantern> back;
            // No trash path means the lantern went to the basket. If it has since been relit,
            // archived or forgotten, or its file is gone, the entry is passed over.
            if (!entry.inTrash) {
                const Lantern* now = find(entry.lantern.id);
                if (!now || now->state != LanternState::basket || !fileExists(*now)) continue;
                // The recorded lantern gives back its old pin and strip, but path and privacy come
                // from the present record: one marked private while in the basket stays private.
                back = entry.lantern;
                back->fileURL = now->fileURL;
                back->privateAt = now->privateAt;
            } else {
                if (find(entry.lantern.id)) continue;
                // Only a basket record may give up its path; it then lands in droppedFromBasket
                // and is deleted in the same save. A lit, snoozed or archived holder keeps the
                // path and the entry is skipped.
                const bool placeTaken = std::ranges::any_of(stored_, [&](const Lantern& l) {
                    return l.fileURL == entry.lantern.fileURL && l.state != LanternState::basket;
                });
                if (placeTaken) continue;
                const bool stillInTrash = fileSystem_->fileExists(*entry.inTrash);
                if (fileExists(entry.lantern)) {
                    // While its own file is still in the trash, the file at its old place is another
                    // capture's (a basket lantern's): relighting it there would take that file.
                    if (stillInTrash) continue;
                } else {
                    if (!stillInTrash) continue;
                    try {
                        // Happens before the save. If the save then fails, the file stays at its
                        // old place, and the next try finds it there and no longer in the trash,
                        // which passes the check above without a second move.
                        fileSystem_->move(*entry.inTrash, entry.lantern.fileURL);
                    } catch (...) {
                        continue;
                    }
                }
                back = entry.lantern;
                for (const auto& l : stored_)
                    if (l.fileURL == entry.lantern.fileURL) plan.droppedFromBasket.push_back(l);
            }
            back->state = LanternState::lit;
            back->extinguishedAt.reset();
            if (back->isPinned()) {
                // A full limit costs the pin, not the lantern: with a limit of 5 and 4 pinned, the
                // first of two pinned entries keeps its pin and the second returns unpinned.
                if (pinned >= pinLimit) back->pinnedAt.reset();
                else ++pinned;
            }
            plan.entries.push_back(i);
            plan.restored.push_back(std::move(*back));
        }
    }
    if (plan.restored.empty()) return {};
    // The loop stops right after the group that restored something, so it is the last in taken and
    // the one plan.entries indexes.
    const TakenDownGroup& group = taken.back();

    std::unordered_set<LanternID> restoredIDs;
    for (const auto& l : plan.restored) restoredIDs.insert(l.id);

    std::vector<Lantern> replacing;
    std::unordered_set<LanternID> replacingIDs;
    // Whatever took a restored lantern's place goes out, provided it is still lit. Entries may
    // share one replacement, which must be saved only once.
    for (std::size_t i : plan.entries) {
        const auto& by = group[i].replacedBy;
        if (!by || replacingIDs.contains(*by)) continue;
        const Lantern* l = find(*by);
        if (!l || l->state != LanternState::lit) continue;
        replacing.push_back(putOut(*l));
        replacingIDs.insert(*by);
    }

    std::vector<Lantern> pushedOut;
    std::vector<StripID> strips;
    for (const auto& l : plan.restored)
        if (std::ranges::find(strips, l.stripID) == strips.end()) strips.push_back(l.stripID);
    // The replacements are still lit in memory though already on their way out, and the returning
    // lanterns must not be pushed out by their own return.
    std::unordered_set<LanternID> excluded = replacingIDs;
    excluded.insert(restoredIDs.begin(), restoredIDs.end());
    for (const auto& strip : strips) {
        // Pinned lanterns need no room made for them: three coming back to a strip, one of them
        // pinned, count as 2.
        auto arriving = std::ranges::count_if(plan.restored, [&](const Lantern& l) {
            return l.stripID == strip && !l.isPinned();
        });
        for (const auto& l : overflowExcluding(strip, arriving, capacity, excluded)) pushedOut.push_back(putOut(l));
    }

    std::vector<Lantern> saved = replacing;
    saved.insert(saved.end(), pushedOut.begin(), pushedOut.end());
    saved.insert(saved.end(), plan.restored.begin(), plan.restored.end());
    std::vector<LanternID> deleting;
    for (const auto& l : plan.droppedFromBasket) deleting.push_back(l.id);
    // taken runs newest first, so the handler walks it backwards to rebuild the oldest-first order
    // of takenDown_.
    try {
        repository_->save(saved, deleting);
    } catch (...) {
        // Nothing came back, so the groups stay for another try.
        for (auto it = taken.rbegin(); it != taken.rend(); ++it) takenDown_.push_back(std::move(*it));
        throw;
    }
    removeFromMemory({deleting.begin(), deleting.end()});
    upsert(saved);

    std::vector<LanternID> extinguished;
    for (const auto& l : pushedOut)
        if (l.stripID == currentStrip_) extinguished.push_back(l.id);
    if (!extinguished.empty()) publish(StripChange::extinguished(extinguished, ExtinguishReason::capacity));

    // A lantern that swaps places with its replacement is announced as a pair, and swappedIn keeps
    // it from being announced again as put back.
    std::unordered_set<LanternID> swappedIn;
    for (std::size_t k = 0; k < plan.entries.size(); ++k) {
        const TakenDown& entry = group[plan.entries[k]];
        if (!entry.replacedBy || !replacingIDs.contains(*entry.replacedBy)) continue;
        if (plan.restored[k].stripID != currentStrip_) continue;
        publish(StripChange::replaced(*entry.replacedBy, entry.lantern.id));
        swappedIn.insert(entry.lantern.id);
    }
    std::vector<LanternID> onStrip;
    for (const auto& l : plan.restored)
        if (l.stripID == currentStrip_ && !swappedIn.contains(l.id)) onStrip.push_back(l.id);
    // Keeps basketChanged from going out twice when nothing returned to the current strip and
    // basket records were dropped as well.
    bool basketPublished = false;
    if (!onStrip.empty()) publish(StripChange::putBack(onStrip));
    else if (swappedIn.empty()) {
        publish(StripChange::basketChanged());
        basketPublished = true;
    }
    if (!plan.droppedFromBasket.empty() && !basketPublished) publish(StripChange::basketChanged());

    std::vector<LanternID> result;
    for (const auto& l : plan.restored) result.push_back(l.id);
    return result;
}

} // namespace orvane
