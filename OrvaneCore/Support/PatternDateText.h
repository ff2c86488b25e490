#pragma once
#include "OrvaneCore/Support/Calendar.h"
#include "OrvaneCore/Support/Date.h"

#include <string>
#include <string_view>

namespace orvane {

// The date written with a fixed ICU pattern ("yyyy-MM-dd 'at' HH.mm.ss") in the calendar's locale
// and time zone; with "en_US_POSIX" the text is the same whatever the user's language or region.
std::string patternDateText(Date date, std::string_view pattern, const Calendar& calendar);

} // namespace orvane
