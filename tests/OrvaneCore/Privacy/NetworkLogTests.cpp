/*
 * Checks a log of network contacts that merges repeats, forgets old entries and saves itself as
 * JSON. record() prunes first, then adds an entry unless the same purpose and host were logged
 * within the hour; recent() gives the sorted view for a report. Times are offsets from a fixed
 * start, so each limit can be tested exactly. encode() and decode() must agree on the file form,
 * and decode() refuses a damaged log as a whole.
 */
#include "OrvaneCore/Privacy/NetworkLog.h"

#include <gtest/gtest.h>

using namespace orvane;
using Purpose = NetworkLog::Purpose;

namespace {

const Date start{1'700'000'000};
constexpr double minute = 60, oneDay = 86'400;

// Reduces entries to their hosts, so one comparison covers both which entries remain and their
// order.
std::vector<std::string> hosts(const std::vector<NetworkLog::Entry>& entries) {
    std::vector<std::string> out;
    for (const auto& entry : entries) out.push_back(entry.host);
    return out;
}

} // namespace

TEST(NetworkLog, OneEntryPerPurposeAndHostAnHour) {
    NetworkLog log;
    log.record(Purpose::roadmap, "roadmap.example.com", start);
    // This repeat is dropped and does not renew the hour. The next call, 60 minutes after the
    // first entry, is therefore logged.
    log.record(Purpose::roadmap, "roadmap.example.com", start.adding(59 * minute));
    EXPECT_EQ(log.entries.size(), 1u) << "59 minutes later is a repeat";
    log.record(Purpose::roadmap, "roadmap.example.com", start.adding(60 * minute));
    EXPECT_EQ(log.entries.size(), 2u) << "60 minutes later is not";
    // Another purpose, or a host that differs in case, is another contact.
    log.record(Purpose::updates, "roadmap.example.com", start.adding(61 * minute));
    log.record(Purpose::roadmap, "Roadmap.example.com", start.adding(61 * minute));
    EXPECT_EQ(log.entries.size(), 4u);
    // Only the newest entry of the purpose and host counts: the one at 60 minutes.
    log.record(Purpose::roadmap, "roadmap.example.com", start.adding(119 * minute));
    // 119 - 60 = 59 minutes, still a repeat, although the first entry is 119 minutes old.
    EXPECT_EQ(log.entries.size(), 4u);
}

TEST(NetworkLog, AnEntryFromTheFutureNeitherBlocksTheLogNorLeavesTheReport) {
    NetworkLog log;
    // Recorded before the clock was set back by a day.
    log.record(Purpose::iCloud, "icloud.example.com", start.adding(oneDay));
    // The existing entry lies a day ahead, which must not pass for a contact within the last hour,
    // or logging would stop until the clock caught up.
    log.record(Purpose::iCloud, "icloud.example.com", start);
    ASSERT_EQ(log.entries.size(), 2u);
    EXPECT_EQ(log.recent(start).front().date, start.adding(oneDay));
    // The entry from 30 minutes ago makes this a repeat. Comparing only with the latest date would
    // find the one from the future and log again.
    log.record(Purpose::iCloud, "icloud.example.com", start.adding(30 * minute));
    EXPECT_EQ(log.entries.size(), 2u) << "the entry just recorded still counts";
}

TEST(NetworkLog, EntriesOlderThanThirtyDaysGoBeforeTheRepeatRuleIsAsked) {
    NetworkLog log{{{start, Purpose::updates, "old"}, {start.adding(1), Purpose::updates, "kept"}}};
    log.prune(start.adding(30 * oneDay));
    EXPECT_EQ(hosts(log.entries), (std::vector<std::string>{"old", "kept"})) << "exactly 30 days old stays";
    // Half a second past the limit drops old. The other entry is one second younger and stays.
    log.prune(start.adding(30 * oneDay + 0.5));
    EXPECT_EQ(hosts(log.entries), std::vector<std::string>{"kept"});

    // A repeat of a pruned entry is a new contact (the window is moot here, the order is not).
    NetworkLog again{{{start, Purpose::roadmap, "a"}}};
    // record() prunes by itself: the entry for a is 31 days old and goes, even though the new
    // contact has another purpose and host.
    again.record(Purpose::updates, "b", start.adding(31 * oneDay));
    EXPECT_EQ(hosts(again.entries), std::vector<std::string>{"b"});
}

TEST(NetworkLog, RecentIsTheLastThirtyDaysNewestFirstWithTiesInLogOrder) {
    EXPECT_TRUE(NetworkLog{}.recent(start).empty());
    // The entries are deliberately out of date order, so recent() has to sort them. Exactly 30
    // days is still included, 31 is not, and the two with equal dates keep their places relative
    // to each other.
    NetworkLog log{{{start.adding(-31 * oneDay), Purpose::updates, "gone"},
                    {start.adding(-30 * oneDay), Purpose::updates, "oldest"},
                    {start.adding(-oneDay), Purpose::updates, "first of two"},
                    {start.adding(-oneDay), Purpose::roadmap, "second of two"},
                    {start.adding(-2 * oneDay), Purpose::iCloud, "older"}}};
    EXPECT_EQ(hosts(log.recent(start)), (std::vector<std::string>{"first of two", "second of two", "older", "oldest"}));
}

TEST(NetworkLog, TheFileFormIsCompactJSONCountingFrom2001) {
    // Dates are stored as seconds since the start of 2001, which is 978307200 in Unix time:
    // 1700000000.5 - 978307200 = 721692800.5. The second entry falls on that moment and is written
    // as 0.0.
    NetworkLog log{{{Date{1'700'000'000.5}, Purpose::sharedStrips, "icloud.example.com"},
                    {Date{978'307'200}, Purpose::updates, "updates.example.org"}}};
    const std::string text = log.encode();
    // The exact text is compared, so key order, spacing and number format are all part of the file
    // form.
    EXPECT_EQ(text, R"({"entries":[{"date":721692800.5,"host":"icloud.example.com","purpose":"sharedStrips"},)"
                    R"({"date":0.0,"host":"updates.example.org","purpose":"updates"}]})");
    EXPECT_EQ(NetworkLog::decode(text), log);
    EXPECT_EQ(NetworkLog{}.encode(), R"({"entries":[]})");
    // Key order carries no meaning, and whole dates may be written as integers.
    EXPECT_EQ(NetworkLog::decode(R"({"entries":[{"purpose":"iCloud","host":"h","date":10}]})"),
              (NetworkLog{{{Date{978'307'210}, Purpose::iCloud, "h"}}}));
    EXPECT_EQ(NetworkLog::decode(R"({"entries":[{"purpose":"languageModel","host":"models.example.net","date":10}]})"),
              (NetworkLog{{{Date{978'307'210}, Purpose::languageModel, "models.example.net"}}}));
}

TEST(NetworkLog, AnythingButAWholeLogReadsAsNothing) {
    // The failures range from the wrong outer shape to a missing host, a date given as a string
    // and a purpose in the wrong case. One bad entry makes the whole text read as nothing, not as
    // a log without that entry.
    for (const char* text : {"", "[]", R"({"entries":{}})", R"({"entries":[{"date":1,"purpose":"updates"}]})",
                             R"({"entries":[{"date":"1","purpose":"updates","host":"h"}]})",
                             R"({"entries":[{"date":1,"purpose":"Updates","host":"h"}]})", R"({})"})
        EXPECT_FALSE(NetworkLog::decode(text)) << text;
}
