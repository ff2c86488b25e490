#include "OrvaneCore/LanternStore.h"

#include <algorithm>
#include <limits>

namespace orvane {

namespace fs = std::filesystem;

LanternStore::Configuration::Configuration(const std::vector<fs::path>& directories, fs::path pinned,
                                           PinnedPlacement placement, std::optional<fs::path> archive)
    : pinnedDirectory(std::move(pinned)), pinnedPlacement(placement), archiveDirectory(std::move(archive)) {
    std::vector<fs::path> owned = directories;
    owned.push_back(pinnedDirectory);
    if (archiveDirectory) owned.push_back(*archiveDirectory);
    ownedDirectories = OwnedDirectories(owned);
}

LanternStore::LanternStore(std::shared_ptr<LanternRepository> repository, std::shared_ptr<LanternFileSystem> fileSystem,
                           Configuration configuration, std::shared_ptr<const Clock> clock)
    : repository_(countSaves(std::move(repository))), fileSystem_(std::move(fileSystem)), clock_(std::move(clock)),
      configuration_(std::move(configuration)) {}

// --- Queries ---

// Queries sort pointers and copy each lantern once: snapshots of a long basket are built on every
// published change.
static std::vector<Lantern> copies(const std::vector<const Lantern*>& lanterns) {
    std::vector<Lantern> out;
    out.reserve(lanterns.size());
    for (const Lantern* l : lanterns) out.push_back(*l);
    return out;
}

StripID LanternStore::currentStrip() const {
    Turn turn(*this);
    return currentStrip_;
}

std::vector<Lantern> LanternStore::lanterns() const {
    Turn turn(*this);
    return lanterns(currentStrip_);
}

std::vector<Lantern> LanternStore::lanterns(const StripID& strip) const {
    Turn turn(*this);
    std::vector<const Lantern*> shown;
    for (const auto& l : stored_)
        if (l.state == LanternState::lit && l.stripID == strip) shown.push_back(&l);
    std::ranges::stable_sort(shown, {}, [](const Lantern* l) { return l->createdAt; });
    if (configuration_.pinnedPlacement == PinnedPlacement::front) {
        // Pinned ones first, the earliest pin first; the rest keep their creation order.
        auto rest = std::stable_partition(shown.begin(), shown.end(), [](const Lantern* l) { return l->isPinned(); });
        std::stable_sort(shown.begin(), rest, [](const Lantern* a, const Lantern* b) { return *a->pinnedAt < *b->pinnedAt; });
    }
    return copies(shown);
}

std::vector<Lantern> LanternStore::basket() const {
    Turn turn(*this);
    std::vector<const Lantern*> out;
    for (const auto& l : stored_)
        if (l.state == LanternState::basket) out.push_back(&l);
    constexpr double distantPast = -std::numeric_limits<double>::infinity();
    std::ranges::stable_sort(out, std::greater<>{}, [](const Lantern* l) {
        return l->extinguishedAt ? l->extinguishedAt->secondsSince1970 : distantPast;
    });
    return copies(out);
}

std::vector<Lantern> LanternStore::river() const {
    LanternList listed;
    awaitRiver();
    {
        Turn turn(*this);
        ensureRiver();
        listed = riverSnapshot();
    }
    return listed.toVector();
}

LanternList LanternStore::listRiver(const std::vector<Lantern>& lanterns) {
    std::vector<const Lantern*> out;
    for (const auto& l : lanterns)
        if (l.state == LanternState::archived) out.push_back(&l);
    std::ranges::stable_sort(out, std::greater<>{}, [](const Lantern* l) { return l->createdAt; });
    return LanternList(copies(out));
}

LanternList LanternStore::riverSnapshot() const {
    if (!river_) river_ = listRiver(stored_);
    return *river_;
}

std::vector<Lantern> LanternStore::allLanterns() const {
    awaitRiver();
    LanternList river;
    std::vector<Lantern> others;
    {
        Turn turn(*this);
        ensureRiver();
        // The river's own list is shared, not copied: a copy of a year of captures under the lock
        // held every other caller of the store, the main thread among them, for a tenth of a second.
        river = riverSnapshot();
        for (const auto& l : stored_)
            if (l.state != LanternState::archived) others.push_back(l);
    }
    // The river newest first, then the others: sorted oldest first, those made at one moment keep
    // that order, in which the river's keep the store's.
    std::vector<const Lantern*> order;
    order.reserve(river.size() + others.size());
    for (const auto& l : river) order.push_back(&l);
    for (const auto& l : others) order.push_back(&l);
    std::ranges::stable_sort(order, {}, [](const Lantern* l) { return l->createdAt; });
    return copies(order);
}

std::optional<Lantern> LanternStore::lantern(const LanternID& id) const {
    {
        Turn turn(*this);
        if (auto l = find(id)) return *l;
        if (riverLoaded_) return std::nullopt;
    }
    // Not among the lanterns off the river: perhaps on it.
    awaitRiver();
    Turn turn(*this);
    ensureRiver();
    if (auto l = find(id)) return *l;
    return std::nullopt;
}

std::unordered_set<LanternID> LanternStore::allIDs() const {
    awaitRiver();
    std::vector<LanternID> listed;
    {
        Turn turn(*this);
        ensureRiver();
        listed.reserve(stored_.size());
        for (const auto& l : stored_) listed.push_back(l.id);
    }
    // Hashed after the lock: for a year of captures the set takes a tenth of a second to build,
    // which the main thread would otherwise wait out at its next look at the store.
    return {listed.begin(), listed.end()};
}

std::int64_t LanternStore::pinnedCount() const {
    Turn turn(*this);
    return std::ranges::count_if(stored_, [](const Lantern& l) { return l.state == LanternState::lit && l.isPinned(); });
}

std::vector<Lantern> LanternStore::snoozed() const {
    Turn turn(*this);
    std::vector<Lantern> out;
    for (const auto& l : stored_)
        if (l.state == LanternState::snoozed) out.push_back(l);
    auto wakeDate = [](const Lantern& l) -> const Date* { return l.wake ? l.wake->wakeDate() : nullptr; };
    std::ranges::stable_sort(out, [&](const Lantern& a, const Lantern& b) {
        const Date *da = wakeDate(a), *db = wakeDate(b);
        if (da && db) return *da < *db;
        if (da || db) return da != nullptr;
        return a.createdAt < b.createdAt;
    });
    return out;
}

LanternStore::Configuration LanternStore::configuration() const {
    Turn turn(*this);
    return configuration_;
}

// --- Publishing ---

StripUpdate LanternStore::snapshot(const StripChange& change) const {
    return StripUpdate{change, stripSnapshot(), basketSnapshot(), currentStrip_};
}

LanternList LanternStore::stripSnapshot() const {
    auto& s = snapshots_;
    if (!s.strip || s.stripID != currentStrip_ || s.placement != configuration_.pinnedPlacement) {
        s.strip = LanternList(lanterns(currentStrip_));
        s.stripID = currentStrip_;
        s.placement = configuration_.pinnedPlacement;
    }
    return *s.strip;
}

// Whether the arrivals, latest first, all come before the listed basket: each put out at its own
// moment, later than the listed front. Anything else (ties, which the stored order breaks, or
// lanterns without a date) is sorted afresh.
static bool goFirst(const std::vector<Lantern>& arrivals, const LanternList& listed) {
    for (std::size_t i = 0; i < arrivals.size(); ++i) {
        if (!arrivals[i].extinguishedAt) return false;
        if (i > 0 && !(*arrivals[i].extinguishedAt < *arrivals[i - 1].extinguishedAt)) return false;
    }
    if (listed.empty() || !listed.front().extinguishedAt) return true;
    return *listed.front().extinguishedAt < *arrivals.back().extinguishedAt;
}

LanternList LanternStore::basketSnapshot() const {
    auto& s = snapshots_;
    if (s.basket && !s.arrivals.empty()) {
        std::vector<Lantern> arrivals = std::move(s.arrivals);
        s.arrivals.clear();
        std::ranges::sort(arrivals, std::greater<>{}, [](const Lantern& l) { return l.extinguishedAt; });
        if (goFirst(arrivals, *s.basket)) s.basket = s.basket->prepending(std::move(arrivals));
        else s.basket.reset();
    }
    if (!s.basket) s.basket = LanternList(basket());
    return *s.basket;
}

void LanternStore::noteChange(const Lantern* before, const Lantern* after) {
    auto& s = snapshots_;
    const auto onListedStrip = [&](const Lantern* l) {
        return l && l->state == LanternState::lit && l->stripID == s.stripID;
    };
    if (onListedStrip(before) || onListedStrip(after)) s.strip.reset();
    const auto onRiver = [](const Lantern* l) { return l && l->state == LanternState::archived; };
    if (onRiver(before) || onRiver(after)) river_.reset();
    const bool leavesBasket = before && before->state == LanternState::basket;
    if (leavesBasket) {
        s.basket.reset();
        s.arrivals.clear();
    } else if (after && after->state == LanternState::basket && s.basket) {
        s.arrivals.push_back(*after);
    }
}

AsyncStream<StripUpdate> LanternStore::updates() {
    std::unique_lock lock(mutex_);
    StripUpdate first = snapshot(StripChange::reloaded());
    // Subscribing under the ordering lock: no update of an operation that ran before this snapshot
    // can reach the new subscriber after it.
    std::lock_guard order(publishOrder_);
    lock.unlock();
    return publisher_.subscribe(std::move(first));
}

void LanternStore::publish(const StripChange& change) {
    Turn turn(*this);
    // Nobody listens: no snapshot to build, and none kept up to date meanwhile.
    if (publisher_.subscriberCount() == 0) {
        snapshots_ = {};
        return;
    }
    pending_.push_back(snapshot(change));
}

void LanternStore::publishUpdated(const std::vector<Lantern>& changed) {
    Turn turn(*this);
    std::vector<LanternID> visible;
    bool basketOrSnoozed = false, archived = false;
    for (const auto& l : changed) {
        if (l.state == LanternState::lit && l.stripID == currentStrip_) visible.push_back(l.id);
        basketOrSnoozed = basketOrSnoozed || l.state == LanternState::basket || l.state == LanternState::snoozed;
        archived = archived || l.state == LanternState::archived;
    }
    if (!visible.empty()) publish(StripChange::updated(visible));
    if (basketOrSnoozed) publish(StripChange::basketChanged());
    if (archived) publish(StripChange::riverChanged());
}

// --- Internal steps ---

Lantern LanternStore::putOut(Lantern lantern) const {
    lantern.state = LanternState::basket;
    lantern.pinnedAt.reset();
    lantern.extinguishedAt = now();
    return lantern;
}

void LanternStore::indexPositions() const {
    // Sorted pairs, not a node per lantern: made again in milliseconds for a year of captures.
    positions_.clear();
    positions_.reserve(stored_.size());
    for (std::size_t i = 0; i < stored_.size(); ++i) positions_.emplace_back(stored_[i].id, i);
    std::ranges::sort(positions_, {}, &Position::first);
    positionsKnown_ = true;
}

void LanternStore::indexPaths() const {
    paths_.clear();
    paths_.reserve(stored_.size());
    for (const auto& l : stored_) paths_.emplace(l.fileURL.native(), l.id);
    pathsKnown_ = true;
}

void LanternStore::notePath(const Lantern* before, const Lantern* after) const {
    if (!pathsKnown_) return;
    if (before && after && before->fileURL == after->fileURL) return;
    if (before) {
        auto [from, to] = paths_.equal_range(before->fileURL.native());
        for (auto it = from; it != to; ++it)
            if (it->second == before->id) {
                paths_.erase(it);
                break;
            }
    }
    if (after) paths_.emplace(after->fileURL.native(), after->id);
}

std::vector<const Lantern*> LanternStore::heldAt(const std::filesystem::path& file) const {
    if (!pathsKnown_) indexPaths();
    std::vector<const Lantern*> held;
    auto [from, to] = paths_.equal_range(file.native());
    for (auto it = from; it != to; ++it)
        if (const Lantern* l = find(it->second)) held.push_back(l);
    return held;
}

std::vector<Lantern> LanternStore::lanternsAt(const std::filesystem::path& file) const {
    awaitRiver();
    Turn turn(*this);
    ensureRiver();
    std::vector<Lantern> found;
    for (const Lantern* l : heldAt(file.lexically_normal())) found.push_back(*l);
    return found;
}

const Lantern* LanternStore::find(const LanternID& id) const {
    if (!positionsKnown_) indexPositions();
    const auto found = std::ranges::lower_bound(positions_, id, {}, &Position::first);
    return found == positions_.end() || found->first != id ? nullptr : &stored_[found->second];
}

void LanternStore::upsert(const std::vector<Lantern>& lanterns) {
    // The held ones change in place first, so the pointers found stay good; the new ones join
    // after. A batch of new lanterns is indexed once after it joins: an insertion a lantern into the
    // sorted index moves the whole of it each time.
    std::vector<const Lantern*> joining;
    for (const auto& l : lanterns) {
        auto* held = const_cast<Lantern*>(find(l.id));
        noteChange(held, &l);
        notePath(held, &l);
        if (held) *held = l;
        else joining.push_back(&l);
    }
    constexpr std::size_t insertedOneByOne = 32;
    const bool reindex = joining.size() > insertedOneByOne;
    if (reindex) stored_.reserve(stored_.size() + joining.size());
    for (const Lantern* l : joining) {
        stored_.push_back(*l);
        if (!reindex)
            positions_.insert(std::ranges::lower_bound(positions_, l->id, {}, &Position::first),
                              Position{l->id, stored_.size() - 1});
        // Back before anyone forgot what belongs to it.
        departed_.erase(l->id);
        std::lock_guard queue(handOverLock_);
        departedReady_.erase(l->id);
    }
    if (reindex) indexPositions();
}

void LanternStore::removeFromMemory(const std::unordered_set<LanternID>& ids) {
    if (ids.empty()) return;
    // Where each one kept moves to: the index keeps its order and only drops the ones that go, in
    // one pass. Sorting a year of ids again after a wipe held the caller's thread for tens of ms.
    constexpr std::size_t gone = std::numeric_limits<std::size_t>::max();
    std::vector<std::size_t> movedTo(stored_.size(), gone);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < stored_.size(); ++i)
        if (!ids.contains(stored_[i].id)) movedTo[i] = kept++;
    if (positionsKnown_) {
        std::erase_if(positions_, [&](const Position& p) { return movedTo[p.second] == gone; });
        for (auto& p : positions_) p.second = movedTo[p.second];
    }
    std::erase_if(stored_, [&](const Lantern& l) {
        if (!ids.contains(l.id)) return false;
        noteChange(&l, nullptr);
        notePath(&l, nullptr);
        departed_.insert(l.id);
        if (!riverLoaded_) goneBeforeRiver_.insert(l.id);
        return true;
    });
}

void LanternStore::handOver() {
    if (departed_.empty() && hungElsewhere_.empty()) return;
    std::lock_guard queue(handOverLock_);
    departedReady_.merge(departed_);
    departed_.clear();
    hungElsewhereReady_.insert(hungElsewhereReady_.end(), hungElsewhere_.begin(), hungElsewhere_.end());
    hungElsewhere_.clear();
}

std::vector<LanternID> LanternStore::takeDeparted() {
    std::lock_guard queue(handOverLock_);
    std::vector<LanternID> ids(departedReady_.begin(), departedReady_.end());
    departedReady_.clear();
    return ids;
}

std::vector<Lantern> LanternStore::overflow(const StripID& strip, std::int64_t adding, std::int64_t capacity) const {
    Turn turn(*this);
    return overflowExcluding(strip, adding, capacity, {});
}

std::vector<Lantern> LanternStore::overflowExcluding(const StripID& strip, std::int64_t adding, std::int64_t capacity,
                                                     const std::unordered_set<LanternID>& excluded) const {
    const Lantern* oldest = nullptr;
    std::int64_t candidates = 0;
    for (const auto& l : stored_) {
        if (l.state != LanternState::lit || l.stripID != strip || l.isPinned() || excluded.contains(l.id)) continue;
        ++candidates;
        // Strictly older only, so the first in stored order wins a tie (a stable sort's first).
        if (!oldest || l.createdAt < oldest->createdAt) oldest = &l;
    }
    if (oldest && candidates + adding > capacity) return {*oldest};
    return {};
}

} // namespace orvane
