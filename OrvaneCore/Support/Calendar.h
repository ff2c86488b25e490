#pragma once
#include <optional>
#include <string>

namespace orvane {

// The calendar in which days, weeks and months are reckoned: always Gregorian, in a time
// zone, with a first day of the week (1 = Sunday ... 7 = Saturday). A plain value so that
// core code takes it as an argument; the reckoning itself happens with ICU in the .cpp files.
struct Calendar {
    std::string timeZoneID = "UTC";   // an IANA zone name such as "Europe/Berlin"
    std::string localeID = "en_US_POSIX";
    std::optional<int> firstWeekday;  // none: the locale's own first day of the week

    // The user's calendar: the host's time zone and the default locale.
    static Calendar current();

    friend bool operator==(const Calendar&, const Calendar&) = default;
};

} // namespace orvane
