#pragma once

namespace orvane {

// What asks the application to lock. Only `idle` carries a value, the seconds since the last
// input, and only it is weighed against the lock's rule; the others lock whenever the lock is on.
struct LockTrigger {
    enum class Kind { launch, screenLocked, sleep, screensaver, idle, manual };

    Kind kind = Kind::manual;
    double idleSeconds = 0;

    static LockTrigger of(Kind kind) { return {kind, 0}; }
    static LockTrigger idle(double seconds) { return {Kind::idle, seconds}; }

    friend bool operator==(const LockTrigger&, const LockTrigger&) = default;
};

} // namespace orvane
