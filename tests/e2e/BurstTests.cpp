// Bursts of thousands of captures, as a script or a sync fills the screenshot folder or a person
// drops a folder's worth of files on the strip: all of them hang in well under the time the store
// takes to write them one by one, and the main thread is never held meanwhile (the GetLatestCapture
// intent, answered on the main thread, is asked throughout on a bus connection of the case's own).
// The copies are of one screenshot of a manual page, hard links made aside and renamed in at once.
#include "e2e/IntentRoundTrips.h"
#include "e2e/StripWorld.h"

#include <cstdio>

using namespace orvane::e2e;
using namespace std::chrono_literals;

namespace {

// Twice the target of 100 ms: room for a machine busy with other work, none for a stall that
// comes back.
constexpr auto mainThreadLimit = 200ms;
constexpr int burst = 10000;

std::size_t lanternCount(const HubWorld& w) {
    const auto counted = rows(w.database(), "SELECT count(*) FROM lantern");
    return counted.empty() ? 0 : std::stoul(counted.front());
}

// `count` names in `folder`, each a hard link of one screenshot of a manual page.
std::vector<fs::path> copiesOfAManualPage(const fs::path& folder, const std::string& stem, int count) {
    fs::create_directories(folder);
    const auto original = folder / "original.png";
    writeTextImage(original, {"LS(1)                 User Commands                 LS(1)", "NAME",
                              "       ls - list directory contents", "SYNOPSIS", "       ls [OPTION]... [FILE]...",
                              "DESCRIPTION", "       List information about the FILEs (the current directory by default).",
                              "       Sort entries alphabetically if none of -cftuvSUX nor --sort is specified."});
    std::vector<fs::path> copies;
    for (int i = 1; i <= count; ++i) {
        copies.push_back(folder / (stem + " " + std::to_string(i) + ".png"));
        fs::create_hard_link(original, copies.back());
    }
    fs::remove(original);
    return copies;
}

void renameInto(const std::vector<fs::path>& files, const fs::path& folder) {
    for (const auto& file : files) fs::rename(file, folder / file.filename());
}

} // namespace

TEST(Burst, TenThousandScreenshotsRenamedIntoTheFolderAtOnceHangWithoutHoldingTheMainThreadAndAfterAKillCatchUpAtOnce) {
    HubWorld w("capacity=10");
    auto app = w.start();
    ASSERT_TRUE(app);
    const auto copies = copiesOfAManualPage(w.home() / "Staging", "Screenshot", burst);
    const std::size_t before = lanternCount(w);
    {
        IntentRoundTrips trips;
        ASSERT_TRUE(trips.settle());
        const auto renamed = std::chrono::steady_clock::now();
        renameInto(copies, w.screenshots());
        ASSERT_TRUE(waitUntil([&] { return lanternCount(w) == before + burst; }, 120s)) << lanternCount(w);
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - renamed);
        // The last batch's update reaches the strip too.
        std::this_thread::sleep_for(1s);
        trips.stop();
        std::printf("%d screenshots hung in %lld ms; main thread held %lld ms at most (%d answers)\n", burst,
                    static_cast<long long>(took.count()), static_cast<long long>(trips.longest().count()), trips.answered());
        EXPECT_LT(trips.longest(), mainThreadLimit) << trips.slowTrips();
    }
    EXPECT_EQ(rows(w.database(), "SELECT count(*) FROM lantern WHERE state = 'lit'"), std::vector<std::string>{"10"});

    // Killed in the middle of a second burst: the next start hangs what is left, each once, at once.
    const auto more = copiesOfAManualPage(w.home() / "Staging", "Later", burst / 5);
    const std::size_t hung = lanternCount(w);
    renameInto(more, w.screenshots());
    ASSERT_TRUE(waitUntil([&] { return lanternCount(w) > hung; }, 30s));
    app->signal(SIGKILL);
    app->wait();
    app.reset();
    auto again = std::make_unique<Process>(orvaneCommand());
    ASSERT_TRUE(waitForEnvironment());
    IntentRoundTrips trips;
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(waitUntil([&] { return lanternCount(w) == hung + more.size(); }, 60s)) << lanternCount(w);
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    trips.stop();
    std::printf("after the kill, the rest hung %lld ms after the start answered; main thread held %lld ms at most\n",
                static_cast<long long>(took.count()), static_cast<long long>(trips.longest().count()));
    EXPECT_LT(took, 20s) << "caught up at once, not after a walk of every lantern for every file";
    EXPECT_EQ(rows(w.database(), "SELECT count(DISTINCT file_path) FROM lantern"),
              std::vector<std::string>{std::to_string(hung + more.size())});
}

TEST(Burst, TenThousandFilesDroppedOnTheStripHangInBatchesAndTellOnceWhatWasNotPinned) {
    HubWorld w;
    auto app = w.start();
    ASSERT_TRUE(app);
    const auto files = copiesOfAManualPage(w.home() / "Dropped", "Page", burst);
    const std::size_t before = lanternCount(w);
    IntentRoundTrips trips;
    ASSERT_TRUE(trips.settle());
    const auto dropped = std::chrono::steady_clock::now();
    ASSERT_TRUE(dropOnStrip(w.home(), files));
    // The strip shows the drop as it hangs, not once all of it is in.
    ASSERT_TRUE(waitUntil([&] { return lanternCount(w) > before; }, 10s));
    ASSERT_TRUE(waitUntil([&] { return lanternCount(w) == before + burst; }, 120s)) << lanternCount(w);
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - dropped);
    std::this_thread::sleep_for(1s);
    trips.stop();
    std::printf("%d dropped files hung in %lld ms; main thread held %lld ms at most\n", burst,
                static_cast<long long>(took.count()), static_cast<long long>(trips.longest().count()));
    EXPECT_LT(trips.longest(), mainThreadLimit) << trips.slowTrips();
    EXPECT_EQ(rows(w.database(), "SELECT count(*) FROM lantern WHERE pinned_at IS NOT NULL"), std::vector<std::string>{"20"});
    const auto log = w.world.log();
    const auto saying = [&](const std::string& text) {
        return std::count_if(log.begin(), log.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
    };
    EXPECT_EQ(saying("dropped files were not pinned"), 1);
    EXPECT_EQ(saying("A dropped file was not pinned"), 0);
    EXPECT_TRUE(w.logHas("9980 dropped files were not pinned: no more than 20 lanterns are pinned at once"));
}
