#include "OrvaneCore/LanternStore.h"

#include <algorithm>
#include <atomic>

namespace orvane {

// Counts the saves that went through it, so a reading made ahead can tell whether the table
// changed after the reading began. Counted once a save has returned or thrown: a save under way
// cannot be, as load() holds the store's lock and every save runs under it.
class LanternStore::CountedRepository final : public LanternRepository {
public:
    explicit CountedRepository(std::shared_ptr<LanternRepository> inner) : inner_(std::move(inner)) {}
    std::vector<Lantern> loadAll() override { return inner_->loadAll(); }
    void save(const std::vector<Lantern>& lanterns, const std::vector<LanternID>& deleting) override {
        struct Count {
            std::atomic<std::uint64_t>& saves;
            ~Count() { ++saves; }
        } count{saves_};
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

LanternStore::Reading LanternStore::read() const {
    Reading reading;
    std::vector<Lantern> loaded = repository_->loadAll();
    reading.kept.reserve(loaded.size());
    for (auto& l : loaded) {
        if (fileExists(l)) reading.kept.push_back(std::move(l));
        else reading.missing.push_back(l.id);
    }
    reading.river = listRiver(reading.kept);
    return reading;
}

void LanternStore::readAhead() {
    std::promise<Reading> promise;
    {
        std::lock_guard guard(aheadLock_);
        if (loadBegun_ || ahead_) return;
        // Before the reading begins: a save counted after this may be missing from it.
        savesBeforeAhead_ = counted_->saves();
        ahead_ = promise.get_future();
    }
    try {
        promise.set_value(read());
    } catch (...) {
        promise.set_exception(std::current_exception());
    }
}

LanternStore::Reading LanternStore::takeReading() {
    std::optional<std::future<Reading>> ahead;
    std::uint64_t savesBefore = 0;
    {
        std::lock_guard guard(aheadLock_);
        loadBegun_ = true;
        ahead.swap(ahead_);
        savesBefore = savesBeforeAhead_;
    }
    if (ahead) {
        try {
            Reading reading = ahead->get();
            if (counted_->saves() == savesBefore) return reading;
        } catch (...) {
            // Read again here: a failure that lasts is then this load's own.
        }
    }
    return read();
}

void LanternStore::load() {
    Turn turn(*this);
    Reading reading = takeReading();
    if (!reading.missing.empty()) repository_->save({}, reading.missing);
    departed_ = {reading.missing.begin(), reading.missing.end()};
    stored_ = std::move(reading.kept);
    snapshots_ = {};
    river_ = std::move(reading.river);
    publish(StripChange::reloaded());
}

void LanternStore::setPinnedPlacement(PinnedPlacement placement) {
    Turn turn(*this);
    if (placement == configuration_.pinnedPlacement) return;
    configuration_.pinnedPlacement = placement;
    publish(StripChange::reloaded());
}

std::optional<Lantern> LanternStore::ingest(const CaptureEvent& event, std::int64_t capacity,
                                            const std::optional<StripID>& strip, bool isPrivate) {
    Turn turn(*this);
    const std::filesystem::path url = event.fileURL.lexically_normal();
    std::optional<LanternKind> kind = event.kind;
    if (!kind) kind = lanternKindOfFile(url);
    if (!kind) return std::nullopt;

    std::vector<LanternID> stale;
    for (const auto& l : stored_) {
        if (l.fileURL != url) continue;
        if (l.state != LanternState::basket) return std::nullopt; // already hung
        stale.push_back(l.id);
    }

    const StripID target = strip.value_or(currentStrip_);
    Lantern lantern;
    lantern.id = LanternID::make();
    lantern.fileURL = url;
    lantern.kind = *kind;
    lantern.source = event.source;
    lantern.createdAt = now();
    lantern.state = LanternState::lit;
    lantern.stripID = target;
    lantern.sourceApp = event.sourceApp;
    if (isPrivate) lantern.privateAt = now();

    std::vector<Lantern> pushedOut;
    for (const auto& l : overflow(target, 1, capacity)) pushedOut.push_back(putOut(l));

    std::vector<Lantern> saved = pushedOut;
    saved.push_back(lantern);
    repository_->save(saved, stale);

    removeFromMemory({stale.begin(), stale.end()});
    upsert(saved);

    if (target == currentStrip_) {
        if (!pushedOut.empty()) publish(StripChange::extinguished({pushedOut.front().id}, ExtinguishReason::capacity));
        publish(StripChange::lit(lantern.id, event.origin));
    } else {
        hungElsewhere_.push_back(lantern.id);
        if (!pushedOut.empty()) publish(StripChange::basketChanged());
    }
    return lantern;
}

std::vector<Lantern> LanternStore::takeHungElsewhere() {
    Turn turn(*this);
    std::vector<Lantern> hung;
    for (const auto& id : hungElsewhere_)
        if (const Lantern* lantern = find(id)) hung.push_back(*lantern);
    hungElsewhere_.clear();
    return hung;
}

} // namespace orvane
