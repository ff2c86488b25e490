#include "OrvaneCore/Layers/Season.h"

#include "OrvaneCore/Support/CalendarMath.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

constexpr const char* saigonZone = "Asia/Ho_Chi_Minh";

Calendar calendarIn(const char* zone) {
    Calendar calendar;
    calendar.timeZoneID = zone;
    return calendar;
}

// Noon of a civil day in the zone.
Date noonIn(int year, int month, int day, const char* zone = saigonZone) {
    return *CalendarMath::date({year, month, day, 12, 0, 0}, calendarIn(zone));
}

} // namespace

TEST(Season, TetAndMidAutumnOf2024InHoChiMinhCity) {
    // Lunar new year fell on 10 February 2024 and the mid-autumn full moon on 17 September.
    const std::vector<std::tuple<int, int, std::optional<Season>>> days{
        {2, 1, std::nullopt},        // 12/22
        {2, 2, Season::tet},         // 12/23
        {2, 10, Season::tet},        // 1/1
        {2, 24, Season::tet},        // 1/15
        {2, 25, std::nullopt},       // 1/16
        {9, 11, std::nullopt},       // 8/9
        {9, 12, Season::midAutumn},  // 8/10
        {9, 19, Season::midAutumn},  // 8/17
        {9, 20, std::nullopt},       // 8/18
        {6, 1, std::nullopt},
    };
    for (const auto& [month, day, season] : days) EXPECT_EQ(currentSeason(noonIn(2024, month, day), saigonZone), season) << month << "/" << day;
}

TEST(Season, TheLunarDayTurnsAtLocalMidnight) {
    // 00:30 on 2 February in Ho Chi Minh City is still 1 February (12/22) in Los Angeles.
    const Date instant = *CalendarMath::date({2024, 2, 2, 0, 30, 0}, calendarIn(saigonZone));
    EXPECT_EQ(currentSeason(instant, saigonZone), Season::tet);
    EXPECT_EQ(currentSeason(instant, "America/Los_Angeles"), std::nullopt);
}

TEST(Season, ALeapEighthMonthNeverCounts) {
    // 1995 repeated its eighth month: the ordinary one began on 26 August, the leap one on 25 September.
    EXPECT_EQ(currentSeason(noonIn(1995, 9, 4), saigonZone), Season::midAutumn);    // 8/10
    EXPECT_EQ(currentSeason(noonIn(1995, 9, 11), saigonZone), Season::midAutumn);   // 8/17
    for (int day : {4, 8, 11}) EXPECT_EQ(currentSeason(noonIn(1995, 10, day), saigonZone), std::nullopt) << day; // leap 8/10 to 8/17
}

TEST(Season, RawValuesAndUnknownZones) {
    EXPECT_EQ(toRaw(Season::tet), "tet");
    EXPECT_EQ(toRaw(Season::midAutumn), "midAutumn");
    EXPECT_EQ(fromRaw<Season>("midAutumn"), Season::midAutumn);
    EXPECT_EQ(fromRaw<Season>("Tet"), std::nullopt);
    EXPECT_EQ(currentSeason(noonIn(2024, 2, 10), "Mars/Olympus_Mons"), std::nullopt);
}
