/*
 * Turns instants into calendar fields and back through one ICU calendar, to find where days and
 * months begin. A query sets the calendar to the date asked, then reads or moves its fields, so
 * nothing may rely on what an earlier query left there. Only the last day found is kept, as two
 * plain instants, and it answers later questions about the same day without the calendar.
 */
#include "OrvaneCore/Support/DayReckoner.h"

#include "OrvaneCore/Support/IcuTimeZone.h"

#include <unicode/gregocal.h>
#include <unicode/locid.h>

namespace orvane {

struct DayReckoner::Engine {
    std::unique_ptr<icu::GregorianCalendar> cal;

    // Lenient: day 32 of a month is the first of the next.
    std::optional<Date> wallTime(int year, int month, int day) {
        // Drops the time of day and the fields left from the last query, so the three set below
        // mean midnight.
        cal->clear();
        cal->set(UCAL_EXTENDED_YEAR, year);
        cal->set(UCAL_MONTH, month);
        cal->set(UCAL_DATE, day);
        return instant();
    }

    std::optional<Date> instant() {
        UErrorCode status = U_ZERO_ERROR;
        const UDate t = cal->getTime(status);
        if (U_FAILURE(status)) return std::nullopt;
        return Date{t / 1000.0};
    }

    bool set(Date date) {
        UErrorCode status = U_ZERO_ERROR;
        cal->setTime(date.secondsSince1970 * 1000.0, status);
        return U_SUCCESS(status);
    }
};

DayReckoner::DayReckoner(const Calendar& calendar) {
    std::unique_ptr<icu::TimeZone> zone = knownTimeZone(calendar.timeZoneID);
    if (!zone) zone = knownTimeZone("UTC");
    // With no engine, the queries give none.
    if (!zone) return;
    UErrorCode status = U_ZERO_ERROR;
    // The calendar takes ownership of the zone, hence the release.
    auto cal = std::make_unique<icu::GregorianCalendar>(zone.release(), icu::Locale(calendar.localeID.c_str()), status);
    if (U_FAILURE(status)) return;
    cal->setSkippedWallTimeOption(UCAL_WALLTIME_NEXT_VALID);
    // A midnight that comes twice, when clocks go back over it, counts at its first occurrence.
    cal->setRepeatedWallTimeOption(UCAL_WALLTIME_FIRST);
    cal->setLenient(true);
    engine_ = std::make_unique<Engine>(Engine{std::move(cal)});
}

DayReckoner::~DayReckoner() = default;

std::optional<std::pair<Date, Date>> DayReckoner::day(Date date) {
    // The end is exclusive: the next midnight already belongs to the following day.
    if (lastDay_ && date >= lastDay_->first && date < lastDay_->second) return lastDay_;
    if (!engine_ || !engine_->set(date)) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    icu::GregorianCalendar& cal = *engine_->cal;
    const int year = cal.get(UCAL_EXTENDED_YEAR, status), month = cal.get(UCAL_MONTH, status),
              dayOfMonth = cal.get(UCAL_DATE, status);
    if (U_FAILURE(status)) return std::nullopt;
    // The next day is reckoned from its own fields and not by adding 24 hours, since a clock
    // change can make a day last 23 or 25. On 31 December this asks for day 32 and gets 1 January.
    const auto start = engine_->wallTime(year, month, dayOfMonth), next = engine_->wallTime(year, month, dayOfMonth + 1);
    if (!start || !next) return std::nullopt;
    lastDay_ = std::pair(*start, *next);
    return lastDay_;
}

std::optional<Date> DayReckoner::startOfDay(Date date) {
    const auto found = day(date);
    if (!found) return std::nullopt;
    return found->first;
}

std::optional<Date> DayReckoner::addingDays(Date date, int days) {
    if (!engine_ || !engine_->set(date)) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    engine_->cal->add(UCAL_DATE, days, status);
    return U_FAILURE(status) ? std::nullopt : engine_->instant();
}

std::optional<Date> DayReckoner::startOfDayAdding(Date date, int days) {
    const auto moved = addingDays(date, days);
    if (!moved) return std::nullopt;
    // The move keeps the wall time, so the start of the day it lands in is looked up afterwards.
    return startOfDay(*moved);
}

std::optional<Date> DayReckoner::startOfMonth(Date date) {
    if (!engine_ || !engine_->set(date)) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    const int year = engine_->cal->get(UCAL_EXTENDED_YEAR, status), month = engine_->cal->get(UCAL_MONTH, status);
    if (U_FAILURE(status)) return std::nullopt;
    return engine_->wallTime(year, month, 1);
}

} // namespace orvane
