/*
 * Checks the record of network contacts in memory and in its file: which host is kept for a URL,
 * when the file is written, and what happens when it cannot be read or saved. Each test builds an
 * Activity, which puts the file in a scratch folder, runs on a manual clock and collects the error
 * lines, then records contacts and compares the log with the file.
 */
#include "Orvane/Privacy/NetworkActivity.h"

#include "OrvaneCore/Store/StoreFixture.h"
#include "Support/ScratchFolder.h"

#include <QUrl>

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using namespace orvane;
using orvane::testing::ManualClock;
using orvane::testing::ScratchFolder;
using Purpose = NetworkLog::Purpose;

namespace {

// Reads to the end of the file; one that cannot be opened gives an empty string.
std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Members are built in this order, and the later ones use the earlier: the file path needs the
// folder, and the activity needs the file, the clock and the error list.
struct Activity {
    ScratchFolder folder;
    std::filesystem::path file = NetworkActivity::fileIn(folder.path());
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::vector<std::string> errors;
    NetworkActivity activity{file, clock, [this](const std::string& line) { errors.push_back(line); }};
};

} // namespace

TEST(NetworkActivity, AContactIsWrittenWithTheHostAsTheURLHoldsIt) {
    Activity a;
    // The host is kept in its ASCII form, with port, path and query dropped. The second address
    // below spells the same host in that form, so it counts as a repeat.
    a.activity.record(Purpose::roadmap, QUrl("https://r%C3%B6admap.example.com:8443/vote?id=1"));
    ASSERT_EQ(a.activity.log().entries.size(), 1u);
    EXPECT_EQ(a.activity.log().entries.front().host, "xn--radmap-wxa.example.com");
    EXPECT_EQ(NetworkLog::decode(contents(a.file)), a.activity.log());
    // A repeat adds nothing but still writes the (pruned) log.
    std::filesystem::remove(a.file);
    // The file was removed, so finding it again proves that the repeat wrote it.
    a.clock->advance(60);
    a.activity.record(Purpose::roadmap, QUrl("https://xn--radmap-wxa.example.com/load"));
    EXPECT_EQ(a.activity.log().entries.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(a.file));
    EXPECT_TRUE(a.errors.empty());
}

TEST(NetworkActivity, AURLWithoutAHostRecordsNothingAndLeavesTheFileAlone) {
    Activity a;
    a.activity.record(Purpose::updates, QUrl::fromLocalFile("/tmp/feed.xml"));
    // A missing URL is treated like one with an empty host, such as the local file above.
    a.activity.record(Purpose::updates, std::optional<QUrl>());
    EXPECT_TRUE(a.activity.log().entries.empty());
    EXPECT_FALSE(std::filesystem::exists(a.file));
}

TEST(NetworkActivity, AFileThatCannotBeReadIsAnEmptyLogThatTheNextContactReplaces) {
    for (const char* text : {"", "[]", R"({"entries":[{"date":1,"purpose":"telemetry","host":"h"}]})"}) {
        Activity a;
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the log is asked for.
        std::ofstream(a.file) << text;
        EXPECT_TRUE(a.activity.log().entries.empty()) << text;
        a.activity.record(Purpose::iCloud, std::string("sync.example.net"));
        EXPECT_EQ(NetworkLog::decode(contents(a.file))->entries.size(), 1u) << text;
    }
}

TEST(NetworkActivity, AFailedWriteIsLoggedAndTheLogInMemoryStays) {
    Activity a;
    std::filesystem::create_directories(a.file); // a folder where the file should be
    a.activity.record(Purpose::sharedStrips, std::string("sync.example.net"));
    EXPECT_EQ(a.activity.log().entries.size(), 1u);
    ASSERT_EQ(a.errors.size(), 1u);
    // rfind from position 0 matches at the start or not at all, so this checks the prefix and
    // leaves the reason after it open.
    EXPECT_EQ(a.errors.front().rfind("Network log not saved: ", 0), 0u) << a.errors.front();
}
