#include "OrvaneCore/Actions/SnoozeChoice.h"

#include "OrvaneCore/Support/CalendarMath.h"

namespace orvane {

namespace {

constexpr int afternoonHour = 17;
constexpr int eveningHour = 20;
constexpr int morningHour = 9;
constexpr int monday = 2;
constexpr double anHour = 3600;
// From the start of a day of ordinary length to its last second.
constexpr double dayBeforeLastSecond = 86399;

// hour:00:00 on the calendar day that holds `day`.
std::optional<Date> atHour(Date day, int hour, const Calendar& calendar) {
    auto parts = CalendarMath::parts(day, calendar);
    if (!parts) return std::nullopt;
    parts->hour = hour;
    parts->minute = 0;
    parts->second = 0;
    return CalendarMath::date(*parts, calendar);
}

std::optional<Date> thisEvening(Date now, const Calendar& calendar) {
    for (const int hour : {afternoonHour, eveningHour})
        if (const auto wake = atHour(now, hour, calendar); wake && *wake > now) return wake;
    return std::nullopt;
}

std::optional<Date> tomorrowMorning(Date now, const Calendar& calendar) {
    const auto tomorrow = CalendarMath::addingDays(now, 1, calendar);
    return tomorrow ? atHour(*tomorrow, morningHour, calendar) : std::nullopt;
}

// The first Monday 09:00 after the end of today, so never today, whatever the hour.
std::optional<Date> nextWeek(Date now, const Calendar& calendar) {
    const auto start = CalendarMath::startOfDay(now, calendar);
    if (!start) return std::nullopt;
    const Date endOfToday = start->adding(dayBeforeLastSecond);
    for (int days = 0; days <= 7; ++days) {
        const auto day = CalendarMath::addingDays(endOfToday, days, calendar);
        const auto weekday = day ? CalendarMath::weekday(*day, calendar) : std::nullopt;
        if (!weekday) return std::nullopt;
        if (*weekday != monday) continue;
        if (const auto wake = atHour(*day, morningHour, calendar); wake && *wake > endOfToday) return wake;
    }
    return std::nullopt;
}

} // namespace

std::optional<Date> wakeDate(SnoozeChoice choice, Date now, const Calendar& calendar) {
    switch (choice) {
    case SnoozeChoice::inAnHour:
        // Absolute time: a clock change in between does not alter the span.
        return now.adding(anHour);
    case SnoozeChoice::thisEvening:
        return thisEvening(now, calendar);
    case SnoozeChoice::tomorrowMorning:
        return tomorrowMorning(now, calendar);
    case SnoozeChoice::nextWeek:
        return nextWeek(now, calendar);
    }
    return std::nullopt;
}

bool isPastAfternoon(Date date, const Calendar& calendar) {
    const auto afternoon = atHour(date, afternoonHour, calendar);
    return afternoon && date >= *afternoon;
}

} // namespace orvane
