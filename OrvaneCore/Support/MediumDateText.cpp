/*
 * Builds a fresh ICU formatter for each call, with the date part fixed to the medium style; the
 * two public functions differ only in the time style they pass to the shared helper. When ICU
 * makes no formatter, the text is empty.
 */
#include "OrvaneCore/Support/MediumDateText.h"

#include <unicode/datefmt.h>
#include <unicode/timezone.h>

#include <memory>

namespace orvane {

namespace {

std::string dateTimeText(Date date, const Calendar& calendar, icu::DateFormat::EStyle timeStyle) {
    std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createDateTimeInstance(
        icu::DateFormat::kMedium, timeStyle, icu::Locale(calendar.localeID.c_str())));
    if (!format) return "";
    format->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(calendar.timeZoneID)));
    icu::UnicodeString text;
    // ICU counts milliseconds since 1970 and Date counts seconds: 1.5 becomes 1500.
    format->format(date.secondsSince1970 * 1000.0, text);
    std::string out;
    return text.toUTF8String(out);
}

} // namespace

std::string mediumDateTimeText(Date date, const Calendar& calendar) {
    return dateTimeText(date, calendar, icu::DateFormat::kMedium);
}

std::string mediumDateShortTimeText(Date date, const Calendar& calendar) {
    return dateTimeText(date, calendar, icu::DateFormat::kShort);
}

} // namespace orvane
