#pragma once
#include "OrvaneCore/Support/Calendar.h"
#include "OrvaneCore/Support/Date.h"

#include <string>
#include <string_view>

namespace orvane {

// The date written as the calendar's locale writes the fields an ICU skeleton names ("EEEEdMMM":
// the weekday in full, the day and the short month, in the locale's order), in the calendar's
// time zone. Empty when ICU cannot write it.
std::string skeletonDateText(Date date, std::string_view skeleton, const Calendar& calendar);

// The time alone in the locale's short style ("2:05 PM" in en_US).
std::string shortTimeText(Date date, const Calendar& calendar);

} // namespace orvane
