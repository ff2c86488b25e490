#pragma once
#include "OrvaneCore/Support/Calendar.h"
#include "OrvaneCore/Support/Date.h"

#include <memory>
#include <optional>
#include <utility>

namespace orvane {

// Day and month starts asked many times in one calendar, which is made once: grouping a long list
// by day asks for every element, and making an ICU calendar costs far more than asking one. A
// midnight the clock skips starts its day at the first wall time that exists. An unknown time zone
// reckons in UTC. Not shared between threads.
class DayReckoner {
public:
    explicit DayReckoner(const Calendar& calendar);
    ~DayReckoner();
    DayReckoner(const DayReckoner&) = delete;
    DayReckoner& operator=(const DayReckoner&) = delete;

    // The day holding the date: its first instant and the first instant of the next day.
    std::optional<std::pair<Date, Date>> day(Date date);
    // The first instant of that day, from the last day asked when it holds the date.
    std::optional<Date> startOfDay(Date date);
    // The date moved by whole calendar days, its wall-clock time kept.
    std::optional<Date> addingDays(Date date, int days);
    // The first instant of the day that many calendar days from the date's: not always the same
    // wall time, since a clock change may skip a day's midnight.
    std::optional<Date> startOfDayAdding(Date date, int days);
    // The first instant of the month holding the date.
    std::optional<Date> startOfMonth(Date date);

private:
    struct Engine;
    std::unique_ptr<Engine> engine_;
    std::optional<std::pair<Date, Date>> lastDay_;
};

} // namespace orvane
