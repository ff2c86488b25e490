#pragma once
#include "OrvaneCore/Analysis/CalendarEvent.h"
#include "OrvaneCore/Support/Calendar.h"
#include "OrvaneCore/Support/Date.h"

#include <string>
#include <string_view>
#include <vector>

// Writes a CalendarEvent as iCalendar text (one VCALENDAR with one VEVENT) for the user's
// calendar application: CR LF line ends, lines folded at 75 octets, text values escaped.
namespace orvane::ICalendarWriter {

// `stamp` is written as DTSTAMP; `calendar` fixes the days of all-day events.
std::string write(const CalendarEvent& event, Date stamp, const Calendar& calendar);

// One content line cut into physical lines of at most 75 octets (the first) and a blank plus at
// most 74 octets (the rest), only between user-perceived characters.
std::vector<std::string> fold(std::string_view line);

// The instant in UTC as "yyyyMMdd'T'HHmmss'Z'".
std::string utcStamp(Date date);

// The instant's day in the calendar as "yyyyMMdd".
std::string dateValue(Date date, const Calendar& calendar);

// A TEXT value with backslash, semicolon, comma and line breaks escaped and the other control
// characters dropped.
std::string escaped(std::string_view text);

} // namespace orvane::ICalendarWriter
