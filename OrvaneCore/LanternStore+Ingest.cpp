#include "OrvaneCore/LanternStore.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

namespace orvane {

void LanternStore::setPinnedPlacement(PinnedPlacement placement) {
    Turn turn(*this);
    if (placement == configuration_.pinnedPlacement) return;
    configuration_.pinnedPlacement = placement;
    publish(StripChange::reloaded());
}

std::optional<Lantern> LanternStore::ingest(const CaptureEvent& event, std::int64_t capacity,
                                            const std::optional<StripID>& strip, bool isPrivate) {
    return ingest(std::vector<Arrival>{{event, capacity, strip, isPrivate}}).front();
}

namespace {

// A lit unpinned lantern of one strip, by its making: the oldest goes out first when an arrival
// passes the capacity.
struct Candidate {
    Date createdAt;
    LanternID id;
};

} // namespace

std::vector<std::optional<Lantern>> LanternStore::ingest(const std::vector<Arrival>& arrivals) {
    Turn turn(*this);
    std::vector<std::optional<Lantern>> answers(arrivals.size());

    // What the batch saves, in the order first changed, with the index of each by id: a lantern
    // pushed out by one arrival and then taken by a later one's path is dropped, not saved.
    std::vector<Lantern> changed;
    std::vector<bool> dropped;
    std::unordered_map<LanternID, std::size_t> changedAt;
    const auto change = [&](const Lantern& lantern) {
        if (auto at = changedAt.find(lantern.id); at != changedAt.end()) {
            changed[at->second] = lantern;
            return;
        }
        changedAt.emplace(lantern.id, changed.size());
        changed.push_back(lantern);
        dropped.push_back(false);
    };
    const auto current = [&](const Lantern& held) -> const Lantern& {
        const auto at = changedAt.find(held.id);
        return at == changedAt.end() ? held : changed[at->second];
    };
    std::vector<LanternID> stale;
    std::unordered_set<LanternID> staleIDs;
    // The batch's own new lanterns, by path.
    std::unordered_map<std::string, LanternID> madeAt;
    // Each strip's candidates, listed the first time an arrival goes there: the store's own in
    // stored order, sorted by making (a tie keeps that order, as the single arrival's oldest does).
    std::unordered_map<StripID, std::deque<Candidate>> candidates;
    const auto candidatesOf = [&](const StripID& strip) -> std::deque<Candidate>& {
        auto [at, made] = candidates.try_emplace(strip);
        if (!made) return at->second;
        std::vector<Candidate> listed;
        for (const auto& l : stored_)
            if (l.state == LanternState::lit && l.stripID == strip && !l.isPinned()) listed.push_back({l.createdAt, l.id});
        std::ranges::stable_sort(listed, {}, &Candidate::createdAt);
        at->second.assign(listed.begin(), listed.end());
        return at->second;
    };
    std::int64_t pinned = -1;
    std::vector<LanternID> extinguished;
    std::optional<StripChange> lit;
    bool pushedOut = false;

    for (std::size_t i = 0; i < arrivals.size(); ++i) {
        const Arrival& arrival = arrivals[i];
        const std::filesystem::path url = arrival.event.fileURL.lexically_normal();
        std::optional<LanternKind> kind = arrival.event.kind;
        if (!kind) kind = lanternKindOfFile(url);
        if (!kind) continue;

        // A lantern at the path that is not in the basket has the file already; those in the basket
        // give their place up.
        std::vector<LanternID> giving;
        bool hung = false;
        for (const Lantern* held : heldAt(url)) {
            if (staleIDs.contains(held->id)) continue;
            if (current(*held).state != LanternState::basket) hung = true;
            giving.push_back(held->id);
        }
        if (auto made = madeAt.find(url.native()); made != madeAt.end()) {
            const std::size_t at = changedAt.at(made->second);
            if (changed[at].state != LanternState::basket) hung = true;
            else if (!hung) {
                dropped[at] = true;
                madeAt.erase(made);
            }
        }
        if (hung) continue;
        for (const auto& id : giving) {
            if (auto at = changedAt.find(id); at != changedAt.end()) dropped[at->second] = true;
            staleIDs.insert(id);
            stale.push_back(id);
        }

        const StripID target = arrival.strip.value_or(currentStrip_);
        Lantern lantern;
        lantern.id = LanternID::make();
        lantern.fileURL = url;
        lantern.kind = *kind;
        lantern.source = arrival.event.source;
        lantern.createdAt = now();
        lantern.state = LanternState::lit;
        lantern.stripID = target;
        lantern.sourceApp = arrival.event.sourceApp;
        if (arrival.isPrivate) lantern.privateAt = now();
        if (arrival.pin) {
            if (pinned < 0) pinned = pinnedCount();
            if (pinned < pinLimit && fileSystem_->fileExists(url)) {
                try {
                    if (!isOwned(url)) lantern.fileURL = fileSystem_->copyInto(url, configuration_.pinnedDirectory).lexically_normal();
                    lantern.pinnedAt = now();
                    ++pinned;
                } catch (const std::exception&) {
                    // Hung unpinned: the file stays the user's, where it is.
                }
            }
            // A record whose file vanished may still name the path the copy took.
            if (lantern.fileURL != url)
                for (const Lantern* held : heldAt(lantern.fileURL))
                    if (staleIDs.insert(held->id).second) stale.push_back(held->id);
        }
        if (lantern.isPinned()) {
            change(lantern);
            madeAt.insert_or_assign(url.native(), lantern.id);
            answers[i] = lantern;
            continue;
        }

        auto& waiting = candidatesOf(target);
        if (!waiting.empty() && static_cast<std::int64_t>(waiting.size()) + 1 > arrival.capacity) {
            const LanternID oldest = waiting.front().id;
            waiting.pop_front();
            if (auto at = changedAt.find(oldest); at != changedAt.end()) {
                changed[at->second] = putOut(changed[at->second]);
            } else {
                change(putOut(*find(oldest)));
                if (target == currentStrip_) extinguished.push_back(oldest);
            }
            pushedOut = true;
        }
        const auto place = std::ranges::upper_bound(waiting, lantern.createdAt, {}, &Candidate::createdAt);
        waiting.insert(place, Candidate{lantern.createdAt, lantern.id});
        change(lantern);
        madeAt.insert_or_assign(url.native(), lantern.id);
        answers[i] = lantern;
    }

    std::vector<Lantern> saved;
    saved.reserve(changed.size());
    for (std::size_t i = 0; i < changed.size(); ++i)
        if (!dropped[i]) saved.push_back(changed[i]);
    if (saved.empty() && stale.empty()) return answers;
    repository_->save(saved, stale);

    removeFromMemory(staleIDs);
    upsert(saved);

    for (std::size_t i = 0; i < arrivals.size(); ++i) {
        if (!answers[i]) continue;
        const Lantern* now = find(answers[i]->id);
        if (!now) continue;
        // As it is after the batch: a later arrival of it may have pushed it out.
        answers[i] = *now;
        if (now->stripID != currentStrip_) hungElsewhere_.push_back(now->id);
        else if (now->state == LanternState::lit) lit = StripChange::lit(now->id, arrivals[i].event.origin);
    }
    if (!extinguished.empty()) publish(StripChange::extinguished(extinguished, ExtinguishReason::capacity));
    if (lit) publish(*lit);
    else if (pushedOut) publish(StripChange::basketChanged());
    return answers;
}

std::vector<Lantern> LanternStore::takeHungElsewhere() {
    std::vector<LanternID> ids;
    {
        std::lock_guard queue(handOverLock_);
        ids.swap(hungElsewhereReady_);
    }
    // Nearly always nothing: then the store's lock is not waited for at all.
    if (ids.empty()) return {};
    Turn turn(*this);
    std::vector<Lantern> hung;
    for (const auto& id : ids)
        if (const Lantern* lantern = find(id)) hung.push_back(*lantern);
    return hung;
}

} // namespace orvane
