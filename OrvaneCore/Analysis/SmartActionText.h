#pragma once
#include "OrvaneCore/Analysis/CalendarEvent.h"
#include "OrvaneCore/Analysis/DetectedDate.h"
#include "OrvaneCore/Support/Calendar.h"
#include "OrvaneCore/Support/Date.h"

#include <optional>
#include <string>
#include <string_view>

// The words and names the smart actions of a capture are offered and carried out with.
namespace orvane::SmartActionText {

// A menu item's subtitle: a text of more than 60 characters is cut to 59 and "…".
std::string subtitle(std::string_view text);
// The date in the medium style, with the short time when asked, relative where it can be
// ("Today", "Tomorrow"), in the calendar's locale and time zone.
std::string dateText(Date date, bool withTime, const Calendar& calendar);
// A transfer's amount, read as a plain decimal number, as Vietnamese dong without fraction digits
// in the calendar's locale; none when it does not read as a number above zero.
std::optional<std::string> amountText(std::string_view amount, const Calendar& calendar);
// When a lantern lit again for this date wakes: the date itself when it has a time, else 9:00 on
// its day (the next existing time where a clock change skips it), else the date itself.
Date wakeTime(const DetectedDate& date, const Calendar& calendar);
// "<slug of the title, at most 40>-<first 8 of the uid>.ics", with "event" for a title that gives
// no slug.
std::string eventFileName(const CalendarEvent& event);

} // namespace orvane::SmartActionText
