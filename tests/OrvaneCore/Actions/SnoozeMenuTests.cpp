/*
 * Checks what a snooze menu offers and when a chosen wake fires. timeEntries pairs each choice
 * still possible at the given time with its date, appChoices filters, orders and limits the
 * running applications, and fireDate moves a wake that is no longer ahead. Times are fixed in
 * Berlin, so the results do not depend on the machine's zone.
 */
#include "OrvaneCore/Actions/SnoozeMenu.h"

#include "OrvaneCore/Support/CalendarMath.h"

#include <gtest/gtest.h>

using namespace orvane;
using Parts = CalendarMath::DateParts;

namespace {

Calendar snoozeCalendar() {
    Calendar calendar;
    calendar.timeZoneID = "Europe/Berlin";
    return calendar;
}

Date berlinTime(const Parts& parts) { return *CalendarMath::date(parts, snoozeCalendar()); }

} // namespace

TEST(SnoozeMenu, TheEveningEntryReadsByTheHourAndGoesAfterEight) {
    // 13 March 2024 is a Wednesday.
    const Parts evening{2024, 3, 13, 20, 30, 0}, six{2024, 3, 13, 18, 0, 0}, ten{2024, 3, 13, 10, 0, 0};
    const auto late = SnoozeMenu::timeEntries(berlinTime(evening), snoozeCalendar());
    // At 20:30 the evening has no time left, so its entry is dropped and the next morning moves up
    // to index 1.
    ASSERT_EQ(late.size(), 3u);
    EXPECT_EQ(late[0], (SnoozeMenu::TimeEntry{SnoozeChoice::inAnHour, berlinTime(evening).adding(3600), false}));
    EXPECT_EQ(late[1], (SnoozeMenu::TimeEntry{SnoozeChoice::tomorrowMorning, berlinTime({2024, 3, 14, 9, 0, 0}), false}));
    EXPECT_EQ(late[2], (SnoozeMenu::TimeEntry{SnoozeChoice::nextWeek, berlinTime({2024, 3, 18, 9, 0, 0}), false}));

    const auto atSix = SnoozeMenu::timeEntries(berlinTime(six), snoozeCalendar());
    ASSERT_EQ(atSix.size(), 4u);
    // The last member is true just for an evening entry that means eight; the entries above keep
    // false although five has passed.
    EXPECT_EQ(atSix[1], (SnoozeMenu::TimeEntry{SnoozeChoice::thisEvening, berlinTime({2024, 3, 13, 20, 0, 0}), true}));
    const auto atTen = SnoozeMenu::timeEntries(berlinTime(ten), snoozeCalendar());
    ASSERT_EQ(atTen.size(), 4u);
    EXPECT_EQ(atTen[1], (SnoozeMenu::TimeEntry{SnoozeChoice::thisEvening, berlinTime({2024, 3, 13, 17, 0, 0}), false}));
}

TEST(SnoozeMenu, AppsAreTheFrontOneThenByNameOnceEachAtMostTwelveAndNeverOrvane) {
    std::vector<SnoozeMenu::RunningApp> running{{"orvane", "Orvane", ""}, {std::nullopt, "Unknown", ""},
                                                {"zed", "zed", ""},        {"gimp", "GIMP", "gimp"},
                                                {"gimp", "GIMP 2", ""},    {"firefox", "Firefox", ""}};
    // Adds twelve, "App a" to "App l", since 'm' is excluded. With zed in front only eleven fit,
    // so "App l", "Firefox" and "GIMP" fall off.
    for (char c = 'a'; c < 'm'; ++c) running.push_back({std::string("app-") + c, std::string("App ") + c, ""});
    const auto choices = SnoozeMenu::appChoices(running, "zed", "orvane");
    ASSERT_EQ(choices.size(), SnoozeMenu::appLimit);
    // Code-point order puts capitals before small letters.
    std::vector<std::string> ids;
    // An application without an id is left out of the choices, so each one here can be
    // dereferenced.
    for (const auto& app : choices) ids.push_back(*app.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"zed", "app-a", "app-b", "app-c", "app-d", "app-e", "app-f", "app-g",
                                             "app-h", "app-i", "app-j", "app-k"}));
    const auto few = SnoozeMenu::appChoices({running[2], running[3], running[4], running[5]}, std::nullopt, "orvane");
    ASSERT_EQ(few.size(), 3u);
    EXPECT_EQ(few[0].name, "Firefox");
    // Two entries share the id "gimp"; the first in the running list stays, under its own name.
    EXPECT_EQ(few[1], running[3]);
    // Being in front does not bring Orvane itself into the list.
    EXPECT_TRUE(SnoozeMenu::appChoices({running[0], running[1]}, "orvane", "orvane").empty());
}

TEST(SnoozeMenu, AWakeAlreadyPastFiresASecondFromNow) {
    const Date now{1'000'000};
    EXPECT_EQ(SnoozeMenu::fireDate(now.adding(-50), now), now.adding(1));
    // A wake at this very moment counts as past, too.
    EXPECT_EQ(SnoozeMenu::fireDate(now, now), now.adding(1));
    EXPECT_EQ(SnoozeMenu::fireDate(now.adding(90), now), now.adding(90));
}
