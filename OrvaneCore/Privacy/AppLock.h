#pragma once
#include "OrvaneCore/Privacy/LockTrigger.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

namespace orvane {

// The application lock: whether it is on, after how long without input it locks, and whether it
// is locked now. Pure; any thread.
struct AppLock {
    // The idle times offered, in minutes; 0 means never.
    static constexpr std::array<std::int64_t, 4> idleChoices{0, 5, 15, 60};
    // The idle timer never checks sooner than this.
    static constexpr double shortestIdleCheck = 5;

    bool isEnabled = false;
    std::optional<double> idleTimeout; // seconds; none: never on idle
    bool isLocked = false;

    // Not locked; an idle time of 0 minutes or less means never.
    static AppLock make(bool enabled, std::int64_t idleMinutes);
    static std::optional<double> idleTimeoutFor(std::int64_t idleMinutes);

    // Locks when the lock is on and not locked yet, and for `idle` only once the timeout passed.
    // True when it locked.
    bool lock(LockTrigger trigger);
    void unlock() { isLocked = false; }
    // Turning the lock off also unlocks.
    void setEnabled(bool enabled);
    // When the idle timer should look again, given the seconds idle now: the time still to go, at
    // least `shortestIdleCheck`; none when the lock is off, already locked or never locks on idle.
    std::optional<double> nextIdleCheck(double secondsIdle) const;

    friend bool operator==(const AppLock&, const AppLock&) = default;
};

} // namespace orvane

template <> struct std::hash<orvane::AppLock> {
    std::size_t operator()(const orvane::AppLock& lock) const noexcept;
};
