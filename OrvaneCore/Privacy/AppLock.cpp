/*
 * Keeps the lock's state and its rules: `lock` weighs a trigger against the settings, and
 * `nextIdleCheck` tells a timer when asking again is worthwhile.
 */
#include "OrvaneCore/Privacy/AppLock.h"

#include "OrvaneCore/Support/HashCombine.h"

#include <algorithm>

namespace orvane {

std::optional<double> AppLock::idleTimeoutFor(std::int64_t idleMinutes) {
    if (idleMinutes <= 0) return std::nullopt;
    return static_cast<double>(idleMinutes) * 60;
}

AppLock AppLock::make(bool enabled, std::int64_t idleMinutes) {
    return AppLock{enabled, idleTimeoutFor(idleMinutes), false};
}

bool AppLock::lock(LockTrigger trigger) {
    if (!isEnabled || isLocked) return false;
    // A 5-minute setting gives 300 seconds: 299 idle seconds are refused, 300 lock. Without a
    // timeout an idle trigger is refused.
    if (trigger.kind == LockTrigger::Kind::idle && !(idleTimeout && trigger.idleSeconds >= *idleTimeout)) return false;
    isLocked = true;
    return true;
}

void AppLock::setEnabled(bool enabled) {
    isEnabled = enabled;
    // Turning the lock on does not itself lock; that takes a later call to `lock`.
    if (!enabled) isLocked = false;
}

std::optional<double> AppLock::nextIdleCheck(double secondsIdle) const {
    if (!isEnabled || isLocked || !idleTimeout) return std::nullopt;
    // With a timeout of 300, 100 idle seconds give 200. At 298 the result is 5, not 2, so an idle
    // lock may come slightly late.
    return std::max(*idleTimeout - secondsIdle, shortestIdleCheck);
}

} // namespace orvane

std::size_t std::hash<orvane::AppLock>::operator()(const orvane::AppLock& lock) const noexcept {
    std::size_t seed = 0;
    orvane::hashCombine(seed, lock.isEnabled);
    // -1 stands for no timeout, a value `idleTimeoutFor` does not produce.
    orvane::hashCombine(seed, lock.idleTimeout.value_or(-1));
    orvane::hashCombine(seed, lock.isLocked);
    return seed;
}
