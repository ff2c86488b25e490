/*
 * Builds the user's calendar from ICU's host time zone and default locale, keeping the UTC default
 * when the zone cannot be determined.
 */
#include "OrvaneCore/Support/Calendar.h"

#include <memory>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

namespace orvane {

Calendar Calendar::current() {
    Calendar calendar;
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::detectHostTimeZone());
    icu::UnicodeString id;
    if (zone) zone->getID(id);
    if (!id.isEmpty() && id != UNICODE_STRING_SIMPLE("Etc/Unknown")) {
        // toUTF8String appends, so the default "UTC" has to go first.
        calendar.timeZoneID.clear();
        id.toUTF8String(calendar.timeZoneID);
    }
    calendar.localeID = icu::Locale::getDefault().getName();
    return calendar;
}

} // namespace orvane
