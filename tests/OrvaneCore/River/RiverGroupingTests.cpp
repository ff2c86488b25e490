#include "OrvaneCore/River/RiverGrouping.h"
#include "OrvaneCore/Support/CalendarMath.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>

using namespace orvane;

namespace {

using Period = RiverGroup::Period;

Calendar zoned(const std::string& zone) {
    Calendar calendar;
    calendar.timeZoneID = zone;
    calendar.localeID = "en_US";
    return calendar;
}

Date wallTime(const Calendar& calendar, int year, int month, int day, int hour = 12, int minute = 0, int second = 0) {
    return *CalendarMath::date({year, month, day, hour, minute, second}, calendar);
}

Lantern riverLantern(const std::string& name, Date createdAt) {
    Lantern lantern;
    lantern.id = LanternID::make();
    lantern.fileURL = "/captures/" + name + ".png";
    lantern.createdAt = createdAt;
    lantern.state = LanternState::archived;
    return lantern;
}

// Each group as its period and the names of its lanterns, in order.
std::vector<std::pair<Period, std::vector<std::string>>> periodsAndNames(const std::vector<RiverGroup>& groups) {
    std::vector<std::pair<Period, std::vector<std::string>>> out;
    for (const auto& group : groups) {
        std::vector<std::string> names;
        for (const auto& lantern : group.lanterns) names.push_back(lantern.fileURL.stem().string());
        out.emplace_back(group.period, names);
    }
    return out;
}

} // namespace

TEST(RiverGrouping, TheRecentMonthGoesByDayAndOlderCapturesByCalendarMonth) {
    const Calendar berlin = zoned("Europe/Berlin");
    const Date now = wallTime(berlin, 2023, 3, 15, 10);
    // Given oldest first: the grouping sorts them itself.
    const std::vector<Lantern> lanterns{
        riverLantern("january", wallTime(berlin, 2023, 1, 20)),     riverLantern("first of february", wallTime(berlin, 2023, 2, 1, 0)),
        riverLantern("twelfth", wallTime(berlin, 2023, 2, 12, 23, 59, 59)), riverLantern("window start", wallTime(berlin, 2023, 2, 13, 0)),
        riverLantern("fourteenth", wallTime(berlin, 2023, 2, 14)),  riverLantern("last night", wallTime(berlin, 2023, 3, 14, 23, 59, 59)),
        riverLantern("midnight", wallTime(berlin, 2023, 3, 15, 0)), riverLantern("tomorrow", wallTime(berlin, 2023, 3, 16, 9)),
    };
    const auto groups = RiverGrouping::group(lanterns, now, berlin);
    using Shape = std::vector<std::pair<Period, std::vector<std::string>>>;
    EXPECT_EQ(periodsAndNames(groups), (Shape{
                                 {Period::today(), {"tomorrow", "midnight"}},
                                 {Period::yesterday(), {"last night"}},
                                 {Period::day(wallTime(berlin, 2023, 2, 14, 0)), {"fourteenth"}},
                                 {Period::day(wallTime(berlin, 2023, 2, 13, 0)), {"window start"}},
                                 {Period::month(wallTime(berlin, 2023, 2, 1, 0)), {"twelfth", "first of february"}},
                                 {Period::month(wallTime(berlin, 2023, 1, 1, 0)), {"january"}},
                             }));
    EXPECT_TRUE(RiverGrouping::group({}, now, berlin).empty());
}

TEST(RiverGrouping, CapturesOfTheSameMomentKeepTheOrderTheyCameIn) {
    const Calendar utc = zoned("UTC");
    const Date moment = wallTime(utc, 2024, 6, 1, 8);
    const std::vector<Lantern> lanterns{riverLantern("a", moment), riverLantern("older", moment.adding(-60)), riverLantern("b", moment),
                                        riverLantern("c", moment)};
    const auto namesSorted = [](std::vector<Lantern> list) {
        RiverGrouping::sortNewestFirst(list);
        std::vector<std::string> names;
        for (const auto& lantern : list) names.push_back(lantern.fileURL.stem().string());
        return names;
    };
    EXPECT_EQ(namesSorted(lanterns), (std::vector<std::string>{"a", "b", "c", "older"}));
    EXPECT_EQ(namesSorted({riverLantern("ten", moment.adding(2 * 3600)), riverLantern("noon", moment.adding(4 * 3600)),
                           riverLantern("eleven", moment.adding(3 * 3600))}),
              (std::vector<std::string>{"noon", "eleven", "ten"}));
    EXPECT_TRUE(namesSorted({}).empty());
    EXPECT_EQ(namesSorted({riverLantern("only", moment)}), (std::vector<std::string>{"only"}));
    std::vector<Lantern> sorted = lanterns;
    RiverGrouping::sortNewestFirst(sorted);
    const auto groups = RiverGrouping::group(lanterns, moment, utc);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups.front().lanterns, sorted);
}

TEST(RiverGrouping, DaysAreTheCalendarsDaysInItsTimeZone) {
    // São Paulo moved its clocks from 00:00 to 01:00 on 4 November 2018: that day began at 01:00.
    const Calendar saoPaulo = zoned("America/Sao_Paulo");
    const Date dayBegan = wallTime(saoPaulo, 2018, 11, 4, 1);
    EXPECT_EQ(dayBegan.secondsSince1970, 1541300400) << "01:00 at UTC-2";
    const auto weekLater = RiverGrouping::group({riverLantern("noon", wallTime(saoPaulo, 2018, 11, 4, 12))}, wallTime(saoPaulo, 2018, 11, 10), saoPaulo);
    ASSERT_EQ(weekLater.size(), 1u);
    EXPECT_EQ(weekLater.front().period, Period::day(dayBegan));

    // On that day, the second before 01:00 was still the day before, and it is yesterday, though
    // one calendar day back from 01:00 is 01:00 of a day that began at 00:00.
    const auto sameDay = RiverGrouping::group({riverLantern("first", dayBegan), riverLantern("before", dayBegan.adding(-1))},
                                              wallTime(saoPaulo, 2018, 11, 4, 10), saoPaulo);
    using Shape = std::vector<std::pair<Period, std::vector<std::string>>>;
    EXPECT_EQ(periodsAndNames(sameDay), (Shape{{Period::today(), {"first"}}, {Period::yesterday(), {"before"}}}));

    const auto nextDay = RiverGrouping::group({riverLantern("noon", wallTime(saoPaulo, 2018, 11, 4, 12))}, wallTime(saoPaulo, 2018, 11, 5, 10), saoPaulo);
    EXPECT_EQ(nextDay.front().period, Period::yesterday());

    // The same instant is today in Tokyo and yesterday in Los Angeles.
    const Date instant = Date{1700000000}; // 2023-11-14 22:13 UTC
    const Lantern lantern = riverLantern("instant", instant);
    EXPECT_EQ(RiverGrouping::group({lantern}, instant.adding(10 * 3600), zoned("Asia/Tokyo")).front().period, Period::today());
    EXPECT_EQ(RiverGrouping::group({lantern}, instant.adding(10 * 3600), zoned("America/Los_Angeles")).front().period,
              Period::yesterday());
}

TEST(RiverGrouping, PeriodsAreEqualByCaseAndDateAndHashAlike) {
    const Date d{1e9}, e{2e9};
    EXPECT_EQ(Period::day(d), Period::day(d));
    EXPECT_NE(Period::day(d), Period::day(e));
    EXPECT_NE(Period::day(d), Period::month(d));
    EXPECT_NE(Period::today(), Period::yesterday());
    std::unordered_set<Period> periods{Period::today(), Period::today(), Period::day(d), Period::month(d), Period::day(d)};
    EXPECT_EQ(periods.size(), 3u);
    Lantern a = riverLantern("a", d);
    EXPECT_EQ((RiverGroup{Period::day(d), {a}}), (RiverGroup{Period::day(d), {a}}));
    EXPECT_NE((RiverGroup{Period::day(d), {a}}), (RiverGroup{Period::day(d), {a, a}}));
    EXPECT_EQ(std::hash<RiverGroup>{}(RiverGroup{Period::month(d), {a}}), std::hash<RiverGroup>{}(RiverGroup{Period::month(d), {a}}));
}
