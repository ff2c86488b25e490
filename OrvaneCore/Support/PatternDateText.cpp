/*
 * Formats a date with ICU from a caller's pattern, and answers an empty text when the pattern or
 * the calendar cannot be set up.
 */
#include "OrvaneCore/Support/PatternDateText.h"

#include "OrvaneCore/Support/IcuConversion.h"

#include <unicode/calendar.h>
#include <unicode/gregocal.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <memory>

namespace orvane {

std::string patternDateText(Date date, std::string_view pattern, const Calendar& calendar) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(calendar.localeID.c_str());
    icu::SimpleDateFormat format(unicode(pattern), locale, status);
    if (U_FAILURE(status)) return {};
    // Always the Gregorian calendar, as every date of the application is reckoned.
    auto gregorian = std::make_unique<icu::GregorianCalendar>(
        icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(calendar.timeZoneID)), locale, status);
    if (U_FAILURE(status)) return {};
    // The format takes ownership, hence the release. The calendar carries the time zone and
    // replaces the one the locale would choose: th_TH would otherwise write 2024 as 2567.
    format.adoptCalendar(gregorian.release());
    icu::UnicodeString text;
    format.format(date.secondsSince1970 * 1000.0, text);
    return utf8(text);
}

} // namespace orvane
