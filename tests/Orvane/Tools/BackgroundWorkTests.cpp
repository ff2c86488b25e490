#include "Orvane/Hub/WorkPools.h"
#include "Orvane/Tools/BackgroundWork.h"
#include "Orvane/WidgetApplication.h"
#include "OrvaneSystem/Vision/ReadingPriority.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QThread>
#include <QThreadPool>

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace orvane;

namespace {

int callingThreadsNiceness() { return ::getpriority(PRIO_PROCESS, static_cast<id_t>(::gettid())); }

} // namespace

// While every background thread is busy, Qt's own pool keeps threads for the pieces its raster
// engine splits a large image into: smoothing a 5K capture down, as a paint does, does not wait
// for a look render. The jobs run on that pool's threads, so their own images are not split.
TEST(BackgroundWork, JobsLeaveQtsPoolRoomForAPaintsPieces) {
    orvane::testing::ensureWidgetApplication();
    const int threads = backgroundThreads();
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::atomic<int> running{0}, onQtsPool{0};
    for (int i = 0; i < threads; ++i)
        runInBackground([&, released] {
            if (QThreadPool::globalInstance()->contains(QThread::currentThread())) ++onQtsPool;
            ++running;
            released.wait();
        });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (running < threads && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(running.load(), threads);
    EXPECT_EQ(onQtsPool.load(), threads);

    auto scaled = std::async(std::launch::async, [] {
        QImage capture(5120, 2880, QImage::Format_ARGB32_Premultiplied);
        capture.fill(Qt::darkCyan);
        return capture.scaled(1280, 720, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).size();
    });
    EXPECT_EQ(scaled.wait_for(std::chrono::seconds(10)), std::future_status::ready)
        << "a smooth scale waited for the background jobs";
    release.set_value();
    waitForBackgroundWork();
    EXPECT_EQ(scaled.get(), QSize(1280, 720));
}

// Jobs start by priority, then in the order they came; a narrowed limit holds the rest back.
TEST(BackgroundWork, JobsWaitByPriorityThenInTheOrderStarted) {
    orvane::testing::ensureWidgetApplication();
    const int threads = backgroundThreads();
    setBackgroundThreads(1);
    std::promise<void> release;
    std::atomic<bool> holding{false};
    runInBackground([&, held = release.get_future().share()] {
        holding = true;
        held.wait();
    });
    while (!holding) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::mutex lock;
    std::vector<std::string> order;
    const auto job = [&](std::string name) {
        return [&, name] {
            const std::scoped_lock held(lock);
            order.push_back(name);
        };
    };
    runInBackground(job("behind"), -1);
    runInBackground(job("first plain"), 0);
    runInBackground(job("urgent"), 5);
    runInBackground(job("second plain"), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(order.empty()) << "a job ran beside the one holding the only thread";
    release.set_value();
    waitForBackgroundWork();
    setBackgroundThreads(threads);
    EXPECT_EQ(order, (std::vector<std::string>{"urgent", "first plain", "second plain", "behind"}));
}

// The hub's pools for work that must not take the machine from the user (a catch-up of a year of
// sentence vectors, housekeeping) run at reading's niceness, the editor's tools at the background
// pool's; the strip's own just below the main thread, which on two cores they shared evenly.
TEST(WorkPools, WorkNobodyWatchesRunsBelowTheMainThreadAndTheStripsOwnJustBelowIt) {
    const int main = callingThreadsNiceness();
    WorkPools pools;
    const struct {
        WorkPools::Kind kind;
        int expected;
    } cases[] = {{WorkPools::Kind::embedding, readingNiceness(main)},
                 {WorkPools::Kind::housekeeping, readingNiceness(main)},
                 {WorkPools::Kind::editorStudio, nicenessBelow(main, backgroundSteps)},
                 {WorkPools::Kind::thumbnails, nicenessBelow(main, interfaceSteps)},
                 {WorkPools::Kind::search, nicenessBelow(main, interfaceSteps)},
                 {WorkPools::Kind::intake, nicenessBelow(main, interfaceSteps)},
                 {WorkPools::Kind::removals, nicenessBelow(main, interfaceSteps)}};
    for (const auto& c : cases) {
        std::atomic<int> niceness{-100};
        pools.start(c.kind, [&] { niceness = callingThreadsNiceness(); });
        pools.waitForDone();
        EXPECT_EQ(niceness.load(), c.expected) << "kind " << static_cast<int>(c.kind);
    }
}
