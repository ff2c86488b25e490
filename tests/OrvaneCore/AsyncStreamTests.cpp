/*
 * Pins down a stream in which one publisher feeds several subscribers, each reading at its own
 * pace. Values published after subscribing wait until next or tryNext takes them, and the end
 * shows once those are used up. Either side can stop: the publisher by finish or destruction, a
 * consumer by cancel or by destroying its stream.
 */
#include "OrvaneCore/Support/AsyncStream.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace orvane;

TEST(AsyncStream, EachSubscriberGetsEveryLaterValueInOrderThenTheEnd) {
    AsyncStreamPublisher<int> publisher;
    publisher.publish(0); // nobody listens yet: dropped
    auto first = publisher.subscribe();
    publisher.publish(1);
    auto second = publisher.subscribe();
    publisher.publish(2);
    publisher.finish();
    publisher.publish(3); // after the end: dropped

    EXPECT_EQ(first.next(), 1);
    EXPECT_EQ(first.next(), 2);
    EXPECT_EQ(first.next(), std::nullopt);
    EXPECT_EQ(second.next(), 2);
    EXPECT_EQ(second.next(), std::nullopt);
    EXPECT_TRUE(second.isFinished());
    EXPECT_FALSE(publisher.subscribe().next()); // subscribing late gives an ended stream
}

TEST(AsyncStream, AStoppedConsumerEndsItsSubscriptionOnly) {
    AsyncStreamPublisher<int> publisher;
    auto kept = publisher.subscribe();
    {
        auto dropped = publisher.subscribe();
        auto cancelled = publisher.subscribe();
        cancelled.cancel();
        EXPECT_EQ(cancelled.tryNext(), std::nullopt);
        // The two are kept and dropped: cancel removes a subscription at once, while dropped stays
        // until the closing brace destroys it.
        EXPECT_EQ(publisher.subscriberCount(), 2u);
    }
    EXPECT_EQ(publisher.subscriberCount(), 1u);
    publisher.publish(7);
    EXPECT_EQ(kept.tryNext(), 7);
    EXPECT_EQ(kept.tryNext(), std::nullopt);
    EXPECT_FALSE(kept.isFinished());
}

TEST(AsyncStream, BlockedNextWakesForAValueAndForTheEnd) {
    auto publisher = std::make_unique<AsyncStreamPublisher<std::string>>();
    auto stream = publisher->subscribe();
    std::thread producer([&] {
        publisher->publish("a");
        publisher.reset(); // destroying the producer ends the stream
    });
    // Holds whichever thread runs first, because a queued value is delivered before the end.
    EXPECT_EQ(stream.next(), "a");
    EXPECT_EQ(stream.next(), std::nullopt);
    producer.join();
}

TEST(AsyncStream, CancelFromAnotherThreadReleasesABlockedConsumer) {
    AsyncStreamPublisher<int> publisher;
    auto stream = publisher.subscribe();
    // The cancel may land before or during next; in both cases next has to return nothing, or this
    // test hangs.
    std::thread canceller([&] { stream.cancel(); });
    EXPECT_EQ(stream.next(), std::nullopt);
    canceller.join();
    EXPECT_EQ(publisher.subscriberCount(), 0u);
}

TEST(AsyncStream, NoticesComeForQueuedValuesAndTheEndButNotAfterCancel) {
    AsyncStreamPublisher<int> publisher;
    auto stream = publisher.subscribe();
    publisher.publish(1);
    int notices = 0;
    stream.setOnAvailable([&] { ++notices; }); // a value already waits: noticed at once
    EXPECT_EQ(notices, 1);
    publisher.publish(2);
    EXPECT_EQ(notices, 2);
    stream.cancel();
    publisher.publish(3);
    publisher.finish();
    EXPECT_EQ(notices, 2);
}

TEST(AsyncStream, ConcurrentPublishersNeverLoseAValueAndAllSubscribersAgreeOnTheOrder) {
    AsyncStreamPublisher<int> publisher;
    auto a = publisher.subscribe();
    auto b = publisher.subscribe();
    constexpr int perThread = 2000;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            // Thread t publishes t * 2000 to t * 2000 + 1999, so the 8000 values are all different
            // and equal lists mean equal order.
            for (int i = 0; i < perThread; ++i) publisher.publish(t * perThread + i);
        });
    for (auto& thread : threads) thread.join();
    // Comes after the joins, since a value published past the end is dropped. Without it the loops
    // below would block once the streams are drained.
    publisher.finish();
    std::vector<int> seenA, seenB;
    while (auto v = a.next()) seenA.push_back(*v);
    while (auto v = b.next()) seenB.push_back(*v);
    EXPECT_EQ(seenA.size(), 4u * perThread);
    EXPECT_EQ(seenA, seenB);
}
