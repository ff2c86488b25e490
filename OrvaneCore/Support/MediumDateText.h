#pragma once
#include "OrvaneCore/Support/Calendar.h"
#include "OrvaneCore/Support/Date.h"

#include <string>

namespace orvane {

// The date and time as the calendar's locale writes them in its medium styles ("May 1, 2024,
// 2:05:30 PM" in en_US), in the calendar's time zone.
std::string mediumDateTimeText(Date date, const Calendar& calendar);
// The date in the medium style and the time in the short one ("May 1, 2024, 2:05 PM" in en_US).
std::string mediumDateShortTimeText(Date date, const Calendar& calendar);

} // namespace orvane
