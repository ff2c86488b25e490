/*
 * Turns the distance between two dates into words in two steps: CalendarMath picks the amount and
 * its unit, then an ICU formatter for the calendar's locale writes them. Formatters are shared
 * between calls on the same thread. A failure at either step gives an empty text.
 */
#include "OrvaneCore/Support/RelativeDateText.h"

#include "OrvaneCore/Support/CalendarMath.h"

#include <unicode/locid.h>
#include <unicode/reldatefmt.h>

#include <memory>
#include <string>
#include <unordered_map>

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

// The locale's formatter, made once for each thread that writes: making one reads the locale's
// data, which a list of thousands of captions would otherwise do for every caption.
const icu::RelativeDateTimeFormatter* keptFormatter(const std::string& localeID) {
    // One map for each thread, so no lock is needed. The map owns the formatters and never drops
    // one, so a returned pointer stays good until its thread ends.
    thread_local std::unordered_map<std::string, std::unique_ptr<icu::RelativeDateTimeFormatter>> kept;
    if (const auto found = kept.find(localeID); found != kept.end()) return found->second.get();
    UErrorCode status = U_ZERO_ERROR;
    auto formatter = std::make_unique<icu::RelativeDateTimeFormatter>(icu::Locale(localeID.c_str()), nullptr, UDAT_STYLE_LONG,
                                                                      UDISPCTX_CAPITALIZATION_NONE, status);
    // A failure is not stored, so the next call for this locale tries again.
    if (U_FAILURE(status)) return nullptr;
    return kept.emplace(localeID, std::move(formatter)).first->second.get();
}

} // namespace

std::string relativeDateText(Date date, Date reference, const Calendar& calendar) {
    const auto amount = CalendarMath::largestDifference(reference, date, calendar);
    if (!amount) return {};
    const icu::RelativeDateTimeFormatter* formatter = keptFormatter(calendar.localeID);
    if (!formatter) return {};
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString text;
    // The sign gives the direction: -3 with minutes reads "3 minutes ago", 2 with days "in 2
    // days". The numeric form keeps the number even for one day, "1 day ago" instead of
    // "yesterday".
    formatter->formatNumeric(amount->value, icuUnit(amount->unit), text, status);
    if (U_FAILURE(status)) return {};
    std::string out;
    text.toUTF8String(out);
    return out;
}

} // namespace orvane
