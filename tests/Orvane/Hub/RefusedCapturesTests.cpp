/*
 * Exercises a list of captures waiting to be hung, which holds one entry per file and mirrors
 * itself to a JSON file. A second list built on the same path and filled by load() plays the next
 * start. Without a writer callback the file is already there after add() returns; with one, the
 * write is handed over as a job, and the test decides when it runs.
 */
#include "Orvane/Hub/RefusedCaptures.h"

#include "Support/ScratchFolder.h"

#include <gtest/gtest.h>

using namespace orvane;
namespace fs = std::filesystem;

namespace {

RefusedCaptures::Entry entry(const fs::path& file, LanternSource source = LanternSource::screenshotFolder) {
    return {{file, source, CaptureOrigin::unknown(), std::nullopt, std::nullopt}, std::nullopt};
}

} // namespace

TEST(RefusedCaptures, KeepsEachFileOnceInOrderAndInAFileForTheNextStart) {
    orvane::testing::ScratchFolder folder;
    const auto list = folder / "refused-captures.json";
    RefusedCaptures refused(list, {});
    auto copied = entry(folder / "Clipboard" / "copied.png", LanternSource::clipboard);
    copied.event.kind = LanternKind::image;
    copied.event.sourceApp = "org.gimp.GIMP";
    copied.strip = StripID("design");
    EXPECT_TRUE(refused.add(entry(folder / "a.png")));
    EXPECT_TRUE(refused.add(copied));
    // The path alone decides what is a duplicate: another source does not make a new entry, and
    // the first one stays as it was.
    EXPECT_FALSE(refused.add(entry(folder / "a.png", LanternSource::shelf)));
    ASSERT_TRUE(fs::exists(list));

    RefusedCaptures next(list, {});
    next.load();
    ASSERT_EQ(next.entries().size(), 2u);
    EXPECT_EQ(next.entries()[0], entry(folder / "a.png"));
    EXPECT_EQ(next.entries()[1], copied);

    next.remove(folder / "a.png");
    next.remove(folder / "Clipboard" / "copied.png");
    EXPECT_TRUE(next.empty());
    // Removing the last entry deletes the file instead of leaving an empty list behind.
    EXPECT_FALSE(fs::exists(list));
}

TEST(RefusedCaptures, WaitsTwiceAsLongAfterEachFailedTryUpToAMinute) {
    RefusedCaptures refused({}, {});
    std::vector<int> delays;
    for (int i = 0; i < 8; ++i) delays.push_back(refused.nextDelayMilliseconds());
    // The seventh wait would be 64000 by doubling, so it is cut to 60000 and stays there.
    EXPECT_EQ(delays, (std::vector<int>{1000, 2000, 4000, 8000, 16000, 32000, 60000, 60000}));
    refused.resetDelay();
    EXPECT_EQ(refused.nextDelayMilliseconds(), 1000);
    // An emptied list starts short again.
    refused.add(entry("/tmp/x.png"));
    // Uses up the 1000 step; unless remove() resets the delay, the next answer would be 2000.
    refused.nextDelayMilliseconds();
    refused.remove("/tmp/x.png");
    EXPECT_EQ(refused.nextDelayMilliseconds(), 1000);
}

TEST(RefusedCaptures, AListThatCannotBeWrittenIsToldOnceAndStillServesTheRun) {
    orvane::testing::ScratchFolder folder;
    std::vector<std::string> notices;
    // The parent folder is never created, so the writes fail while the entries stay in memory.
    RefusedCaptures refused(folder / "missing folder" / "refused-captures.json",
                            [&](const std::string& line) { notices.push_back(line); });
    refused.add(entry(folder / "a.png"));
    refused.add(entry(folder / "b.png"));
    EXPECT_EQ(refused.entries().size(), 2u);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].rfind("The captures still to hang cannot be kept for the next start: ", 0), 0u) << notices[0];
}

// A batch's changes are written once, where the writer runs them, and the list counts as kept only
// once the write is done: a quit meanwhile leaves the next start to look for the captures itself.
TEST(RefusedCaptures, ABatchIsWrittenOnceAsideAndIsKeptOnlyOnceWritten) {
    orvane::testing::ScratchFolder folder;
    const auto list = folder / "refused-captures.json";
    // Each pair holds the write and the completion that takes the string it returns.
    std::vector<std::pair<std::function<std::string()>, std::function<void(const std::string&)>>> asked;
    RefusedCaptures refused(list, {}, [&](std::function<std::string()> write, std::function<void(const std::string&)> written) {
        asked.emplace_back(std::move(write), std::move(written));
    });
    {
        // The end of this scope hands over the single write.
        const RefusedCaptures::Deferred once(refused);
        for (int i = 0; i < 50; ++i) refused.add(entry(folder / ("shot " + std::to_string(i) + ".png")));
        refused.remove(folder / "shot 7.png");
        EXPECT_TRUE(asked.empty());
    }
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_FALSE(refused.isKept());
    EXPECT_FALSE(fs::exists(list));
    asked[0].second(asked[0].first());
    EXPECT_TRUE(refused.isKept());
    RefusedCaptures next(list, {});
    next.load();
    // 50 added less "shot 7.png" leaves 49, so the one write carries the removal too.
    EXPECT_EQ(next.entries().size(), 49u);
}
