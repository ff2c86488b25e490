#include "OrvaneSystem/Vision/EnginePool.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <optional>
#include <string>

using namespace orvane;

namespace {

// Each test's engines come from a pool of their own type, so no test sees another's.
template <int> struct Engine {
    std::string kind;
};

template <int N> auto maker(const std::string& kind) {
    return [kind] { return std::make_unique<Engine<N>>(Engine<N>{kind}); };
}

} // namespace

TEST(EnginePool, ASpareEngineIsLentOnlyWhileOneIsFreeOrTheLimitLeavesRoom) {
    auto& pool = EnginePool<Engine<1>>::shared();
    auto first = pool.lease("eng", maker<1>("eng"));
    auto second = pool.tryLease("eng", maker<1>("eng"), 2);
    ASSERT_TRUE(second);
    EXPECT_FALSE(pool.tryLease("eng", maker<1>("eng"), 2));
    EXPECT_EQ(pool.count(), 2);
    // Given back, it is lent again rather than a third made.
    second.reset();
    auto again = pool.tryLease("eng", maker<1>("eng"), 2);
    ASSERT_TRUE(again);
    EXPECT_EQ(pool.count(), 2);
    // An engine that cannot be made counts for nothing.
    again.reset();
    pool.release();
    EXPECT_THROW(pool.tryLease("vie", [] () -> std::unique_ptr<Engine<1>> { throw std::runtime_error("no model"); }, 2),
                 std::runtime_error);
    EXPECT_EQ(pool.count(), 1);
}

TEST(EnginePool, AtItsLimitALeaseWaitsForAnEngineToComeBackOrTakesTheRoomOfAnotherKind) {
    auto& pool = EnginePool<Engine<2>>::shared();
    std::optional<EnginePool<Engine<2>>::Lease> held(pool.lease("eng", maker<2>("eng"), 1));
    auto waiting = std::async(std::launch::async, [&] { return pool.lease("eng", maker<2>("eng"), 1)->kind; });
    EXPECT_EQ(waiting.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    held.reset();
    EXPECT_EQ(waiting.get(), "eng");
    EXPECT_EQ(pool.count(), 1);

    // The free "eng" engine goes for a "vie" one: the limit holds and nobody waits.
    auto other = pool.lease("vie", maker<2>("vie"), 1);
    EXPECT_EQ(other->kind, "vie");
    EXPECT_EQ(pool.count(), 1);
}
