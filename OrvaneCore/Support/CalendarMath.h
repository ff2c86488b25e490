#pragma once
#include "OrvaneCore/Support/Calendar.h"
#include "OrvaneCore/Support/Date.h"
#include "OrvaneCore/Support/DateInterval.h"

#include <optional>

// Day and month reckoning in a Calendar (Gregorian, in its time zone), through ICU. Every
// operation gives none when the calendar cannot answer (an unknown time zone, a date out of range).
namespace orvane::CalendarMath {

// Wall-clock parts of an instant; month 1 to 12.
struct DateParts {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    friend bool operator==(const DateParts&, const DateParts&) = default;
};

std::optional<DateParts> parts(Date date, const Calendar& calendar);

// The instant of these wall-clock parts, strictly: a day the month does not have, or an hour,
// minute or second out of range, gives none instead of rolling over. A wall time that a clock
// change skips resolves to the next one that exists; a repeated one to its first occurrence.
std::optional<Date> date(const DateParts& parts, const Calendar& calendar);

// The day of the week of `date`: 1 = Sunday ... 7 = Saturday.
std::optional<int> weekday(Date date, const Calendar& calendar);

// The first instant of the day holding `date` (not always midnight: some zones skip it).
std::optional<Date> startOfDay(Date date, const Calendar& calendar);

// `date` moved by whole calendar days, keeping its wall-clock time (so across a clock change a
// day lasts 23 or 25 hours).
std::optional<Date> addingDays(Date date, int days, const Calendar& calendar);

enum class CalendarUnit { year, month, week, day, hour, minute, second };

struct UnitAmount {
    CalendarUnit unit = CalendarUnit::second;
    int value = 0;

    friend bool operator==(const UnitAmount&, const UnitAmount&) = default;
};

// The largest whole unit from `from` to `to`, counted as the calendar counts it (years first, then
// months, weeks, days, hours, minutes, seconds); negative when `to` is earlier. Less than a
// second apart gives zero seconds.
std::optional<UnitAmount> largestDifference(Date from, Date to, const Calendar& calendar);

// The whole calendar days from `from` to `to` (negative when `to` is earlier): 23:00 to 01:00 the
// next day is 0, and so is 10:00 to 09:00 a day later.
std::optional<int> wholeDays(Date from, Date to, const Calendar& calendar);

// The month holding `date`, from its first instant to the first instant of the next month.
std::optional<DateInterval> monthInterval(Date date, const Calendar& calendar);

} // namespace orvane::CalendarMath
