#include "OrvaneCore/Support/SkeletonDateText.h"

#include "OrvaneCore/Support/IcuTimeZone.h"

#include <unicode/datefmt.h>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>

#include <memory>

namespace orvane {

namespace {

std::string written(icu::DateFormat* format, Date date, const Calendar& calendar) {
    if (!format) return {};
    std::unique_ptr<icu::DateFormat> owned(format);
    std::unique_ptr<icu::TimeZone> zone = knownTimeZone(calendar.timeZoneID);
    if (!zone) return {};
    owned->adoptTimeZone(zone.release());
    icu::UnicodeString text;
    owned->format(date.secondsSince1970 * 1000.0, text);
    std::string out;
    text.toUTF8String(out);
    return out;
}

} // namespace

std::string skeletonDateText(Date date, std::string_view skeleton, const Calendar& calendar) {
    const icu::Locale locale(calendar.localeID.c_str());
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateTimePatternGenerator> generator(icu::DateTimePatternGenerator::createInstance(locale, status));
    if (U_FAILURE(status)) return {};
    const icu::UnicodeString pattern = generator->getBestPattern(
        icu::UnicodeString::fromUTF8(icu::StringPiece(skeleton.data(), static_cast<int32_t>(skeleton.size()))), status);
    if (U_FAILURE(status)) return {};
    auto* format = new icu::SimpleDateFormat(pattern, locale, status);
    if (U_FAILURE(status)) {
        delete format;
        return {};
    }
    return written(format, date, calendar);
}

std::string shortTimeText(Date date, const Calendar& calendar) {
    return written(icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, icu::Locale(calendar.localeID.c_str())),
                   date, calendar);
}

} // namespace orvane
