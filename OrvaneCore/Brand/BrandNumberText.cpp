/*
 * Writes numbers as short localized labels with ICU. Both public functions build a formatter for
 * the requested locale and pass it to one shared helper, which formats the value, converts the
 * text to UTF-8 and supplies a plain whole number when ICU reports an error.
 */
#include "OrvaneCore/Brand/BrandNumberText.h"

#include <unicode/measunit.h>
#include <unicode/numberformatter.h>

namespace orvane::BrandNumberText {

namespace {

std::string written(const icu::number::LocalizedNumberFormatter& formatter, double value) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = formatter.formatDouble(value, status).toString(status);
    // ICU functions do nothing once the status holds a failure, so one check after both calls
    // covers formatting and text conversion.
    if (U_FAILURE(status)) return std::to_string(static_cast<long long>(value));
    std::string out;
    text.toUTF8String(out);
    return out;
}

} // namespace

std::string percent(double fraction, const std::string& locale) {
    // The percent unit only adds the sign, so the scale of 10² is what turns 0.07 into 7 before
    // rounding.
    const auto formatter = icu::number::NumberFormatter::with()
                               .unit(icu::NoUnit::percent())
                               .scale(icu::number::Scale::powerOfTen(2))
                               .precision(icu::number::Precision::integer())
                               .locale(icu::Locale(locale.c_str()));
    return written(formatter, fraction);
}

std::string degrees(double degrees, const std::string& locale) {
    const auto formatter = icu::number::NumberFormatter::with()
                               .unit(icu::MeasureUnit::getDegree())
                               .unitWidth(UNUM_UNIT_WIDTH_NARROW)
                               .precision(icu::number::Precision::integer())
                               .locale(icu::Locale(locale.c_str()));
    return written(formatter, degrees);
}

} // namespace orvane::BrandNumberText
