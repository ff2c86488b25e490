/*
 * Marks lanterns private and lets them go, either by age or by choice. The two ways select
 * differently: privateDue, purgePrivate and nextPrivateDeadline go by privateAt, while
 * privateLanterns, privateIDs and discardPrivate go by state alone. Both removals end in letGo
 * with leavesWithItsFile deciding which files go along.
 */
#include "OrvaneCore/LanternStore.h"

namespace orvane {

namespace {

// A pinned lit lantern stays out of the private purge for as long as it stays pinned.
bool purgeMayTake(const Lantern& l) { return !(l.state == LanternState::lit && l.isPinned()); }

// What a wipe takes: everything off the river but pinned lit lanterns.
bool wipeTakes(const Lantern& l) {
    return (l.state == LanternState::lit && !l.isPinned()) || l.state == LanternState::basket ||
           l.state == LanternState::snoozed;
}

// Files dropped onto the strip belong to the user: only their records go.
bool leavesWithItsFile(const Lantern& l) { return l.source != LanternSource::shelf; }

} // namespace

// Lanterns already in the wanted state are skipped, so marking one twice keeps its first privateAt
// and does not postpone its purge.
void LanternStore::markPrivate(const std::vector<LanternID>& ids, bool isPrivate) {
    Turn turn(*this);
    ensureRiverFor(ids);
    std::unordered_set<LanternID> wanted(ids.begin(), ids.end());
    std::vector<Lantern> changed;
    for (const auto& l : stored_) {
        if (!wanted.contains(l.id) || l.isPrivate() == isPrivate) continue;
        Lantern next = l;
        next.privateAt = isPrivate ? std::optional<Date>(now()) : std::nullopt;
        changed.push_back(std::move(next));
    }
    if (changed.empty()) return;
    repository_->save(changed, {});
    upsert(changed);
    publishUpdated(changed);
}

// The comparison is strict: with olderThan at 12:00, a mark from 11:59 is due and one from 12:00
// is not.
std::vector<Lantern> LanternStore::privateDue(Date olderThan) const {
    awaitRiver();
    Turn turn(*this);
    ensureRiver();
    std::vector<Lantern> due;
    for (const auto& l : stored_)
        if (purgeMayTake(l) && l.privateAt && *l.privateAt < olderThan) due.push_back(l);
    return due;
}

std::vector<LanternID> LanternStore::purgePrivate(Date olderThan) {
    const std::vector<Lantern> due = privateDue(olderThan);
    std::vector<LanternID> out;
    for (const auto& l : due) out.push_back(l.id);
    letGo(due, leavesWithItsFile, false);
    return out;
}

// The same span is added to every mark, so the earliest mark yields the earliest deadline: marks
// at 10:00 and 10:20 with a span of one hour give 11:00.
std::optional<Date> LanternStore::nextPrivateDeadline(double after) const {
    Turn turn(*this);
    std::optional<Date> earliest;
    for (const auto& l : stored_)
        if (purgeMayTake(l) && l.privateAt && (!earliest || *l.privateAt < *earliest)) earliest = l.privateAt;
    if (!earliest) return std::nullopt;
    return earliest->adding(after);
}

std::vector<Lantern> LanternStore::privateLanterns() const {
    Turn turn(*this);
    std::vector<Lantern> out;
    for (const auto& l : stored_)
        if (wipeTakes(l)) out.push_back(l);
    return out;
}

std::vector<LanternID> LanternStore::privateIDs() const {
    Turn turn(*this);
    std::vector<LanternID> out;
    for (const auto& l : stored_)
        if (wipeTakes(l)) out.push_back(l.id);
    return out;
}

// No set means everything privateLanterns lists, while an empty set means nothing. An id outside
// that list is ignored, so a pinned lit lantern stays even when named.
std::int64_t LanternStore::discardPrivate(const std::optional<std::unordered_set<LanternID>>& ids) {
    std::vector<Lantern> chosen;
    for (const auto& l : privateLanterns())
        if (!ids || ids->contains(l.id)) chosen.push_back(l);
    return letGo(chosen, leavesWithItsFile, false);
}

} // namespace orvane
