/*
 * Produces the display texts and file names for actions, plus the moment a date should wake. The
 * functions are independent of one another; those that deal in dates or money take locale and time
 * zone from the calendar passed in, and build their ICU formatter anew on each call. Failure shows
 * as an empty string, no value or the unchanged date, never as an exception raised here.
 */
#include "OrvaneCore/Analysis/SmartActionText.h"

#include "OrvaneCore/Analysis/SmartName.h"
#include "OrvaneCore/Support/CalendarMath.h"
#include "OrvaneCore/Support/UnicodeText.h"

#include <unicode/datefmt.h>
#include <unicode/numfmt.h>
#include <unicode/timezone.h>

#include <memory>

namespace orvane::SmartActionText {

namespace {

std::string utf8(const icu::UnicodeString& text) {
    std::string out;
    return text.toUTF8String(out);
}

} // namespace

// The mark takes the sixtieth place: 60 characters pass whole, while 61 become 59 plus "…".
std::string subtitle(std::string_view text) {
    if (characterCount(text) <= 60) return std::string(text);
    return prefixCharacters(text, 59) + "…";
}

std::string dateText(Date date, bool withTime, const Calendar& calendar) {
    const auto dateStyle = static_cast<icu::DateFormat::EStyle>(icu::DateFormat::kMedium | icu::DateFormat::kRelative);
    const icu::Locale locale(calendar.localeID.c_str());
    std::unique_ptr<icu::DateFormat> format(
        withTime ? icu::DateFormat::createDateTimeInstance(dateStyle, icu::DateFormat::kShort, locale)
                 : icu::DateFormat::createDateInstance(dateStyle, locale));
    if (!format) return "";
    // The format takes ownership of the zone. For an ID it does not know, ICU returns a zone that
    // behaves as GMT, so the text is still produced.
    format->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(calendar.timeZoneID)));
    icu::UnicodeString text;
    // ICU counts time in milliseconds since 1970.
    format->format(date.secondsSince1970 * 1000.0, text);
    return utf8(text);
}

std::optional<std::string> amountText(std::string_view amount, const Calendar& calendar) {
    UErrorCode status = U_ZERO_ERROR;
    // A fixed locale keeps "." as the decimal point whatever the user's locale is.
    std::unique_ptr<icu::NumberFormat> reader(icu::NumberFormat::createInstance(icu::Locale("en_US_POSIX"), status));
    if (U_FAILURE(status) || !reader) return std::nullopt;
    const icu::UnicodeString input = icu::UnicodeString::fromUTF8(icu::StringPiece(amount.data(), static_cast<int32_t>(amount.size())));
    icu::Formattable number;
    icu::ParsePosition position(0);
    reader->parse(input, number, position);
    // The parser stops quietly at the first character it cannot use: for "500abc" it ends at 3 of
    // 6, which is refused here.
    if (position.getIndex() == 0 || position.getIndex() != input.length()) return std::nullopt;
    const double value = number.getDouble(status);
    // Written as a negation so that NaN is refused too.
    if (U_FAILURE(status) || !(value > 0)) return std::nullopt;

    std::unique_ptr<icu::NumberFormat> money(
        icu::NumberFormat::createCurrencyInstance(icu::Locale(calendar.localeID.c_str()), status));
    if (U_FAILURE(status) || !money) return std::nullopt;
    // Without this the currency would be the locale's own. A failure stays in status and is caught
    // after formatting.
    money->setCurrency(u"VND", status);
    money->setMinimumFractionDigits(0);
    money->setMaximumFractionDigits(0);
    icu::UnicodeString text;
    money->format(value, text);
    if (U_FAILURE(status)) return std::nullopt;
    return utf8(text);
}

Date wakeTime(const DetectedDate& date, const Calendar& calendar) {
    if (date.hasTime) return date.date;
    // The parts are read in the calendar's zone, so 9:00 falls on the day the user sees.
    auto parts = CalendarMath::parts(date.date, calendar);
    if (!parts) return date.date;
    parts->hour = 9;
    parts->minute = 0;
    parts->second = 0;
    return CalendarMath::date(*parts, calendar).value_or(date.date);
}

std::string eventFileName(const CalendarEvent& event) {
    std::string name = SmartName::slug(event.title, 40);
    if (name.empty()) name = "event";
    // A uid shorter than eight characters is used whole.
    return name + "-" + event.uid.substr(0, 8) + ".ics";
}

} // namespace orvane::SmartActionText
