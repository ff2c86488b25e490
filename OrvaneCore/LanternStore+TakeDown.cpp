/*
 * Takes lanterns off the strip or out of the store. takeDown() is the core: it looks the ids up in
 * stored_, then puts lit lanterns in the basket, trashes files along with their records, or drops
 * the records alone. The strip commands, the pruning of missing files and discard() choose ids and
 * hand them to it, while sweeping and emptying the basket choose lanterns and take their own
 * routes. Whole operations nest freely, since the inner turns join the outer one.
 */
#include "OrvaneCore/LanternStore.h"

#include <algorithm>
#include <limits>

namespace orvane {

namespace fs = std::filesystem;

void LanternStore::takeDown(const std::vector<LanternID>& ids, RemovalDisposition disposition, bool undoable) {
    Turn turn(*this);
    ensureRiverFor(ids);
    // Repeated ids collapse in the set, and ids that are not stored match nothing.
    std::unordered_set<LanternID> wanted(ids.begin(), ids.end());
    std::vector<Lantern> chosen;
    for (const auto& l : stored_)
        if (wanted.contains(l.id)) chosen.push_back(l);
    if (chosen.empty()) return;
    auto isVisible = [&](const Lantern& l) { return l.state == LanternState::lit && l.stripID == currentStrip_; };
    auto anyArchived = [](const std::vector<Lantern>& ls) {
        return std::ranges::any_of(ls, [](const Lantern& l) { return l.state == LanternState::archived; });
    };

    switch (disposition) {
    case RemovalDisposition::basket: {
        std::vector<Lantern> out;
        TakenDownGroup group;
        std::vector<LanternID> visible;
        for (const auto& l : chosen) {
            // Snoozed, archived and already basketed lanterns stay as they are.
            if (l.state != LanternState::lit) continue;
            if (isVisible(l)) visible.push_back(l.id);
            out.push_back(putOut(l));
            // The undo entry holds the lantern still lit and with its pin, since putOut() changes
            // only its own copy.
            group.push_back({l, std::nullopt, std::nullopt});
        }
        repository_->save(out, {});
        upsert(out);
        if (undoable) recordTakenDown(std::move(group));
        publish(StripChange::extinguished(visible, ExtinguishReason::removed));
        return;
    }
    case RemovalDisposition::trash: {
        std::vector<fs::path> failed;
        std::vector<Lantern> removed;
        std::vector<std::pair<fs::path, fs::path>> inTrash; // place in the trash, old place
        TakenDownGroup group;
        for (const auto& l : chosen) {
            std::optional<fs::path> place;
            // A lantern whose file is already gone skips the trash but still loses its record.
            if (fileExists(l)) {
                try {
                    place = fileSystem_->trash(l.fileURL);
                } catch (...) {
                    failed.push_back(l.fileURL);
                    // Skipping the rest keeps the record of a file that could not be trashed, and
                    // the other lanterns go on.
                    continue;
                }
                if (place) inTrash.emplace_back(*place, l.fileURL);
            }
            removed.push_back(l);
            // Only a lit lantern whose place in the trash is known can be undone.
            if (l.state == LanternState::lit && place) group.push_back({l, place, std::nullopt});
        }
        if (!removed.empty()) {
            try {
                forget(removed);
            } catch (...) {
                // The lanterns stay, so their files must too: bring back what went to the trash.
                for (const auto& [place, old] : inTrash) {
                    // Each file is tried on its own, so one that cannot return neither stops the
                    // others nor replaces the error being rethrown.
                    try {
                        fileSystem_->move(place, old);
                    } catch (...) {
                    }
                }
                throw;
            }
            // Recorded only once the records are gone, so an undo never names lanterns still stored.
            if (undoable) recordTakenDown(std::move(group));
            // The copies still hold the state and strip from before the removal, so visibility can
            // be judged after the records are gone.
            std::vector<LanternID> visible;
            for (const auto& l : removed)
                if (isVisible(l)) visible.push_back(l.id);
            publish(StripChange::extinguished(visible, ExtinguishReason::trashed));
            if (anyArchived(removed)) publish(StripChange::riverChanged());
        }
        // Thrown last, when the successes are already saved and queued for publishing: with one
        // file of three refused, two lanterns go and the error names the third's file.
        if (!failed.empty()) throw LanternStoreError::trashFailed(std::move(failed));
        return;
    }
    case RemovalDisposition::forget: {
        forget(chosen);
        std::vector<LanternID> visible;
        for (const auto& l : chosen)
            if (isVisible(l)) visible.push_back(l.id);
        if (!visible.empty()) publish(StripChange::extinguished(visible, ExtinguishReason::fileGone));
        else publish(StripChange::basketChanged());
        if (anyArchived(chosen)) publish(StripChange::riverChanged());
        return;
    }
    }
}

void LanternStore::clearStrip() {
    Turn turn(*this);
    std::vector<LanternID> unpinned;
    for (const auto& l : lanterns(currentStrip_))
        if (!l.isPinned()) unpinned.push_back(l.id);
    // The whole strip goes as one group, so it forms a single entry in the undo history.
    takeDown(unpinned, RemovalDisposition::basket, true);
}

void LanternStore::takeDownOlder(const LanternID& than) {
    Turn turn(*this);
    auto shown = lanterns(currentStrip_);
    auto at = std::ranges::find(shown, than, &Lantern::id);
    if (at == shown.end()) return;
    std::vector<LanternID> older;
    // Older means earlier in display order, not by date: with pinned P shown before a, b and c,
    // asking for b takes down a and leaves P.
    for (auto it = shown.begin(); it != at; ++it)
        if (!it->isPinned()) older.push_back(it->id);
    takeDown(older, RemovalDisposition::basket, true);
}

void LanternStore::takeDownNewer(const LanternID& than) {
    Turn turn(*this);
    auto shown = lanterns(currentStrip_);
    auto at = std::ranges::find(shown, than, &Lantern::id);
    if (at == shown.end()) return;
    std::vector<LanternID> newer;
    // Starts one past the lantern itself, which stays. With pinned P shown before a, b and c,
    // asking for P takes down all three, whatever their dates.
    for (auto it = std::next(at); it != shown.end(); ++it)
        if (!it->isPinned()) newer.push_back(it->id);
    takeDown(newer, RemovalDisposition::basket, true);
}

bool LanternStore::takeDownIfPresent(const LanternID& id) {
    Turn turn(*this);
    ensureRiverFor({id});
    const Lantern* l = find(id);
    // The pointer leads into stored_, so it is used only here, before takeDown() removes the
    // lantern.
    if (!l || fileExists(*l)) return false;
    takeDown({id}, RemovalDisposition::forget, false);
    return true;
}

std::int64_t LanternStore::pruneMissingFiles() {
    // A year of captures is a hundred thousand looks at the disk: they are made outside the turn,
    // so every other caller of the store goes on meanwhile, and only what is still stored with the
    // same file, and still missing, goes.
    std::vector<std::pair<LanternID, std::filesystem::path>> files;
    {
        Turn turn(*this);
        ensureRiver();
        files.reserve(stored_.size());
        for (const auto& l : stored_) files.emplace_back(l.id, l.fileURL);
    }
    std::vector<std::pair<LanternID, std::filesystem::path>> gone;
    for (auto& file : files)
        if (!fileSystem_->fileExists(file.second)) gone.push_back(std::move(file));
    // With nothing missing, the lock is not taken a second time.
    if (gone.empty()) return 0;
    Turn turn(*this);
    std::vector<LanternID> missing;
    for (const auto& [id, file] : gone)
        if (const Lantern* l = find(id); l && l->fileURL == file && !fileExists(*l)) missing.push_back(id);
    if (missing.empty()) return 0;
    takeDown(missing, RemovalDisposition::forget, false);
    // Counts what the second check confirmed: if five files were missing and one came back
    // meanwhile, the answer is 4.
    return static_cast<std::int64_t>(missing.size());
}

std::int64_t LanternStore::sweepBasket(Date olderThan, bool toRiver, bool permanently) {
    Turn turn(*this);
    std::vector<Lantern> due;
    // A basket lantern without a date counts as due, while one put out exactly at olderThan stays.
    for (const auto& l : stored_)
        if (l.state == LanternState::basket && (!l.extinguishedAt || *l.extinguishedAt < olderThan)) due.push_back(l);
    if (due.empty()) return 0;
    // Without an archive folder the lanterns are removed below, even when the river was asked for.
    if (toRiver && configuration_.archiveDirectory) return archive(due, *configuration_.archiveDirectory);
    // The records go first: a failed save throws here, before any file is touched.
    forget(due);
    letGoOfFiles(due, permanently);
    publish(StripChange::basketChanged());
    return static_cast<std::int64_t>(due.size());
}

void LanternStore::emptyBasket(bool permanently) {
    std::vector<Lantern> basket;
    {
        // This turn ends before letGo(), which has to run outermost so that it can release the
        // lock while files move.
        Turn turn(*this);
        for (const auto& l : stored_)
            if (l.state == LanternState::basket) basket.push_back(l);
    }
    // Only the application's own files: a file elsewhere was only ever borrowed.
    letGo(basket, [this](const Lantern& l) { return isOwned(l.fileURL); }, permanently);
}

void LanternStore::discard(const std::vector<Lantern>& lanterns) {
    Turn turn(*this);
    std::unordered_set<LanternID> gone;
    for (const auto& l : lanterns) gone.insert(l.id);
    // The undo history is cleared of these lanterns first, and the calls below pass undoable as
    // false, so they do not enter it again.
    for (auto& group : takenDown_)
        std::erase_if(group, [&](const TakenDown& entry) { return gone.contains(entry.lantern.id); });
    std::erase_if(takenDown_, [](const TakenDownGroup& group) { return group.empty(); });

    std::vector<LanternID> shelf, others;
    for (const auto& l : lanterns) (l.source == LanternSource::shelf ? shelf : others).push_back(l.id);
    // Files dropped onto the strip belong to the user: only their records go.
    if (!shelf.empty()) takeDown(shelf, RemovalDisposition::forget, false);
    // Comes last because a refused file makes it throw, and by then the shelf records are already
    // gone.
    if (!others.empty()) takeDown(others, RemovalDisposition::trash, false);
}

void LanternStore::forget(const std::vector<Lantern>& lanterns) {
    Turn turn(*this);
    std::unordered_set<LanternID> gone;
    std::vector<LanternID> deleting;
    // insert() reports whether the id is new, so a lantern passed twice is deleted once.
    for (const auto& l : lanterns)
        if (gone.insert(l.id).second) deleting.push_back(l.id);
    // Saved before memory changes: if this throws, the lanterns are still held.
    repository_->save({}, deleting);
    removeFromMemory(gone);
}

} // namespace orvane
