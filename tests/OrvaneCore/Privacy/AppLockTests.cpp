/*
 * Drives the lock's state machine with times passed in as numbers, so no test waits or needs a
 * real timer. make() turns minutes into an optional timeout, nextIdleCheck() says how long to wait
 * before looking again, and lock() takes a trigger and reports whether the state changed.
 * setEnabled() switches the whole feature.
 */
#include "OrvaneCore/Privacy/AppLock.h"

#include <gtest/gtest.h>

using namespace orvane;
using TriggerKind = LockTrigger::Kind;

TEST(AppLock, IdleMinutesOfZeroOrLessNeverLockOnIdle) {
    EXPECT_EQ(AppLock::make(true, 15).idleTimeout, 900.0);
    for (std::int64_t minutes : {0, -5}) {
        const AppLock lock = AppLock::make(true, minutes);
        EXPECT_FALSE(lock.idleTimeout) << minutes;
        EXPECT_FALSE(lock.nextIdleCheck(0)) << "no idle timer at all for " << minutes;
    }
    EXPECT_EQ(AppLock::idleChoices, (std::array<std::int64_t, 4>{0, 5, 15, 60}));
}

TEST(AppLock, TheIdleCheckComesWhenTheTimeoutIsDueButNeverSoonerThanFiveSeconds) {
    const AppLock lock = AppLock::make(true, 15);
    struct Case {
        double idle;
        double next;
    };
    // The wait is the timeout minus the idle time, with a floor of five: 900 - 600 = 300, but 900
    // - 898 = 2 becomes 5. An idle time past the timeout also gives 5, not a negative wait.
    for (const auto& c : {Case{0, 900}, Case{600, 300}, Case{894, 6}, Case{898, 5}, Case{14 * 60 + 58, 5}, Case{2000, 5}})
        EXPECT_EQ(lock.nextIdleCheck(c.idle), c.next) << c.idle;
    AppLock off = lock;
    off.setEnabled(false);
    EXPECT_FALSE(off.nextIdleCheck(0));
    AppLock locked = lock;
    ASSERT_TRUE(locked.lock(LockTrigger::of(TriggerKind::manual)));
    // Once locked, there is nothing left for an idle check to do.
    EXPECT_FALSE(locked.nextIdleCheck(0));
}

TEST(AppLock, OnlyIdleWeighsTheTimeoutEveryOtherTriggerLocksALockThatIsOn) {
    for (TriggerKind kind : {TriggerKind::launch, TriggerKind::screenLocked, TriggerKind::sleep, TriggerKind::screensaver, TriggerKind::manual}) {
        // Zero minutes removes the timeout, which shows that these triggers lock without one.
        AppLock lock = AppLock::make(true, 0);
        EXPECT_TRUE(lock.lock(LockTrigger::of(kind)));
        EXPECT_TRUE(lock.isLocked);
        EXPECT_FALSE(lock.lock(LockTrigger::of(kind))) << "already locked";
        AppLock off = AppLock::make(false, 15);
        EXPECT_FALSE(off.lock(LockTrigger::of(kind)));
    }
    AppLock lock = AppLock::make(true, 15);
    // The limit is inclusive: 899 seconds are too few, 900 are enough.
    EXPECT_FALSE(lock.lock(LockTrigger::idle(899)));
    EXPECT_TRUE(lock.lock(LockTrigger::idle(900)));
    AppLock never = AppLock::make(true, 0);
    EXPECT_FALSE(never.lock(LockTrigger::idle(1e9)));
}

TEST(AppLock, TurningTheLockOffUnlocks) {
    AppLock lock = AppLock::make(true, 15);
    lock.lock(LockTrigger::of(TriggerKind::sleep));
    lock.setEnabled(false);
    // The 900-second timeout survives switching off, so it applies again when the lock is turned
    // back on.
    EXPECT_EQ(lock, (AppLock{false, 900.0, false}));
    lock.setEnabled(true);
    EXPECT_FALSE(lock.isLocked) << "turning it on locks nothing until a trigger comes";
}
