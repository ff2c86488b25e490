#pragma once
#include "OrvaneCore/Support/Calendar.h"
#include "OrvaneCore/Support/Date.h"

#include <string>

namespace orvane {

// How long before or after `reference` `date` lies, in the calendar's language with full unit
// names and its largest whole unit ("3 minutes ago", "in 2 days"). Empty when the calendar cannot tell.
std::string relativeDateText(Date date, Date reference, const Calendar& calendar);

} // namespace orvane
