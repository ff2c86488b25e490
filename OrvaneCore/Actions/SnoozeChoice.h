#pragma once
#include "OrvaneCore/Support/Calendar.h"
#include "OrvaneCore/Support/Date.h"
#include "OrvaneCore/Support/RawEnum.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace orvane {

// The preset moments a lantern can be snoozed until; menus and the rules' snooze action offer
// them in this order.
enum class SnoozeChoice {
    inAnHour,        // exactly 3,600 seconds on
    thisEvening,     // 17:00 today while ahead, else 20:00 today while ahead, else none
    tomorrowMorning, // 09:00 on the next calendar day
    nextWeek,        // 09:00 on the first Monday after today
};

template <> struct RawCases<SnoozeChoice> {
    static constexpr std::array<std::pair<SnoozeChoice, std::string_view>, 4> cases{{
        {SnoozeChoice::inAnHour, "inAnHour"},
        {SnoozeChoice::thisEvening, "thisEvening"},
        {SnoozeChoice::tomorrowMorning, "tomorrowMorning"},
        {SnoozeChoice::nextWeek, "nextWeek"}}};
};

inline constexpr std::array<SnoozeChoice, 4> allSnoozeChoices{
    SnoozeChoice::inAnHour, SnoozeChoice::thisEvening, SnoozeChoice::tomorrowMorning, SnoozeChoice::nextWeek};

// When a lantern snoozed at `now` with this choice lights again, in the caller's calendar. None for
// `thisEvening` from 20:00 on, and whenever the calendar cannot form the date. A wall-clock time a
// clock change skips becomes the next one that exists; one it repeats, the first.
std::optional<Date> wakeDate(SnoozeChoice choice, Date now, const Calendar& calendar);

// Whether `date` is at or after 17:00 of its own day, so "this evening" means tonight.
bool isPastAfternoon(Date date, const Calendar& calendar);

} // namespace orvane
