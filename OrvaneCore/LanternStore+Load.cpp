// The start's load: the lanterns off the river first, which the strips and the basket show, then
// the river, a year of captures, brought in from a worker.
#include "OrvaneCore/LanternStore.h"

#include "OrvaneCore/Database/WriterPatience.h"

#include <algorithm>
#include <atomic>

namespace orvane {

using Part = LanternRepository::Part;

// Counts the saves that went through it, so a reading made ahead can tell whether the table
// changed after the reading began. Counted once a save has returned or thrown: a save under way
// cannot be, as load() holds the store's lock and every save runs under it.
class LanternStore::CountedRepository final : public LanternRepository {
public:
    explicit CountedRepository(std::shared_ptr<LanternRepository> inner) : inner_(std::move(inner)) {}
    std::vector<Lantern> loadAll() override { return inner_->loadAll(); }
    std::vector<Lantern> load(Part part) override { return inner_->load(part); }
    void save(const std::vector<Lantern>& lanterns, const std::vector<LanternID>& deleting) override {
        struct Count {
            std::atomic<std::uint64_t>& saves;
            ~Count() { ++saves; }
        } count{saves_};
        // Every save runs under the store's lock, which the main thread takes too: none waits for
        // another process's hold on the database, which refuses it at once, as busy, instead.
        WriterPatience::NoWait underTheLock;
        inner_->save(lanterns, deleting);
    }
    std::uint64_t saves() const { return saves_; }

private:
    std::shared_ptr<LanternRepository> inner_;
    std::atomic<std::uint64_t> saves_{0};
};

std::shared_ptr<LanternRepository> LanternStore::countSaves(std::shared_ptr<LanternRepository> repository) {
    counted_ = std::make_shared<CountedRepository>(std::move(repository));
    return counted_;
}

LanternStore::Reading LanternStore::read(Part part) const {
    Reading reading;
    std::vector<Lantern> loaded = repository_->load(part);
    // The lanterns off the river join the end of the river's storage when it comes in: room for
    // them here spares moving a year of captures into storage made for both under the lock.
    const std::size_t room = part == Part::river ? offRiverHint_.load() + 256 : 0;
    reading.kept.reserve(loaded.size() + room);
    for (auto& l : loaded) {
        if (fileExists(l)) reading.kept.push_back(std::move(l));
        else reading.missing.push_back(l.id);
    }
    if (part == Part::offRiver) offRiverHint_ = reading.kept.size();
    if (part == Part::river) {
        reading.river = listRiver(reading.kept);
        reading.positions.reserve(reading.kept.size() + room);
        for (std::size_t i = 0; i < reading.kept.size(); ++i) reading.positions.emplace_back(reading.kept[i].id, i);
        std::ranges::sort(reading.positions, {}, &Position::first);
    }
    return reading;
}

void LanternStore::readAhead() {
    std::promise<Reading> shown, river;
    {
        std::lock_guard guard(aheadLock_);
        if (loadBegun_ || ahead_) return;
        // Before the reading begins: a save counted after this may be missing from it.
        ahead_ = Ahead{shown.get_future().share(), counted_->saves()};
        riverAhead_ = river.get_future().share();
    }
    for (auto [promise, part] : {std::pair{&shown, Part::offRiver}, std::pair{&river, Part::river}}) {
        try {
            promise->set_value(read(part));
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
    }
}

LanternStore::Reading LanternStore::takeReading() {
    std::optional<Ahead> ahead;
    {
        std::lock_guard guard(aheadLock_);
        loadBegun_ = true;
        ahead.swap(ahead_);
    }
    if (ahead) {
        try {
            Reading reading = ahead->reading.get();
            if (counted_->saves() == ahead->savesBefore) return reading;
        } catch (...) {
            // Read again here: a failure that lasts is then this load's own.
        }
    }
    return read(Part::offRiver);
}

std::shared_future<LanternStore::Reading> LanternStore::riverReading() {
    for (bool again = false;; again = true) {
        std::optional<std::promise<Reading>> mine;
        std::shared_future<Reading> reading;
        {
            std::lock_guard guard(aheadLock_);
            loadBegun_ = true;
            if (!riverAhead_) {
                mine.emplace();
                riverAhead_ = mine->get_future().share();
            }
            reading = *riverAhead_;
        }
        // Whoever asks first reads; whoever asks meanwhile waits for the same reading. It needs no
        // check of the saves since: no lantern only on the river can change before the river is in,
        // and of the others the store's own copy wins.
        if (mine) {
            try {
                mine->set_value(read(Part::river));
            } catch (...) {
                mine->set_exception(std::current_exception());
            }
        }
        try {
            reading.get();
            return reading;
        } catch (...) {
            // A reading that failed elsewhere is made again here: a failure that lasts is then this
            // caller's own.
            if (mine || again) return reading;
            std::lock_guard guard(aheadLock_);
            riverAhead_.reset();
        }
    }
}

void LanternStore::load() {
    Turn turn(*this);
    Reading reading = takeReading();
    if (!reading.missing.empty()) repository_->save({}, reading.missing);
    departed_ = {reading.missing.begin(), reading.missing.end()};
    {
        // A load starts the store afresh: what an earlier one left untaken is not news of it.
        std::lock_guard queue(handOverLock_);
        departedReady_.clear();
    }
    stored_ = std::move(reading.kept);
    positionsKnown_ = false;
    pathsKnown_ = false;
    snapshots_ = {};
    river_.reset();
    riverLoaded_ = false;
    goneBeforeRiver_.clear();
    publish(StripChange::reloaded());
}

void LanternStore::loadRiver() {
    {
        Turn turn(*this);
        if (riverLoaded_) return;
    }
    // Outside the lock: the store answers its other callers while a year of river is read.
    const auto reading = riverReading();
    Turn turn(*this);
    addRiver(reading);
}

void LanternStore::awaitRiver() const { const_cast<LanternStore&>(*this).loadRiver(); }

void LanternStore::addRiver(const std::shared_future<Reading>& read) {
    if (riverLoaded_) return;
    const Reading* reading = nullptr;
    try {
        reading = &read.get();
    } catch (...) {
        // The next one to need the river reads it again.
        std::lock_guard guard(aheadLock_);
        riverAhead_.reset();
        throw;
    }
    if (reading->taken) {
        // Brought in once already and the store loaded again since: this reading is spent.
        {
            std::lock_guard guard(aheadLock_);
            riverAhead_.reset();
        }
        addRiver(riverReading());
        return;
    }
    if (!reading->missing.empty()) repository_->save({}, reading->missing);
    departed_.insert(reading->missing.begin(), reading->missing.end());
    std::unordered_set<LanternID> left = std::move(goneBeforeRiver_);
    bool heldOnRiver = false;
    for (const auto& l : stored_) {
        left.insert(l.id);
        heldOnRiver = heldOnRiver || l.state == LanternState::archived;
    }
    // The river's storage and index, made where it was read, become the store's, and the lanterns
    // off the river join their end: taken out of the shared reading, not copied (the river is in
    // once this returns, so nobody reads it after). Merging the two in order of making moved a year
    // of captures into new storage and sorted their ids again, which held the lock some 40 ms.
    std::vector<Lantern> all = std::move(reading->kept);
    std::vector<Position> positions = std::move(reading->positions);
    reading->taken = true;
    // A lantern the store holds already keeps the store's copy; one gone since the load stays gone.
    const bool dropping = std::ranges::any_of(left, [&](const LanternID& id) {
        return std::ranges::binary_search(positions, id, {}, &Position::first);
    });
    if (dropping) std::erase_if(all, [&](const Lantern& l) { return left.contains(l.id); });
    const std::size_t added = all.size();
    all.insert(all.end(), std::make_move_iterator(stored_.begin()), std::make_move_iterator(stored_.end()));
    stored_ = std::move(all);
    // The river's paths join those of the lanterns held already (which keep theirs, by id).
    if (pathsKnown_)
        for (std::size_t i = 0; i < added; ++i) paths_.emplace(stored_[i].fileURL.native(), stored_[i].id);
    // Here, on the thread that brought the river in, not on the next one to look a lantern up.
    if (dropping) {
        indexPositions();
    } else {
        const auto joining = positions.end() - positions.begin();
        for (std::size_t i = added; i < stored_.size(); ++i) positions.emplace_back(stored_[i].id, i);
        const auto middle = positions.begin() + joining;
        std::ranges::sort(middle, positions.end(), {}, &Position::first);
        std::ranges::inplace_merge(positions, middle, {}, &Position::first);
        positions_ = std::move(positions);
        positionsKnown_ = true;
    }
    // The list made where the river was read holds it whole unless lanterns came to it meanwhile.
    if (heldOnRiver || added != reading->river.size()) river_.reset();
    else river_ = std::move(reading->river);
    riverLoaded_ = true;
    {
        std::lock_guard guard(aheadLock_);
        riverAhead_.reset();
    }
    if (added > 0 || !reading->missing.empty()) publish(StripChange::riverChanged());
}

void LanternStore::ensureRiver() const {
    if (riverLoaded_) return;
    auto& store = const_cast<LanternStore&>(*this);
    store.addRiver(store.riverReading());
}

void LanternStore::ensureRiverFor(const std::vector<LanternID>& ids) const {
    if (riverLoaded_) return;
    if (std::ranges::any_of(ids, [&](const LanternID& id) { return !find(id); })) ensureRiver();
}

} // namespace orvane
