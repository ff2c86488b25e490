/*
 * Writes dates through ICU formatters kept in a map for each thread. Both public functions pass a
 * key and a lambda to one lookup, which calls the lambda only when that thread has no formatter
 * for the locale, zone and key. The formatter found or made then writes the date at once. Where
 * ICU or the time zone lookup fails, the null formatter becomes an empty text.
 */
#include "OrvaneCore/Support/SkeletonDateText.h"

#include "OrvaneCore/Support/IcuTimeZone.h"

#include <unicode/datefmt.h>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace orvane {

namespace {

// Making a formatter reads the locale's data and costs a millisecond or more, while writing with
// one costs microseconds: a list of thousands of captions or day titles is written with the few
// formatters its locale, zone and forms need, kept for each thread that writes.
icu::DateFormat* keptFormat(const std::string& key, const Calendar& calendar,
                            const std::function<icu::DateFormat*()>& make) {
    constexpr std::size_t mostKept = 32;
    thread_local std::unordered_map<std::string, std::unique_ptr<icu::DateFormat>> kept;
    const std::string fullKey = calendar.localeID + "|" + calendar.timeZoneID + "|" + key;
    if (const auto found = kept.find(fullKey); found != kept.end()) return found->second.get();
    std::unique_ptr<icu::DateFormat> format(make());
    if (!format) return nullptr;
    std::unique_ptr<icu::TimeZone> zone = knownTimeZone(calendar.timeZoneID);
    // Nothing has been stored yet, so an unknown zone leaves no half-prepared formatter behind.
    if (!zone) return nullptr;
    format->adoptTimeZone(zone.release());
    // The 33rd distinct key empties the whole map before it is stored. That deletes formatters
    // returned earlier, so a caller must finish with its pointer before asking for another on the
    // same thread.
    if (kept.size() >= mostKept) kept.clear();
    return kept.emplace(fullKey, std::move(format)).first->second.get();
}

std::string written(const icu::DateFormat* format, Date date) {
    if (!format) return {};
    icu::UnicodeString text;
    format->format(date.secondsSince1970 * 1000.0, text);
    std::string out;
    text.toUTF8String(out);
    return out;
}

} // namespace

std::string skeletonDateText(Date date, std::string_view skeleton, const Calendar& calendar) {
    const std::string form(skeleton);
    // The "skeleton " prefix keeps these keys apart from the "short time" key, whatever skeleton
    // is passed.
    return written(keptFormat("skeleton " + form, calendar, [&]() -> icu::DateFormat* {
                       const icu::Locale locale(calendar.localeID.c_str());
                       UErrorCode status = U_ZERO_ERROR;
                       std::unique_ptr<icu::DateTimePatternGenerator> generator(
                           icu::DateTimePatternGenerator::createInstance(locale, status));
                       if (U_FAILURE(status)) return nullptr;
                       // The skeleton only names fields; the generator supplies order and
                       // punctuation, so "MMMd" gives "MMM d" in en_US.
                       const icu::UnicodeString pattern = generator->getBestPattern(icu::UnicodeString::fromUTF8(form), status);
                       if (U_FAILURE(status)) return nullptr;
                       auto format = std::make_unique<icu::SimpleDateFormat>(pattern, locale, status);
                       return U_FAILURE(status) ? nullptr : format.release();
                   }),
                   date);
}

std::string shortTimeText(Date date, const Calendar& calendar) {
    return written(keptFormat("short time", calendar,
                              [&] {
                                  return icu::DateFormat::createTimeInstance(icu::DateFormat::kShort,
                                                                             icu::Locale(calendar.localeID.c_str()));
                              }),
                   date);
}

} // namespace orvane
