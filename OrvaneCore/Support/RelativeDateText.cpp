#include "OrvaneCore/Support/RelativeDateText.h"

#include "OrvaneCore/Support/CalendarMath.h"

#include <unicode/locid.h>
#include <unicode/reldatefmt.h>

namespace orvane {

namespace {

URelativeDateTimeUnit icuUnit(CalendarMath::CalendarUnit unit) {
    using enum CalendarMath::CalendarUnit;
    switch (unit) {
    case year: return UDAT_REL_UNIT_YEAR;
    case month: return UDAT_REL_UNIT_MONTH;
    case week: return UDAT_REL_UNIT_WEEK;
    case day: return UDAT_REL_UNIT_DAY;
    case hour: return UDAT_REL_UNIT_HOUR;
    case minute: return UDAT_REL_UNIT_MINUTE;
    case second: return UDAT_REL_UNIT_SECOND;
    }
    return UDAT_REL_UNIT_SECOND;
}

} // namespace

std::string relativeDateText(Date date, Date reference, const Calendar& calendar) {
    const auto amount = CalendarMath::largestDifference(reference, date, calendar);
    if (!amount) return {};
    UErrorCode status = U_ZERO_ERROR;
    icu::RelativeDateTimeFormatter formatter(icu::Locale(calendar.localeID.c_str()), nullptr, UDAT_STYLE_LONG,
                                             UDISPCTX_CAPITALIZATION_NONE, status);
    icu::UnicodeString text;
    formatter.formatNumeric(amount->value, icuUnit(amount->unit), text, status);
    if (U_FAILURE(status)) return {};
    std::string out;
    text.toUTF8String(out);
    return out;
}

} // namespace orvane
