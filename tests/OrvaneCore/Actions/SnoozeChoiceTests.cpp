/*
 * Checks the moment each SnoozeChoice wakes, above all at the edges of hours, days and clock
 * changes. at() turns local date parts into a Date, wakeDate computes from it, and wake() turns
 * the result back into parts, so most expectations read as wall-clock times. Where elapsed time
 * matters, the tests compare seconds between two Dates instead, since equal clock readings can
 * hide a skipped or repeated hour.
 */
#include "OrvaneCore/Actions/SnoozeChoice.h"

#include "OrvaneCore/Support/CalendarMath.h"

#include <gtest/gtest.h>

using namespace orvane;
using Parts = CalendarMath::DateParts;

namespace {

Calendar in(const char* zone) {
    Calendar calendar;
    calendar.timeZoneID = zone;
    return calendar;
}

const Calendar berlin = in("Europe/Berlin");

// The parts and the zone must give a date, as the result is dereferenced unchecked. The test with
// an unknown zone therefore builds its Date from seconds.
Date at(const Parts& parts, const Calendar& calendar = berlin) { return *CalendarMath::date(parts, calendar); }

// Stays empty when the choice has no wake, so a case can expect nullopt.
std::optional<Parts> wake(SnoozeChoice choice, const Parts& now, const Calendar& calendar = berlin) {
    const auto date = wakeDate(choice, at(now, calendar), calendar);
    return date ? CalendarMath::parts(*date, calendar) : std::nullopt;
}

} // namespace

TEST(SnoozeChoice, ThisEveningIsFiveWhileAheadThenEightThenNothing) {
    // 13 March 2024 is a Wednesday.
    const std::vector<std::tuple<Parts, std::optional<Parts>, bool>> cases{
        {{2024, 3, 13, 9, 0, 0}, Parts{2024, 3, 13, 17, 0, 0}, false},
        {{2024, 3, 13, 16, 59, 59}, Parts{2024, 3, 13, 17, 0, 0}, false},
        {{2024, 3, 13, 17, 0, 0}, Parts{2024, 3, 13, 20, 0, 0}, true},
        {{2024, 3, 13, 19, 59, 59}, Parts{2024, 3, 13, 20, 0, 0}, true},
        {{2024, 3, 13, 20, 0, 0}, std::nullopt, true},
        {{2024, 3, 13, 23, 59, 59}, std::nullopt, true},
    };
    for (const auto& [now, expected, pastAfternoon] : cases) {
        EXPECT_EQ(wake(SnoozeChoice::thisEvening, now), expected) << now.hour << ":" << now.minute << ":" << now.second;
        EXPECT_EQ(isPastAfternoon(at(now), berlin), pastAfternoon) << now.hour << ":" << now.minute;
    }
}

TEST(SnoozeChoice, TomorrowMorningIsAlwaysTheNextCalendarDay) {
    const Parts justAfterMidnight{2024, 3, 13, 0, 30, 0};
    EXPECT_EQ(wake(SnoozeChoice::tomorrowMorning, justAfterMidnight), (Parts{2024, 3, 14, 9, 0, 0}));
    // 23.5 hours to midnight and nine more: the morning of the same day, only 8.5 hours off, is
    // not taken.
    EXPECT_EQ(wakeDate(SnoozeChoice::tomorrowMorning, at(justAfterMidnight), berlin)->secondsSince(at(justAfterMidnight)),
              32.5 * 3600);
    EXPECT_EQ(wake(SnoozeChoice::tomorrowMorning, {2024, 12, 31, 23, 0, 0}), (Parts{2025, 1, 1, 9, 0, 0}));
    // Across the spring-forward night the morning is still 09:00, 22 hours after 10:00.
    const Parts saturday{2024, 3, 30, 10, 0, 0};
    // The clock readings lie 23 hours apart, and the night of 31 March skips one of them. Adding a
    // fixed 24 hours per day would miss nine o'clock.
    EXPECT_EQ(wakeDate(SnoozeChoice::tomorrowMorning, at(saturday), berlin)->secondsSince(at(saturday)), 22 * 3600);
}

TEST(SnoozeChoice, NextWeekIsTheFirstMondayAfterToday) {
    // 11 March 2024 is a Monday.
    const std::vector<std::pair<Parts, Parts>> cases{
        {{2024, 3, 11, 8, 0, 0}, {2024, 3, 18, 9, 0, 0}},  // never today, even before nine
        {{2024, 3, 11, 10, 0, 0}, {2024, 3, 18, 9, 0, 0}},
        {{2024, 3, 13, 12, 0, 0}, {2024, 3, 18, 9, 0, 0}},
        {{2024, 3, 16, 23, 0, 0}, {2024, 3, 18, 9, 0, 0}}, // Saturday: two days on
        {{2024, 3, 17, 0, 0, 0}, {2024, 3, 18, 9, 0, 0}},  // Sunday at any hour: the next day
        {{2024, 3, 17, 23, 59, 59}, {2024, 3, 18, 9, 0, 0}},
        {{2024, 3, 31, 12, 0, 0}, {2024, 4, 1, 9, 0, 0}},  // a Sunday of 23 hours
        {{2024, 10, 27, 12, 0, 0}, {2024, 10, 28, 9, 0, 0}}, // a Sunday of 25 hours
    };
    for (const auto& [now, expected] : cases) EXPECT_EQ(wake(SnoozeChoice::nextWeek, now), expected) << now.day << " " << now.hour;
    const Date monday = at({2024, 3, 11, 8, 0, 0});
    // Seven full days plus the hour from eight to nine; no clock change falls in this week.
    EXPECT_EQ(wakeDate(SnoozeChoice::nextWeek, monday, berlin)->secondsSince(monday), 7 * 86400 + 3600);
}

TEST(SnoozeChoice, InAnHourIsAbsoluteTimeAcrossTheSpringForwardNight) {
    const Date beforeTheChange = at({2024, 3, 31, 1, 30, 0});
    const auto woken = wakeDate(SnoozeChoice::inAnHour, beforeTheChange, berlin);
    ASSERT_TRUE(woken);
    // Counted in seconds, not by raising the hour field, which would give 02:30, a time this night
    // does not have.
    EXPECT_EQ(woken->secondsSince(beforeTheChange), 3600);
    EXPECT_EQ(CalendarMath::parts(*woken, berlin), (Parts{2024, 3, 31, 3, 30, 0})) << "the clock jumped past two";
}

TEST(SnoozeChoice, SkippedHoursTakeTheNextTimeAndRepeatedOnesTheFirst) {
    // Athens skipped 09:00 to 10:00 on Sunday 1 April 1979.
    const Calendar athens = in("Europe/Athens");
    // Nine o'clock does not exist that day, so the wake is the instant of the change: 07:00 UTC,
    // read as 10:00 on the new clock.
    EXPECT_EQ(wakeDate(SnoozeChoice::tomorrowMorning, at({1979, 3, 31, 12, 0, 0}, athens), athens), Date{291798000});
    // Easter Island lived through 20:00 twice on 10 March 1979.
    const Calendar easter = in("Pacific/Easter");
    // This is 02:00 UTC on 11 March, the first 20:00; the second comes 3600 seconds later.
    EXPECT_EQ(wakeDate(SnoozeChoice::thisEvening, at({1979, 3, 10, 18, 0, 0}, easter), easter), Date{289965600});
}

TEST(SnoozeChoice, AnUnknownZoneGivesOnlyTheHour) {
    const Calendar nowhere = in("Nowhere/Atlantis");
    const Date now{1.7e9};
    // Adding an hour needs no zone. The other choices need a local day and hour, so they give
    // nothing rather than fall back to another zone.
    EXPECT_EQ(wakeDate(SnoozeChoice::inAnHour, now, nowhere), now.adding(3600));
    for (SnoozeChoice choice : {SnoozeChoice::thisEvening, SnoozeChoice::tomorrowMorning, SnoozeChoice::nextWeek})
        EXPECT_EQ(wakeDate(choice, now, nowhere), std::nullopt) << toRaw(choice);
    EXPECT_FALSE(isPastAfternoon(now, nowhere));
}

TEST(SnoozeChoice, RawValuesInMenuOrder) {
    std::vector<std::string_view> raws;
    for (SnoozeChoice choice : allSnoozeChoices) raws.push_back(toRaw(choice));
    EXPECT_EQ(raws, (std::vector<std::string_view>{"inAnHour", "thisEvening", "tomorrowMorning", "nextWeek"}));
    // Each raw value must lead back to its own choice. The match is exact, so "nextweek" fails on
    // its case alone.
    for (std::string_view raw : raws) EXPECT_EQ(toRaw(*fromRaw<SnoozeChoice>(raw)), raw);
    for (const char* other : {"InAnHour", "nextweek", "", "tonight"}) EXPECT_EQ(fromRaw<SnoozeChoice>(other), std::nullopt);
}
