#include "OrvaneCore/Analysis/QueryParser.h"

#include <chrono>
#include <gtest/gtest.h>

using namespace orvane;

namespace {

// A wall time at a fixed UTC offset (hours), as an instant.
Date at(int y, unsigned m, unsigned d, int h = 0, int offset = 0) {
    using namespace std::chrono;
    const sys_days date{year{y} / month{m} / std::chrono::day{d}};
    return Date{double(date.time_since_epoch() / seconds(1)) + (h - offset) * 3600.0};
}

Calendar zone(const char* id, int firstWeekday = 2) { return Calendar{id, "en_US_POSIX", firstWeekday}; }

// Wednesday 2025-03-12, 15:00 in Berlin (UTC+1).
const Date wednesday = at(2025, 3, 12, 15, 1);
const Calendar berlinCalendar = zone("Europe/Berlin");

DateInterval berlinDays(unsigned m1, unsigned d1, unsigned m2, unsigned d2) {
    return DateInterval{at(2025, m1, d1, 0, 1), at(2025, m2, d2, 0, 1)};
}

} // namespace

TEST(QueryParser, TakesOutOnePhraseAndKeepsTheOtherWordsAsTyped) {
    struct Case { const char* text; const char* rest; std::optional<DateInterval> range; };
    const Case cases[] = {
        {"", "", std::nullopt},
        {"today", "", berlinDays(3, 12, 3, 13)},
        {"Invoice yesterday", "Invoice", berlinDays(3, 11, 3, 12)},
        {"Hôm qua", "", berlinDays(3, 11, 3, 12)},
        {"HOM QUA", "", berlinDays(3, 11, 3, 12)},
        {"hôm qua,", "", berlinDays(3, 11, 3, 12)},
        {"hóa đơn Tuần trước.", "hóa đơn", berlinDays(3, 3, 3, 10)},
        {"Chủ nhật", "", berlinDays(3, 9, 3, 10)},
        {"ảnh hôm kia", "ảnh", berlinDays(3, 10, 3, 11)},
        {"yesterday this morning", "yesterday", DateInterval{at(2025, 3, 12, 0, 1), at(2025, 3, 12, 12, 1)}},
        {"yesterday this week", "this week", berlinDays(3, 11, 3, 12)},
        {"last   week report", "report", berlinDays(3, 3, 3, 10)},
        {"a  b today", "a b", berlinDays(3, 12, 3, 13)},
        {" \ta  b\t ", "a  b", std::nullopt},
        {"todays", "todays", std::nullopt},
        {"today's", "today's", std::nullopt},
        {"yesterday-ish", "yesterday-ish", std::nullopt},
        {"invoice last month", "invoice", berlinDays(2, 1, 3, 1)},
        {"tháng này", "", DateInterval{at(2025, 3, 1, 0, 1), at(2025, 4, 1, 0, 2)}},
        {"monday", "", berlinDays(3, 10, 3, 11)},
        {"wednesday", "", berlinDays(3, 12, 3, 13)},
        {"friday", "", berlinDays(3, 7, 3, 8)},
        {"thứ sáu", "", berlinDays(3, 7, 3, 8)},
    };
    for (const auto& c : cases) {
        ParsedQuery q = QueryParser::parse(c.text, wednesday, berlinCalendar);
        EXPECT_EQ(q.text, c.rest) << c.text;
        EXPECT_EQ(q.range, c.range) << c.text;
    }
}

TEST(QueryParser, AZoneNobodyKnowsNamesNoTime) {
    // ICU alone would reckon its days in GMT; the words then stay words.
    for (const char* text : {"invoice yesterday", "hôm nay", "last week"}) {
        const ParsedQuery q = QueryParser::parse(text, wednesday, zone("Mars/Olympus_Mons"));
        EXPECT_EQ(q.text, text);
        EXPECT_EQ(q.range, std::nullopt) << text;
    }
}

TEST(QueryParser, MonthsClampAndWeeksFollowTheFirstWeekday) {
    auto q = QueryParser::parse("last month", at(2025, 3, 31, 20, 2), berlinCalendar);
    EXPECT_EQ(q.range, (DateInterval{at(2025, 2, 1, 0, 1), at(2025, 3, 1, 0, 1)}));

    EXPECT_EQ(QueryParser::parse("this week", wednesday, zone("Europe/Berlin", 1)).range, berlinDays(3, 9, 3, 16));
    EXPECT_EQ(QueryParser::parse("this week", wednesday, zone("Europe/Berlin", 2)).range, berlinDays(3, 10, 3, 17));
    EXPECT_EQ(QueryParser::parse("this morning", at(2025, 3, 12, 23, 1), berlinCalendar).range,
              (DateInterval{at(2025, 3, 12, 0, 1), at(2025, 3, 12, 12, 1)}));
}

TEST(QueryParser, DaysWhenClocksChange) {
    // Berlin springs forward on 2025-03-30 (23 hours) and falls back on 2025-10-26 (25 hours).
    const Date spring = at(2025, 3, 30, 18, 2);
    EXPECT_EQ(QueryParser::parse("today", spring, berlinCalendar).range,
              (DateInterval{at(2025, 3, 30, 0, 1), at(2025, 3, 31, 0, 2)}));
    EXPECT_EQ(QueryParser::parse("today", spring, berlinCalendar).range->duration(), 23 * 3600);
    EXPECT_EQ(QueryParser::parse("this morning", spring, berlinCalendar).range,
              (DateInterval{at(2025, 3, 30, 0, 1), at(2025, 3, 30, 12, 2)}));
    EXPECT_EQ(QueryParser::parse("yesterday", at(2025, 3, 31, 9, 2), berlinCalendar).range->duration(), 23 * 3600);

    const Date autumn = at(2025, 10, 26, 18, 1);
    EXPECT_EQ(QueryParser::parse("hôm nay", autumn, berlinCalendar).range,
              (DateInterval{at(2025, 10, 26, 0, 2), at(2025, 10, 27, 0, 1)}));
    EXPECT_EQ(QueryParser::parse("sáng nay", autumn, berlinCalendar).range,
              (DateInterval{at(2025, 10, 26, 0, 2), at(2025, 10, 26, 12, 1)}));

    // In São Paulo 2018-11-04 began at 01:00: midnight did not exist that day.
    const Calendar saoPaulo = zone("America/Sao_Paulo", 1);
    const Date sunday = at(2018, 11, 4, 15, -2);
    EXPECT_EQ(QueryParser::parse("today", sunday, saoPaulo).range,
              (DateInterval{at(2018, 11, 4, 1, -2), at(2018, 11, 5, 0, -2)}));
    EXPECT_EQ(QueryParser::parse("hom qua", sunday, saoPaulo).range,
              (DateInterval{at(2018, 11, 3, 0, -3), at(2018, 11, 4, 1, -2)}));
    EXPECT_EQ(QueryParser::parse("this morning", sunday, saoPaulo).range,
              (DateInterval{at(2018, 11, 4, 1, -2), at(2018, 11, 4, 12, -2)}));
    EXPECT_EQ(QueryParser::parse("this week", at(2018, 11, 7, 12, -2), saoPaulo).range,
              (DateInterval{at(2018, 11, 4, 1, -2), at(2018, 11, 11, 0, -2)}));
    EXPECT_EQ(QueryParser::parse("yesterday", at(2018, 11, 5, 10, -2), saoPaulo).range,
              (DateInterval{at(2018, 11, 4, 1, -2), at(2018, 11, 5, 0, -2)}));
}
