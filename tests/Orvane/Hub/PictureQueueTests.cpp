// The queue of card pictures: the one asked last is made first, what is no longer wanted is not
// made, and a picture being made is not asked for twice.
#include "Orvane/Hub/PictureQueue.h"
#include "Orvane/WidgetApplication.h"
#include "Support/ServeUntil.h"

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace orvane;
using orvane::test::serveUntil;

TEST(PictureQueue, TheLastAskedIsMadeFirstTheDroppedNeverAndARunningKeyOnce) {
    orvane::testing::ensureWidgetApplication();
    std::mutex gate;
    std::condition_variable opened;
    bool shut = true;
    std::vector<std::string> made, answered;
    {
        PictureQueue queue(1);
        const auto job = [&](const std::string& key) {
            return [&, key]() -> std::function<void()> {
                std::unique_lock lock(gate);
                made.push_back(key);
                opened.wait(lock, [&] { return !shut; });
                return [&, key] { answered.push_back(key); };
            };
        };
        // "first" takes the one worker; the rest wait, the last asked in front.
        queue.ask("first", job("first"));
        ASSERT_TRUE(serveUntil([&] {
            std::lock_guard lock(gate);
            return made.size() == 1;
        }));
        for (const char* key : {"far", "middle", "near", "gone"}) queue.ask(key, job(key));
        queue.ask("first", job("first again"));
        queue.drop("gone");
        queue.keepOnly({"near", "far"});
        EXPECT_EQ(queue.waiting(), 2u);
        EXPECT_TRUE(queue.isRunning("first"));
        queue.ask("far", job("far"));
        {
            std::lock_guard lock(gate);
            shut = false;
            opened.notify_all();
        }
        ASSERT_TRUE(serveUntil([&] { return answered.size() == 3; }));
        EXPECT_EQ(queue.waiting() + queue.running(), 0u);
    }
    EXPECT_EQ(made, (std::vector<std::string>{"first", "far", "near"})) << "asked again, far went to the front";
    EXPECT_EQ(answered, made);
}

TEST(PictureQueue, AnIdleQueueGivenSeveralInOneTurnMakesTheLastAskedFirst) {
    orvane::testing::ensureWidgetApplication();
    std::mutex lock;
    std::vector<std::string> made;
    {
        PictureQueue queue(1);
        // Cards coming into reach are asked for farthest first: the nearest is the one to make first.
        for (const char* key : {"far", "middle", "near"})
            queue.ask(key, [&, key]() -> std::function<void()> {
                std::lock_guard held(lock);
                made.push_back(key);
                return nullptr;
            });
        ASSERT_TRUE(serveUntil([&] {
            std::lock_guard held(lock);
            return made.size() == 3;
        }));
    }
    EXPECT_EQ(made, (std::vector<std::string>{"near", "middle", "far"}));
}
