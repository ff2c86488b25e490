#pragma once
#include "OrvaneCore/LanternFileSystem.h"
#include "OrvaneCore/Model/LanternRepository.h"
#include "OrvaneCore/LanternStoreError.h"
#include "OrvaneCore/Model/CaptureEvent.h"
#include "OrvaneCore/Model/Lantern.h"
#include "OrvaneCore/Model/PinnedPlacement.h"
#include "OrvaneCore/Model/RemovalDisposition.h"
#include "OrvaneCore/Model/StripUpdate.h"
#include "OrvaneCore/OwnedDirectories.h"
#include "OrvaneCore/Support/AsyncStream.h"
#include "OrvaneCore/Support/Date.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace orvane {

// The one owner of every lantern: lit on a strip, in the basket, snoozed or on the river.
//
// An actor: one lock guards all state and every public operation runs whole under it, its save,
// file moves and memory change included. Updates are published after the lock is released, in the
// order the operations ran. Each changing operation saves once through the repository, then changes
// memory, then publishes; a failed save leaves memory as it was (the exceptions say so). No save
// waits for another process's hold on the database while the lock is held: it fails as busy, and
// a caller that can wait does so outside the store.
// Stream handlers (AsyncStream::setOnAvailable) must only schedule work, never call the store.
class LanternStore {
public:
    struct Configuration {
        OwnedDirectories ownedDirectories;
        std::filesystem::path pinnedDirectory;
        PinnedPlacement pinnedPlacement = PinnedPlacement::front;
        // Without it nothing goes to the river.
        std::optional<std::filesystem::path> archiveDirectory;

        Configuration() = default;
        // The pinned and archive folders are always owned as well.
        Configuration(const std::vector<std::filesystem::path>& directories, std::filesystem::path pinnedDirectory,
                      PinnedPlacement pinnedPlacement, std::optional<std::filesystem::path> archiveDirectory);
    };

    // One entry of the undo history.
    struct TakenDown {
        // The lantern as it was before it was taken down.
        Lantern lantern;
        // Where its file went in the system trash, when it was trashed and the place is known.
        std::optional<std::filesystem::path> inTrash;
        // The lantern that took its place, when it was replaced.
        std::optional<LanternID> replacedBy;
        friend bool operator==(const TakenDown&, const TakenDown&) = default;
    };
    using TakenDownGroup = std::vector<TakenDown>;

    // The most lit pinned lanterns over all strips.
    static constexpr std::int64_t pinLimit = 20;
    // The most groups the undo history keeps.
    static constexpr std::size_t historyLimit = 30;

    LanternStore(std::shared_ptr<LanternRepository> repository, std::shared_ptr<LanternFileSystem> fileSystem,
                 Configuration configuration, std::shared_ptr<const Clock> clock);
    LanternStore(const LanternStore&) = delete;
    LanternStore& operator=(const LanternStore&) = delete;

    // Queries: computed afresh from the stored lanterns, never publishing.
    StripID currentStrip() const;
    std::vector<Lantern> lanterns() const;
    // A strip's lit lanterns in display order.
    std::vector<Lantern> lanterns(const StripID& strip) const;
    // Most recently put out first.
    std::vector<Lantern> basket() const;
    // Newest capture first.
    std::vector<Lantern> river() const;
    // Every lantern, oldest capture first (of those made at one moment, the river's first).
    std::vector<Lantern> allLanterns() const;
    std::optional<Lantern> lantern(const LanternID& id) const;
    // The lanterns whose file is at the path, on the river too, found through an index: a burst of
    // thousands asks this once a file.
    std::vector<Lantern> lanternsAt(const std::filesystem::path& file) const;
    std::unordered_set<LanternID> allIDs() const;
    // Lit pinned lanterns over all strips.
    std::int64_t pinnedCount() const;
    // How many lanterns stand in each state and how many are private, counted where they are held:
    // no lantern is copied. Waits for the river like allLanterns().
    struct Counts {
        std::int64_t lit = 0, basket = 0, snoozed = 0, archived = 0, privateOnes = 0;
        friend bool operator==(const Counts&, const Counts&) = default;
    };
    Counts counts() const;
    // In wake order: date wakes by date first, then the others by age.
    std::vector<Lantern> snoozed() const;
    Configuration configuration() const;

    // A new subscription; its first update (`reloaded`) describes the present.
    AsyncStream<StripUpdate> updates();
    void publish(const StripChange& change);
    // `updated` for those lit on the current strip, `basketChanged` for basket or snoozed ones,
    // `riverChanged` for archived ones.
    void publishUpdated(const std::vector<Lantern>& changed);

    // Load and ingest.
    // Loads the lanterns off the river (on the strips, in the basket, snoozed): what the start shows
    // at once. The river, a year of captures to read and to check file by file, follows with
    // loadRiver(); until it is in, whatever needs it (the river, every lantern or id, a lantern not
    // found among the others, the private captures' purge, a purge of the river, a strip's
    // deletion, the check of every file) reads it first, on its caller's thread.
    void load();
    // Brings the river in after load(), published as `riverChanged`: meant for a worker, as it
    // reads outside the store's lock and takes the lock only to add what it read. Nothing when
    // the river is in already; throws the repository's error, the river then still to come.
    void loadRiver();
    // Does the slow part of load() and loadRiver() ahead, on the calling thread: reads the stored
    // lanterns, off the river then on it, and checks that each one's file is there. Meant for a
    // worker while the application builds its windows; load() and loadRiver() take the results
    // (waiting for what is left of them) instead of reading on their own threads. It uses only the
    // repository and the file port, never the store's state, and changes nothing: the records whose
    // files are gone are still dropped as each part comes in. When a save went through the store after
    // a reading began, that part is read again, so what comes in is never older than the table.
    // Nothing once load() has begun, or a second time.
    void readAhead();
    void setPinnedPlacement(PinnedPlacement placement);
    // Where the files of a sweep or a purge go to the trash. A year of river is thousands of files, and
    // each trash can cost milliseconds, so the application hands the work to a thread of its own; the
    // work then uses the file port from that thread. Without one it runs at once.
    using FileWork = std::function<void(std::function<void()>)>;
    void setFileWork(FileWork run);
    // The new lantern, or none when the file has no known kind or is already hung.
    std::optional<Lantern> ingest(const CaptureEvent& event, std::int64_t capacity,
                                  const std::optional<StripID>& strip = std::nullopt, bool isPrivate = false);
    // One capture of a batch, with what ingest() takes for it.
    struct Arrival {
        CaptureEvent event;
        std::int64_t capacity = 0;
        std::optional<StripID> strip;
        bool isPrivate = false;
        // Born pinned while the pin limit allows and the file can be kept (a file from elsewhere is
        // copied into the pinned folder, as a pin does): a drop's files never push each other out.
        bool pin = false;
    };
    // The arrivals hung as one after the other would be, each pushing out what it would, in one
    // save and one update (two when lit lanterns went out to make room): a burst of thousands is
    // written and shown in as many batches, not one operation a capture. The answers are in the
    // arrivals' order; a failed save hangs none of them.
    std::vector<std::optional<Lantern>> ingest(const std::vector<Arrival>& arrivals);
    // The lanterns hung on a strip other than the current one since the last call, as they are now
    // (those gone since are left out): no update tells of them, yet they want reading all the same.
    std::vector<Lantern> takeHungElsewhere();
    // The single oldest unpinned lit lantern of the strip when `adding` more would pass the capacity.
    std::vector<Lantern> overflow(const StripID& strip, std::int64_t adding, std::int64_t capacity) const;

    // Taking down and the basket.
    void takeDown(const std::vector<LanternID>& ids, RemovalDisposition disposition, bool undoable);
    void clearStrip();
    void takeDownOlder(const LanternID& than);
    void takeDownNewer(const LanternID& than);
    bool takeDownIfPresent(const LanternID& id);
    std::int64_t pruneMissingFiles();
    std::int64_t sweepBasket(Date olderThan, bool toRiver, bool permanently);
    void emptyBasket(bool permanently);
    // Removes for good, from the undo history too.
    void discard(const std::vector<Lantern>& lanterns);
    // Deletes the records; touches no file and publishes nothing.
    void forget(const std::vector<Lantern>& lanterns);
    // The lanterns that left the store since the last call (and have not come back), in no order:
    // what is kept about them elsewhere goes by their ids instead of by comparing every stored id.
    std::vector<LanternID> takeDeparted();

    // Pins and restore.
    void pin(const LanternID& id, std::int64_t limit);
    void unpin(const LanternID& id, std::int64_t capacity);
    void restore(const LanternID& id, std::int64_t capacity);

    // Snooze, wake, expiry and sharing marks.
    void snooze(const LanternID& id, const WakeCondition& until);
    std::vector<LanternID> dueToWake(Date at, const std::optional<std::string>& app) const;
    std::optional<Date> nextWake() const;
    void wake(const LanternID& id, std::int64_t capacity);
    void setExpiry(const std::vector<LanternID>& ids, std::optional<Date> expiresAt);
    std::vector<LanternID> expireDue(Date at);
    std::optional<Date> nextExpiry() const;
    void setSharedBy(const std::optional<std::string>& name, const LanternID& id);

    // Hangs an edited copy in the lantern's place and puts the lantern out.
    Lantern replace(const LanternID& id, const std::filesystem::path& with, std::optional<LanternKind> kind);

    // Private lanterns.
    void markPrivate(const std::vector<LanternID>& ids, bool isPrivate);
    std::vector<LanternID> purgePrivate(Date olderThan);
    // The lanterns purgePrivate would take now.
    std::vector<Lantern> privateDue(Date olderThan) const;
    std::optional<Date> nextPrivateDeadline(double after) const;
    // Every lantern a wipe removes, private or not; and only their ids, for the main thread, which
    // need not copy ten thousand lanterns to know which go.
    std::vector<Lantern> privateLanterns() const;
    std::vector<LanternID> privateIDs() const;
    // None discards all of privateLanterns().
    std::int64_t discardPrivate(const std::optional<std::unordered_set<LanternID>>& ids);

    // Strips.
    void switchStrip(const StripID& strip);
    void move(const std::vector<LanternID>& ids, const StripID& toStrip);
    void deleteStrip(const StripID& strip);

    // Undo history and putting back.
    void recordTakenDown(TakenDownGroup group);
    bool canPutBack() const;
    std::vector<LanternID> putBack(std::int64_t capacity);
    std::vector<TakenDownGroup> history() const;

    // The river.
    std::int64_t sendToRiver(const std::vector<LanternID>& ids);
    std::int64_t archive(const std::vector<Lantern>& lanterns, const std::filesystem::path& into);
    std::int64_t purgeRiver(Date olderThan);

private:
    // A lantern's id and where it stands in a list of lanterns.
    using Position = std::pair<LanternID, std::size_t>;
    // What load() or loadRiver() reads: the stored lanterns of its part whose files are there, in
    // repository order, and the ids of those whose files are gone.
    struct Reading {
        // A river reading is shared by whoever waited for it, and the one that brings the river in
        // takes these out of it under the lock (addRiver), where copying a year of captures held
        // every other caller of the store, the main thread among them, for a tenth of a second.
        // A river's `kept` has room for the lanterns off the river to join it.
        mutable std::vector<Lantern> kept;
        std::vector<LanternID> missing;
        // For a river reading, made where it is read: the river of `kept`, and where each of `kept`
        // stands, by id (sorting a year of ids under the lock held it some 17 ms).
        mutable LanternList river;
        mutable std::vector<Position> positions;
        mutable bool taken = false;
    };
    // A reading made ahead, and the saves counted before it began.
    struct Ahead {
        std::shared_future<Reading> reading;
        std::uint64_t savesBefore = 0;
    };
    class CountedRepository;

    // One whole operation: holds the lock, and when the outermost operation ends hands its updates
    // to the subscribers after the lock is released, in the order the operations ran (the ordering
    // lock is taken before the state lock is let go, so no later operation can publish first).
    class Turn {
    public:
        explicit Turn(const LanternStore& store) : store_(const_cast<LanternStore&>(store)), lock_(store_.mutex_) {
            ++store_.depth_;
        }
        ~Turn() {
            if (--store_.depth_ > 0) return;
            store_.handOver();
            std::vector<StripUpdate> batch;
            batch.swap(store_.pending_);
            if (batch.empty()) return;
            std::lock_guard order(store_.publishOrder_);
            lock_.unlock();
            for (auto& update : batch) store_.publisher_.publish(std::move(update));
        }
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;

    private:
        LanternStore& store_;
        std::unique_lock<std::recursive_mutex> lock_;
    };

    Date now() const { return clock_->now(); }
    bool fileExists(const Lantern& lantern) const { return fileSystem_->fileExists(lantern.fileURL); }
    bool isOwned(const std::filesystem::path& file) const { return configuration_.ownedDirectories.contains(file); }
    Lantern putOut(Lantern lantern) const;
    const Lantern* find(const LanternID& id) const;
    void upsert(const std::vector<Lantern>& lanterns);
    void removeFromMemory(const std::unordered_set<LanternID>& ids);
    std::vector<Lantern> overflowExcluding(const StripID& strip, std::int64_t adding, std::int64_t capacity,
                                           const std::unordered_set<LanternID>& excluded) const;
    StripUpdate snapshot(const StripChange& change) const;
    LanternList stripSnapshot() const;
    LanternList basketSnapshot() const;
    LanternList riverSnapshot() const;
    // Newest capture first, ties in stored order.
    static LanternList listRiver(const std::vector<Lantern>& lanterns);
    // Keeps the shared snapshots true to a lantern that changes (`before` none: it arrives;
    // `after` none: it goes).
    void noteChange(const Lantern* before, const Lantern* after);
    // Shared by restore and wake: lights a lantern on the current strip as its newest.
    void relight(const Lantern& lantern, Lantern lit, std::int64_t capacity, bool fromRiver);
    // For records dropped because another lantern took their path.
    void publishDropped(const std::vector<Lantern>& dropped);
    void forgetAndThrowMissing(const Lantern& lantern, const StripChange& change);
    // The application's own files of lanterns already forgotten, to the trash or deleted, through
    // the file work; a file that is gone or refuses is left alone.
    void letGoOfFiles(const std::vector<Lantern>& forgotten, bool permanently);
    // Lets go of the chosen lanterns for good, out of the undo history too, without holding the lock
    // while their files move: thousands of files take seconds to trash, and the store's other
    // callers, the main thread among them, would wait them out. The files `movesFile` names go to
    // the trash (or are deleted) first, through the file port only; then, under the lock, every
    // lantern whose file went, was gone, or stays where it is goes, in saves of a few hundred each
    // with the lock let go between them (a failed save brings back what the trash took of the
    // lanterns not yet forgotten, and throws). A file refused keeps its lantern, named by the error
    // thrown once the rest are gone. Called at the outermost level, never inside another operation.
    std::int64_t letGo(const std::vector<Lantern>& chosen, const std::function<bool(const Lantern&)>& movesFile,
                       bool permanently);
    // Under the lock: the lanterns let go of leave the undo history, and their going is published.
    void tellGone(const std::vector<Lantern>& forgotten, const std::unordered_set<LanternID>& going);
    // Only the repository and the file port: may run on any thread.
    Reading read(LanternRepository::Part part) const;
    // The lanterns off the river as read ahead when that is still true to the table, else afresh.
    Reading takeReading();
    // The river's reading, made ahead, under way on another thread, or made here; waited for.
    std::shared_future<Reading> riverReading();
    // Under the lock: adds the river read to what the store holds, the store's own copy of a
    // lantern first, unless the river is in; throws the reading's or the repository's error.
    void addRiver(const std::shared_future<Reading>& reading);
    // Before the lock, for the queries that need the whole river: loadRiver().
    void awaitRiver() const;
    // Under the lock, for the operations: the river brought in here and now, unless it is in.
    void ensureRiver() const;
    // Under the lock: ensureRiver() when one of the ids is not among the lanterns held.
    void ensureRiverFor(const std::vector<LanternID>& ids) const;
    // Sets counted_ over the repository and answers it.
    std::shared_ptr<LanternRepository> countSaves(std::shared_ptr<LanternRepository> repository);

    // The same repository twice: counted_ tells how many saves went through it.
    std::shared_ptr<CountedRepository> counted_;
    std::shared_ptr<LanternRepository> repository_;
    std::shared_ptr<LanternFileSystem> fileSystem_;
    std::shared_ptr<const Clock> clock_;

    mutable std::recursive_mutex mutex_;
    int depth_ = 0;
    std::vector<StripUpdate> pending_;
    std::recursive_mutex publishOrder_;
    AsyncStreamPublisher<StripUpdate> publisher_;

    // Once the river is in, the river as it was read, oldest first, then the lanterns off it and
    // those that came after, in the order they came.
    std::vector<Lantern> stored_;
    // How many lanterns the last load found off the river: the room a river reading leaves them.
    mutable std::atomic<std::size_t> offRiverHint_{0};
    // Where each lantern stands in stored_, made again after stored_ lost or reordered lanterns: a
    // lantern is looked for by its id thousands of times a start among a year of captures.
    mutable std::vector<Position> positions_;
    mutable bool positionsKnown_ = false;
    void indexPositions() const;
    // The ids of the lanterns held, by the path of their file, kept along with stored_ once made:
    // a capture's check for its path walked every lantern, which made a burst quadratic.
    mutable std::unordered_multimap<std::string, LanternID> paths_;
    mutable bool pathsKnown_ = false;
    void indexPaths() const;
    void notePath(const Lantern* before, const Lantern* after) const;
    // The held lanterns at the path, in no order.
    std::vector<const Lantern*> heldAt(const std::filesystem::path& file) const;
    // The last published lists, handed to every publish until the lanterns they list change, so a
    // publish costs neither a sort nor a copy of a long basket. Lanterns that came into the basket
    // since it was listed are put in front of the old list when they were put out after all of it.
    struct Snapshots {
        std::optional<LanternList> strip;
        StripID stripID = StripID::main();
        PinnedPlacement placement = PinnedPlacement::front;
        std::optional<LanternList> basket;
        std::vector<Lantern> arrivals;
    };
    mutable Snapshots snapshots_;
    // The river as last listed, kept until a lantern on it changes, comes or goes: river() hands
    // out its copies after letting go of the lock, so a reader of a year of river does not hold up
    // the store's other callers while it copies.
    mutable std::optional<LanternList> river_;
    std::vector<TakenDownGroup> takenDown_;
    // The lanterns that left and those hung on another strip during the operation under way.
    std::unordered_set<LanternID> departed_;
    std::vector<LanternID> hungElsewhere_;
    // What whole operations handed over, waiting to be taken, under a lock of its own: the main
    // thread takes them as it applies each update, and must not wait behind a worker that holds
    // the store's lock while it walks a year of captures.
    void handOver();
    std::mutex handOverLock_;
    std::unordered_set<LanternID> departedReady_;
    std::vector<LanternID> hungElsewhereReady_;
    StripID currentStrip_ = StripID::main();
    Configuration configuration_;
    FileWork fileWork_;

    // False from load() until the river is in, and the lanterns that left the store meanwhile:
    // the river read may still hold them.
    bool riverLoaded_ = true;
    std::unordered_set<LanternID> goneBeforeRiver_;

    // Guards only the readings made ahead, never taken together with a wait.
    std::mutex aheadLock_;
    std::optional<Ahead> ahead_;
    std::optional<std::shared_future<Reading>> riverAhead_;
    bool loadBegun_ = false;
};

} // namespace orvane
