/*
 * Answers day, month and difference questions by loading an instant or wall-clock fields into an
 * ICU Gregorian calendar and reading the result back. Each public function builds its own calendar
 * through make, so no state is shared between calls. ICU counts milliseconds and numbers months
 * from 0, while Date holds seconds and DateParts starts months at 1; the conversions happen
 * wherever values cross over. Failures from ICU come back as none.
 */
#include "OrvaneCore/Support/CalendarMath.h"

#include "OrvaneCore/Support/IcuTimeZone.h"

#include <unicode/gregocal.h>
#include <unicode/locid.h>

#include <memory>
#include <utility>

namespace orvane::CalendarMath {

namespace {

std::unique_ptr<icu::GregorianCalendar> make(const Calendar& calendar) {
    std::unique_ptr<icu::TimeZone> zone = knownTimeZone(calendar.timeZoneID);
    if (!zone) return nullptr;
    UErrorCode status = U_ZERO_ERROR;
    // The calendar takes ownership of the zone, hence the release.
    auto cal = std::make_unique<icu::GregorianCalendar>(zone.release(), icu::Locale(calendar.localeID.c_str()), status);
    if (U_FAILURE(status)) return nullptr;
    // These two options settle clock changes: if 02:00 jumps to 03:00, 02:30 becomes 03:00, and a
    // wall time that occurs twice means the earlier one. ICU applies the skipped-time option only
    // in lenient mode, so the calendar must stay lenient.
    cal->setSkippedWallTimeOption(UCAL_WALLTIME_NEXT_VALID);
    cal->setRepeatedWallTimeOption(UCAL_WALLTIME_FIRST);
    return cal;
}

std::optional<Date> instant(icu::GregorianCalendar& cal) {
    UErrorCode status = U_ZERO_ERROR;
    const UDate t = cal.getTime(status);
    if (U_FAILURE(status)) return std::nullopt;
    return Date{t / 1000.0};
}

std::optional<DateParts> partsIn(icu::GregorianCalendar& cal, Date date) {
    UErrorCode status = U_ZERO_ERROR;
    cal.setTime(date.secondsSince1970 * 1000.0, status);
    // ICU calls do nothing once status holds a failure, so one check after all six reads is
    // enough.
    DateParts p{cal.get(UCAL_EXTENDED_YEAR, status), cal.get(UCAL_MONTH, status) + 1, cal.get(UCAL_DATE, status),
                cal.get(UCAL_HOUR_OF_DAY, status), cal.get(UCAL_MINUTE, status), cal.get(UCAL_SECOND, status)};
    if (U_FAILURE(status)) return std::nullopt;
    return p;
}

// Lenient on purpose: day 32 of a month is the first of the next, which the callers rely on.
std::optional<Date> wallTime(icu::GregorianCalendar& cal, int year, int month, int day) {
    // Clearing also resets the time of day, which would otherwise survive from an earlier setTime;
    // the result is therefore midnight, or the next valid time if midnight is skipped.
    cal.clear();
    cal.setLenient(true);
    cal.set(UCAL_EXTENDED_YEAR, year);
    cal.set(UCAL_MONTH, month - 1);
    cal.set(UCAL_DATE, day);
    return instant(cal);
}

} // namespace

std::optional<DateParts> parts(Date date, const Calendar& calendar) {
    auto cal = make(calendar);
    return cal ? partsIn(*cal, date) : std::nullopt;
}

std::optional<Date> date(const DateParts& p, const Calendar& calendar) {
    auto cal = make(calendar);
    // Ranges are checked by hand because the lenient calendar would roll hour 24 over into the
    // next day.
    if (!cal || p.month < 1 || p.month > 12 || p.day < 1 || p.hour < 0 || p.hour > 23 || p.minute < 0 ||
        p.minute > 59 || p.second < 0 || p.second > 59)
        return std::nullopt;
    cal->clear();
    cal->set(UCAL_EXTENDED_YEAR, p.year);
    cal->set(UCAL_MONTH, p.month - 1);
    UErrorCode status = U_ZERO_ERROR;
    // Year and month must be set and the day still cleared at this point, so that the maximum is
    // that month's: 29 for February 2024, 28 for February 2023.
    const int lastDay = cal->getActualMaximum(UCAL_DATE, status);
    if (U_FAILURE(status) || p.day > lastDay) return std::nullopt;
    cal->set(UCAL_DATE, p.day);
    cal->set(UCAL_HOUR_OF_DAY, p.hour);
    cal->set(UCAL_MINUTE, p.minute);
    cal->set(UCAL_SECOND, p.second);
    return instant(*cal);
}

std::optional<int> weekday(Date date, const Calendar& calendar) {
    auto cal = make(calendar);
    if (!cal) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    cal->setTime(date.secondsSince1970 * 1000.0, status);
    // ICU numbers weekdays from Sunday as 1, so the value needs no conversion.
    const int day = cal->get(UCAL_DAY_OF_WEEK, status);
    if (U_FAILURE(status)) return std::nullopt;
    return day;
}

std::optional<Date> startOfDay(Date date, const Calendar& calendar) {
    auto cal = make(calendar);
    auto p = cal ? partsIn(*cal, date) : std::nullopt;
    return p ? wallTime(*cal, p->year, p->month, p->day) : std::nullopt;
}

std::optional<Date> addingDays(Date date, int days, const Calendar& calendar) {
    auto cal = make(calendar);
    if (!cal) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    cal->setTime(date.secondsSince1970 * 1000.0, status);
    // Adding to the date field rather than adding 86400 seconds per day is what preserves the
    // wall-clock time across a clock change.
    cal->add(UCAL_DATE, days, status);
    if (U_FAILURE(status)) return std::nullopt;
    return instant(*cal);
}

std::optional<UnitAmount> largestDifference(Date from, Date to, const Calendar& calendar) {
    // The order decides the answer, since the first non-zero unit wins. From 1 March 10:00 to 9
    // March 12:00, years and months give 0 and weeks give 1, so the result is one week and the
    // remaining day and two hours are dropped.
    static constexpr std::pair<CalendarUnit, UCalendarDateFields> fields[]{
        {CalendarUnit::year, UCAL_YEAR},   {CalendarUnit::month, UCAL_MONTH},         {CalendarUnit::week, UCAL_WEEK_OF_MONTH},
        {CalendarUnit::day, UCAL_DATE},    {CalendarUnit::hour, UCAL_HOUR_OF_DAY},    {CalendarUnit::minute, UCAL_MINUTE},
        {CalendarUnit::second, UCAL_SECOND}};
    auto cal = make(calendar);
    if (!cal) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    cal->setTime(from.secondsSince1970 * 1000.0, status);
    // Each difference moves the calendar on by the whole units counted, so the next unit counts the rest.
    for (const auto& [unit, field] : fields) {
        const int value = cal->fieldDifference(to.secondsSince1970 * 1000.0, field, status);
        if (U_FAILURE(status)) return std::nullopt;
        if (value != 0) return UnitAmount{unit, value};
    }
    return UnitAmount{CalendarUnit::second, 0};
}

std::optional<int> wholeDays(Date from, Date to, const Calendar& calendar) {
    auto cal = make(calendar);
    if (!cal) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    cal->setTime(from.secondsSince1970 * 1000.0, status);
    // A day counts only once the starting wall-clock time is reached again, so this is not a count
    // of midnights passed.
    const int days = cal->fieldDifference(to.secondsSince1970 * 1000.0, UCAL_DATE, status);
    if (U_FAILURE(status)) return std::nullopt;
    return days;
}

std::optional<DateInterval> monthInterval(Date date, const Calendar& calendar) {
    auto cal = make(calendar);
    auto p = cal ? partsIn(*cal, date) : std::nullopt;
    if (!p) return std::nullopt;
    auto start = wallTime(*cal, p->year, p->month, 1);
    // In December this asks for month 13, which the lenient calendar turns into January of the
    // next year.
    auto end = wallTime(*cal, p->year, p->month + 1, 1);
    if (!start || !end || *end <= *start) return std::nullopt;
    return DateInterval{*start, *end};
}

} // namespace orvane::CalendarMath
