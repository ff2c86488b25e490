/*
 * Handles what happens to lit lanterns over time: snoozing until a wake condition, expiring into
 * the basket, and carrying a sharer's name. The store sets no timer here: nextWake and nextExpiry
 * tell when to look again, and dueToWake and expireDue take the moment as an argument. dueToWake
 * only reports ids, leaving the change to wake, whereas expireDue makes the change itself.
 */
#include "OrvaneCore/LanternStore.h"

#include <algorithm>

namespace orvane {

// The lantern keeps its strip while snoozed, and nothing is published if that is not the current
// one.
void LanternStore::snooze(const LanternID& id, const WakeCondition& until) {
    Turn turn(*this);
    const Lantern* found = find(id);
    if (!found || found->state != LanternState::lit) throw LanternStoreError::unknownLantern();
    if (found->isPinned()) throw LanternStoreError::cannotSnoozePinned();
    Lantern next = *found;
    next.state = LanternState::snoozed;
    next.wake = until;
    repository_->save({next}, {});
    upsert({next});
    if (next.stripID == currentStrip_) publish(StripChange::extinguished({id}, ExtinguishReason::snoozed));
}

std::vector<LanternID> LanternStore::dueToWake(Date at, const std::optional<std::string>& app) const {
    Turn turn(*this);
    std::vector<LanternID> due;
    for (const auto& l : snoozed()) {
        if (!l.wake) continue;
        const Date* date = l.wake->wakeDate();
        const std::string* bundle = l.wake->wakeApp();
        // The date is inclusive: a wake date of 9:00 is due at 9:00. A lantern waiting for an app
        // needs an exact match and is not due when no app is given.
        if ((date && *date <= at) || (bundle && app && *bundle == *app)) due.push_back(l.id);
    }
    return due;
}

// Lanterns waiting for an app have no date to offer, so an empty result does not mean that nothing
// is snoozed.
std::optional<Date> LanternStore::nextWake() const {
    Turn turn(*this);
    std::optional<Date> earliest;
    for (const auto& l : stored_)
        if (l.state == LanternState::snoozed && l.wake && l.wake->wakeDate())
            if (!earliest || *l.wake->wakeDate() < *earliest) earliest = *l.wake->wakeDate();
    return earliest;
}

// Does not test whether the condition is met; that is up to the caller. The lantern returns to the
// current strip, even if it was snoozed from another.
void LanternStore::wake(const LanternID& id, std::int64_t capacity) {
    Turn turn(*this);
    const Lantern* found = find(id);
    if (!found || found->state != LanternState::snoozed) throw LanternStoreError::unknownLantern();
    const Lantern lantern = *found;
    if (!fileExists(lantern)) forgetAndThrowMissing(lantern, StripChange::basketChanged());
    Lantern lit = lantern;
    lit.wake.reset();
    relight(lantern, std::move(lit), capacity, false);
}

// No date clears the expiry. A pinned lantern accepts one too, but it has no effect until
// unpinning, since expireDue and nextExpiry pass over pinned lanterns; a date already past then
// makes it due at once.
void LanternStore::setExpiry(const std::vector<LanternID>& ids, std::optional<Date> expiresAt) {
    Turn turn(*this);
    std::unordered_set<LanternID> wanted(ids.begin(), ids.end());
    std::vector<Lantern> changed;
    for (const auto& l : stored_) {
        if (!wanted.contains(l.id) || l.state != LanternState::lit) continue;
        Lantern next = l;
        next.expiresAt = expiresAt;
        changed.push_back(std::move(next));
    }
    if (changed.empty()) return;
    repository_->save(changed, {});
    upsert(changed);
}

// Returns due ids from all strips, while the extinguished event names only those on the current
// one. The new records are collected first because upsert changes stored_, which the loop is
// walking.
std::vector<LanternID> LanternStore::expireDue(Date at) {
    Turn turn(*this);
    std::vector<Lantern> out;
    std::vector<LanternID> due, visible;
    for (const auto& l : stored_) {
        if (l.state != LanternState::lit || l.isPinned() || !l.expiresAt || *l.expiresAt > at) continue;
        due.push_back(l.id);
        if (l.stripID == currentStrip_) visible.push_back(l.id);
        Lantern next = putOut(l);
        // relight leaves expiresAt alone, so a date kept here would put the lantern out again soon
        // after it was restored.
        next.expiresAt.reset();
        out.push_back(std::move(next));
    }
    if (due.empty()) return {};
    repository_->save(out, {});
    upsert(out);
    if (!visible.empty()) publish(StripChange::extinguished(visible, ExtinguishReason::expired));
    else publish(StripChange::basketChanged());
    return due;
}

std::optional<Date> LanternStore::nextExpiry() const {
    Turn turn(*this);
    std::optional<Date> earliest;
    for (const auto& l : stored_)
        if (l.state == LanternState::lit && !l.isPinned() && l.expiresAt)
            if (!earliest || *l.expiresAt < *earliest) earliest = l.expiresAt;
    return earliest;
}

// No name clears the old one. An unknown id or an unchanged name ends without a save, and only a
// lit lantern on the current strip is announced.
void LanternStore::setSharedBy(const std::optional<std::string>& name, const LanternID& id) {
    Turn turn(*this);
    ensureRiverFor({id});
    const Lantern* found = find(id);
    if (!found || found->sharedBy == name) return;
    Lantern next = *found;
    next.sharedBy = name;
    repository_->save({next}, {});
    upsert({next});
    if (next.state == LanternState::lit && next.stripID == currentStrip_) publish(StripChange::updated({id}));
}

} // namespace orvane
