/*
 * Moves lanterns into and out of the pinned state and brings basket or archived ones back to the
 * strip. A change is worked out on a copy of the record, saved through the repository, and only
 * then applied to memory and published, so a save that throws leaves the records in memory as they
 * were. restore checks its lantern and hands it to relight, the ending it shares with wake.
 * publishDropped and forgetAndThrowMissing deal with records that have to go because of their
 * files.
 */
#include "OrvaneCore/LanternStore.h"

#include <algorithm>

namespace orvane {

void LanternStore::pin(const LanternID& id, std::int64_t limit) {
    Turn turn(*this);
    const Lantern* found = find(id);
    if (!found || found->state != LanternState::lit) throw LanternStoreError::unknownLantern();
    if (found->isPinned()) return;
    Lantern next = *found;
    // The caller can tighten the limit but not raise it: were pinLimit 5, a limit of 8 would give
    // 5 and a limit of 3 would give 3.
    const std::int64_t effective = std::min(limit, pinLimit);
    if (pinnedCount() >= effective) throw LanternStoreError::tooManyPins(effective);
    if (!fileExists(next)) throw LanternStoreError::fileMissing(next.fileURL);
    // A file from elsewhere is copied, never moved: the original stays the user's.
    if (!isOwned(next.fileURL))
        next.fileURL = fileSystem_->copyInto(next.fileURL, configuration_.pinnedDirectory).lexically_normal();
    next.pinnedAt = now();
    // A record whose file vanished may still name the path the copy just took: it goes in the same
    // save, or the table would hold one path twice.
    std::vector<Lantern> stale;
    std::unordered_set<LanternID> staleIDs;
    // An owned file keeps its path, so this lantern itself can be among the holders. It is
    // skipped, or the save would write and delete the same id.
    for (const Lantern* l : heldAt(next.fileURL))
        if (l->id != id) {
            stale.push_back(*l);
            staleIDs.insert(l->id);
        }
    repository_->save({next}, {staleIDs.begin(), staleIDs.end()});
    removeFromMemory(staleIDs);
    upsert({next});
    publish(StripChange::updated({id}));
    if (!stale.empty()) publishDropped(stale);
}

void LanternStore::unpin(const LanternID& id, std::int64_t capacity) {
    Turn turn(*this);
    const Lantern* found = find(id);
    if (!found || !found->isPinned()) return;
    Lantern next = *found;
    next.pinnedAt.reset();
    std::vector<Lantern> saved;
    // The unpinned lantern is still pinned in memory here, and the 1 stands for it.
    for (const auto& l : overflow(next.stripID, 1, capacity)) saved.push_back(putOut(l));
    // Read before the unpinned lantern is appended: after that, saved is never empty and front()
    // could be the unpinned lantern itself.
    const bool pushedOut = !saved.empty();
    saved.push_back(next);
    repository_->save(saved, {});
    upsert(saved);
    publish(StripChange::updated({id}));
    if (pushedOut && next.stripID == currentStrip_)
        publish(StripChange::extinguished({saved.front().id}, ExtinguishReason::capacity));
}

void LanternStore::restore(const LanternID& id, std::int64_t capacity) {
    Turn turn(*this);
    ensureRiverFor({id});
    const Lantern* found = find(id);
    if (!found || (found->state != LanternState::basket && found->state != LanternState::archived))
        throw LanternStoreError::unknownLantern();
    // Copied by value because forgetting or relighting changes the memory that found points into.
    const Lantern lantern = *found;
    const bool fromRiver = lantern.state == LanternState::archived;
    if (!fileExists(lantern))
        forgetAndThrowMissing(lantern, fromRiver ? StripChange::riverChanged() : StripChange::basketChanged());
    Lantern lit = lantern;
    lit.extinguishedAt.reset();
    relight(lantern, std::move(lit), capacity, fromRiver);
}

// The caller holds the Turn, has checked the file and has cleared what belonged to the old state
// (extinguishedAt or wake). The lantern counts as new: it gets a fresh createdAt and joins the
// current strip, whichever strip it left.
void LanternStore::relight(const Lantern& lantern, Lantern lit, std::int64_t capacity, bool fromRiver) {
    lit.state = LanternState::lit;
    lit.createdAt = now();
    lit.stripID = currentStrip_;
    std::vector<Lantern> saved;
    for (const auto& l : overflow(currentStrip_, 1, capacity)) saved.push_back(putOut(l));
    const bool pushedOut = !saved.empty();
    saved.push_back(lit);
    repository_->save(saved, {});
    upsert(saved);
    if (pushedOut) publish(StripChange::extinguished({saved.front().id}, ExtinguishReason::capacity));
    publish(StripChange::restored(lantern.id));
    if (fromRiver) publish(StripChange::riverChanged());
}

// Needs copies taken before the removal, since state and strip are read here. A lit lantern on the
// current strip plus an archived one gives extinguished and riverChanged; a lone basket record
// gives basketChanged.
void LanternStore::publishDropped(const std::vector<Lantern>& dropped) {
    std::vector<LanternID> visible;
    bool archived = false;
    for (const auto& l : dropped) {
        if (l.state == LanternState::lit && l.stripID == currentStrip_) visible.push_back(l.id);
        archived = archived || l.state == LanternState::archived;
    }
    if (!visible.empty()) publish(StripChange::extinguished(visible, ExtinguishReason::fileGone));
    else publish(StripChange::basketChanged());
    if (archived) publish(StripChange::riverChanged());
}

// Does not return, so callers go on only when the file is there. The lantern must be the caller's
// own copy: its path is read after the record is forgotten.
void LanternStore::forgetAndThrowMissing(const Lantern& lantern, const StripChange& change) {
    forget({lantern});
    publish(change);
    throw LanternStoreError::fileMissing(lantern.fileURL);
}

} // namespace orvane
