/*
 * Places an instant in ICU's Chinese lunar calendar as seen from the caller's time zone, then
 * matches the lunar month and day against fixed ranges. A failure in ICU and a leap month both end
 * as no season, so a caller cannot tell them from an ordinary day.
 */
#include "OrvaneCore/Layers/Season.h"

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <memory>

namespace orvane {

namespace {

struct LunarDay {
    int month = 0; // 1 to 12
    int day = 0;
    bool isLeapMonth = false;
};

std::optional<LunarDay> lunarDay(Date date, std::string_view timeZoneID) {
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(
        icu::UnicodeString::fromUTF8(icu::StringPiece(timeZoneID.data(), static_cast<int32_t>(timeZoneID.size())))));
    // For an ID it cannot resolve, ICU hands back its "unknown" zone, which behaves like GMT,
    // instead of null.
    if (!zone || *zone == icu::TimeZone::getUnknown()) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    // createInstance adopts the zone, hence the release.
    std::unique_ptr<icu::Calendar> calendar(
        icu::Calendar::createInstance(zone.release(), icu::Locale("en@calendar=chinese"), status));
    if (U_FAILURE(status) || !calendar) return std::nullopt;
    calendar->setTime(date.secondsSince1970 * 1000.0, status);
    // ICU counts months from 0, so 7 becomes month 8.
    LunarDay lunar{calendar->get(UCAL_MONTH, status) + 1, calendar->get(UCAL_DATE, status),
                   calendar->get(UCAL_IS_LEAP_MONTH, status) != 0};
    if (U_FAILURE(status)) return std::nullopt;
    return lunar;
}

} // namespace

std::optional<Season> currentSeason(Date date, std::string_view timeZoneID) {
    const auto lunar = lunarDay(date, timeZoneID);
    if (!lunar || lunar->isLeapMonth) return std::nullopt;
    // This season spans the lunar new year, so it takes two ranges.
    if ((lunar->month == 12 && lunar->day >= 23) || (lunar->month == 1 && lunar->day <= 15)) return Season::tet;
    if (lunar->month == 8 && lunar->day >= 10 && lunar->day <= 17) return Season::midAutumn;
    return std::nullopt;
}

} // namespace orvane
