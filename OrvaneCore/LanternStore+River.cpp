/*
 * Moves basket lanterns into the archive directory and later purges archived ones by age.
 * sendToRiver picks the records and archive places their files before saving, so a failed save has
 * to be answered by undo. letGoOfFiles clears up the files of forgotten records, through fileWork_
 * if one is set and otherwise on the spot.
 */
#include "OrvaneCore/LanternStore.h"

namespace orvane {

namespace fs = std::filesystem;

// Ids that are unknown or not in the basket are ignored. The Turn is still held when archive takes
// its own, so Turns must be able to nest.
std::int64_t LanternStore::sendToRiver(const std::vector<LanternID>& ids) {
    Turn turn(*this);
    if (!configuration_.archiveDirectory) return 0;
    std::unordered_set<LanternID> wanted(ids.begin(), ids.end());
    std::vector<Lantern> candidates;
    for (const auto& l : stored_)
        if (wanted.contains(l.id) && l.state == LanternState::basket) candidates.push_back(l);
    if (candidates.empty()) return 0;
    return archive(candidates, *configuration_.archiveDirectory);
}

namespace {

// One file that went into the archive: moved from `from`, or copied when it was borrowed.
struct Placed {
    fs::path from;
    fs::path to;
    bool copied;
};

// The records stay as they were, so the files must too: what moved goes back, copies go.
void undo(LanternFileSystem& files, const std::vector<Placed>& placed) {
    // Goes from the last placement to the first. An error on one file is swallowed so that the
    // rest are still undone and the caller gets the save's error.
    for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
        try {
            if (it->copied) files.remove(it->to);
            else files.move(it->to, it->from);
        } catch (...) {
        }
    }
}

} // namespace

// A lantern whose file is missing loses its record, one whose file cannot be placed stays in the
// basket uncounted, and the others become archived. Of five with one missing and one failed, the
// result is 3 + 1 = 4.
std::int64_t LanternStore::archive(const std::vector<Lantern>& lanterns, const fs::path& into) {
    Turn turn(*this);
    std::vector<LanternID> gone;
    std::vector<Lantern> archived;
    std::vector<Placed> placed;
    for (const auto& l : lanterns) {
        if (!fileExists(l)) {
            gone.push_back(l.id);
            continue;
        }
        // A file from elsewhere is copied and left where the user keeps it.
        const bool copied = !isOwned(l.fileURL);
        fs::path to;
        try {
            to = copied ? fileSystem_->copyInto(l.fileURL, into) : fileSystem_->moveInto(l.fileURL, into);
        } catch (...) {
            continue;
        }
        placed.push_back({l.fileURL, to, copied});
        Lantern next = l;
        next.fileURL = to.lexically_normal();
        next.state = LanternState::archived;
        next.expiresAt.reset();
        archived.push_back(std::move(next));
    }
    std::unordered_set<LanternID> archivedIDs;
    std::unordered_set<fs::path> archivedPaths;
    for (const auto& l : archived) {
        archivedIDs.insert(l.id);
        archivedPaths.insert(l.fileURL);
    }
    // Another record may still name a path where an archived file has just landed. It goes in the
    // same save, or two records would share that path.
    std::vector<LanternID> deleting = gone;
    for (const auto& l : stored_)
        if (!archivedIDs.contains(l.id) && archivedPaths.contains(l.fileURL)) deleting.push_back(l.id);
    try {
        repository_->save(archived, deleting);
    } catch (...) {
        undo(*fileSystem_, placed);
        throw;
    }
    removeFromMemory({deleting.begin(), deleting.end()});
    upsert(archived);
    publish(StripChange::basketChanged());
    if (!archived.empty()) publish(StripChange::riverChanged());
    return static_cast<std::int64_t>(archived.size() + gone.size());
}

// Passing an empty function makes letGoOfFiles do its work in place again.
void LanternStore::setFileWork(FileWork run) {
    Turn turn(*this);
    fileWork_ = std::move(run);
}

void LanternStore::letGoOfFiles(const std::vector<Lantern>& forgotten, bool permanently) {
    // Only the application's own files: a file elsewhere was only ever borrowed.
    std::vector<fs::path> files;
    for (const auto& l : forgotten)
        if (isOwned(l.fileURL)) files.push_back(l.fileURL);
    if (files.empty()) return;
    // Holds the paths and the file system pointer by value and not the store, so it can run after
    // this call has returned.
    auto work = [fileSystem = fileSystem_, files = std::move(files), permanently] {
        for (const auto& file : files) {
            // The work may run later, when the file can already be gone. Errors are dropped per
            // file, so one failure does not stop the others.
            if (!fileSystem->fileExists(file)) continue;
            try {
                if (permanently) fileSystem->remove(file);
                else fileSystem->trash(file);
            } catch (...) {
            }
        }
    };
    if (fileWork_) fileWork_(std::move(work));
    else work();
}

// Age is counted from createdAt, not from the day of archiving.
std::int64_t LanternStore::purgeRiver(Date olderThan) {
    Turn turn(*this);
    ensureRiver();
    std::vector<Lantern> old;
    for (const auto& l : stored_)
        if (l.state == LanternState::archived && l.createdAt < olderThan) old.push_back(l);
    if (old.empty()) return 0;
    // Records go before files: if forgetting throws, no file has been touched. The copies in old
    // still carry the paths.
    forget(old);
    letGoOfFiles(old, false);
    publish(StripChange::riverChanged());
    return static_cast<std::int64_t>(old.size());
}

} // namespace orvane
