/*
 * Finds a date phrase in a search text by comparing folded words with a fixed table, then has an
 * ICU calendar turn the phrase into a start and an end. parse keeps two parallel lists, the words
 * as typed and their keys, so a match among the keys tells which typed words to drop. Reckoner
 * holds one calendar object that its methods overwrite in turn, so the time or the fields have to
 * be set before they are read. When no phrase yields an interval, the text stays whole apart from
 * trimming.
 */
#include "OrvaneCore/Analysis/QueryParser.h"

#include "OrvaneCore/Support/IcuConversion.h"
#include "OrvaneCore/Support/IcuTimeZone.h"
#include "OrvaneCore/Support/TextFolding.h"
#include "OrvaneCore/Support/UnicodeText.h"

#include <algorithm>
#include <memory>
#include <sstream>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <vector>

namespace orvane {
namespace {

struct Span {
    enum Kind { day, week, month, weekday, morning } kind;
    int value = 0; // offset for day/week/month, weekday number (1 = Sunday) for weekday
};

struct TimePhrase {
    std::string text;
    std::vector<std::string> words;
    Span span;
};

// Longest phrase first, so "this morning" wins over "yesterday"; equal lengths keep the
// written order, so the table's order settles ties.
const std::vector<TimePhrase>& timePhrases() {
    static const std::vector<TimePhrase> table = [] {
        // Entries are written in lower case and without diacritics because they are compared for
        // equality with the keys keyOf makes.
        const std::pair<const char*, Span> written[] = {
            {"hom nay", {Span::day, 0}},       {"hom qua", {Span::day, -1}},
            {"hom kia", {Span::day, -2}},      {"sang nay", {Span::morning}},
            {"tuan nay", {Span::week, 0}},     {"tuan truoc", {Span::week, -1}},
            {"tuan roi", {Span::week, -1}},    {"thang nay", {Span::month, 0}},
            {"thang truoc", {Span::month, -1}}, {"thang roi", {Span::month, -1}},
            {"thu hai", {Span::weekday, 2}},   {"thu ba", {Span::weekday, 3}},
            {"thu tu", {Span::weekday, 4}},    {"thu nam", {Span::weekday, 5}},
            {"thu sau", {Span::weekday, 6}},   {"thu bay", {Span::weekday, 7}},
            {"chu nhat", {Span::weekday, 1}},  {"today", {Span::day, 0}},
            {"yesterday", {Span::day, -1}},    {"this morning", {Span::morning}},
            {"this week", {Span::week, 0}},    {"last week", {Span::week, -1}},
            {"this month", {Span::month, 0}},  {"last month", {Span::month, -1}},
            {"monday", {Span::weekday, 2}},    {"tuesday", {Span::weekday, 3}},
            {"wednesday", {Span::weekday, 4}}, {"thursday", {Span::weekday, 5}},
            {"friday", {Span::weekday, 6}},    {"saturday", {Span::weekday, 7}},
            {"sunday", {Span::weekday, 1}},
        };
        std::vector<TimePhrase> out;
        for (const auto& [text, span] : written) {
            TimePhrase p{text, {}, span};
            // Split into words here so parse can compare whole words; "today" inside a longer word
            // does not match.
            std::istringstream words(text);
            for (std::string w; words >> w;) p.words.push_back(w);
            out.push_back(std::move(p));
        }
        std::stable_sort(out.begin(), out.end(),
                         [](const TimePhrase& a, const TimePhrase& b) { return a.text.size() > b.text.size(); });
        return out;
    }();
    return table;
}

// Steps by code point, not by UTF-16 unit, so a character stored as a surrogate pair is tested
// whole. A string with nothing to keep comes back empty.
template <class Pred> icu::UnicodeString trimmed(const icu::UnicodeString& s, Pred shouldTrim) {
    int32_t start = 0, end = s.length();
    while (start < end && shouldTrim(s.char32At(start))) start = s.moveIndex32(start, 1);
    while (end > start) {
        int32_t before = s.moveIndex32(end, -1);
        if (!shouldTrim(s.char32At(before))) break;
        end = before;
    }
    return icu::UnicodeString(s, start, end - start);
}

// Punctuation goes only from the ends, so "yesterday," matches and a sign inside a word stays. A
// word that is all punctuation gives an empty key and keeps its place, which holds keys and words
// in step.
std::string keyOf(const std::string& word) {
    return utf8(trimmed(unicode(foldText(word)), [](UChar32 c) { return u_ispunct(c) != 0; }));
}

// Days, weeks and months reckoned in the caller's Gregorian calendar. A wall time that a clock
// change skips resolves to the next one that exists (a day whose midnight never happened starts
// at 01:00), and a repeated wall time to its first occurrence.
class Reckoner {
public:
    explicit Reckoner(const Calendar& calendar) {
        // A zone that is not known names no day at all, rather than the days of GMT.
        std::unique_ptr<icu::TimeZone> zone = knownTimeZone(calendar.timeZoneID);
        if (!zone) return;
        UErrorCode status = U_ZERO_ERROR;
        // The ICU calendar takes ownership of the zone, hence release.
        cal_ = std::make_unique<icu::GregorianCalendar>(zone.release(), icu::Locale(calendar.localeID.c_str()), status);
        if (U_FAILURE(status)) {
            cal_.reset();
            return;
        }
        // Without a valid first weekday the calendar keeps the one of its locale.
        if (calendar.firstWeekday && *calendar.firstWeekday >= 1 && *calendar.firstWeekday <= 7)
            cal_->setFirstDayOfWeek(static_cast<UCalendarDaysOfWeek>(*calendar.firstWeekday));
        cal_->setLenient(true);
        cal_->setSkippedWallTimeOption(UCAL_WALLTIME_NEXT_VALID);
        cal_->setRepeatedWallTimeOption(UCAL_WALLTIME_FIRST);
    }

    std::optional<DateInterval> interval(const Span& span, Date now) {
        if (!cal_) return std::nullopt;
        UDate t = now.secondsSince1970 * 1000.0;
        switch (span.kind) {
        case Span::day: return dayContaining(adding(t, UCAL_DATE, span.value));
        case Span::week: return weekContaining(adding(t, UCAL_WEEK_OF_YEAR, span.value));
        case Span::month: return monthContaining(adding(t, UCAL_MONTH, span.value));
        case Span::weekday: {
            auto today = fields(t);
            if (!today) return std::nullopt;
            // Days back to the latest such weekday, today included: on a Wednesday (4), Monday (2)
            // gives 2 and Friday (6) gives 5.
            int back = (today->weekday - span.value + 7) % 7;
            return dayContaining(adding(t, UCAL_DATE, -back));
        }
        case Span::morning: {
            auto today = fields(t);
            if (!today) return std::nullopt;
            // The morning runs from the start of the day to noon, whatever the hour is now.
            auto start = wallTime(today->year, today->month, today->day, 0);
            auto noon = wallTime(today->year, today->month, today->day, 12);
            if (!start || !noon || *noon <= *start) return std::nullopt;
            return DateInterval{*start, *noon};
        }
        }
        return std::nullopt;
    }

private:
    struct Fields {
        int year, month, day, weekday;
    };

    std::optional<UDate> adding(UDate t, UCalendarDateFields field, int amount) {
        UErrorCode status = U_ZERO_ERROR;
        cal_->setTime(t, status);
        // add pins a day the new month lacks to its last day, so a month back from 31 March lands
        // in February, not in March again.
        cal_->add(field, amount, status);
        UDate out = cal_->getTime(status);
        if (U_FAILURE(status)) return std::nullopt;
        return out;
    }

    std::optional<Fields> fields(UDate t) {
        UErrorCode status = U_ZERO_ERROR;
        cal_->setTime(t, status);
        Fields f{cal_->get(UCAL_EXTENDED_YEAR, status), cal_->get(UCAL_MONTH, status),
                 cal_->get(UCAL_DATE, status), cal_->get(UCAL_DAY_OF_WEEK, status)};
        if (U_FAILURE(status)) return std::nullopt;
        return f;
    }

    // Day numbers past the month's end roll over (lenient), which makes "the next day" easy.
    std::optional<Date> wallTime(int year, int month, int day, int hour) {
        UErrorCode status = U_ZERO_ERROR;
        // Drops what an earlier call left behind; otherwise its minutes, seconds and milliseconds
        // would leak into the new wall time.
        cal_->clear();
        cal_->set(UCAL_EXTENDED_YEAR, year);
        // ICU months count from 0, and fields returns them that way, so none is converted.
        cal_->set(UCAL_MONTH, month);
        cal_->set(UCAL_DATE, day);
        cal_->set(UCAL_HOUR_OF_DAY, hour);
        UDate out = cal_->getTime(status);
        if (U_FAILURE(status)) return std::nullopt;
        return Date{out / 1000.0};
    }

    std::optional<DateInterval> between(std::optional<Date> start, std::optional<Date> end) {
        if (!start || !end || *end <= *start) return std::nullopt;
        return DateInterval{*start, *end};
    }

    std::optional<DateInterval> dayContaining(std::optional<UDate> t) {
        auto f = t ? fields(*t) : std::nullopt;
        if (!f) return std::nullopt;
        // The end is the next midnight by the wall clock, not 24 hours on, so a day with a clock
        // change comes out with its true length.
        return between(wallTime(f->year, f->month, f->day, 0), wallTime(f->year, f->month, f->day + 1, 0));
    }

    std::optional<DateInterval> weekContaining(std::optional<UDate> t) {
        auto f = t ? fields(*t) : std::nullopt;
        if (!f) return std::nullopt;
        // Steps back to the first day of the week, and may go below 1: Wednesday the 1st in a week
        // starting Monday gives 1 - 2 = -1, which the lenient calendar rolls into the month
        // before.
        int first = (f->day - (f->weekday - cal_->getFirstDayOfWeek() + 7) % 7);
        return between(wallTime(f->year, f->month, first, 0), wallTime(f->year, f->month, first + 7, 0));
    }

    std::optional<DateInterval> monthContaining(std::optional<UDate> t) {
        auto f = t ? fields(*t) : std::nullopt;
        if (!f) return std::nullopt;
        // In December month + 1 is 12, which rolls over to January of the next year.
        return between(wallTime(f->year, f->month, 1, 0), wallTime(f->year, f->month + 1, 1, 0));
    }

    std::unique_ptr<icu::GregorianCalendar> cal_;
};

std::string joinedSkipping(const std::vector<std::string>& words, std::size_t skipFrom, std::size_t skipCount) {
    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i >= skipFrom && i < skipFrom + skipCount) continue;
        if (!out.empty()) out += ' ';
        out += words[i];
    }
    return out;
}

} // namespace

ParsedQuery QueryParser::parse(std::string_view text, Date now, const Calendar& calendar) {
    const std::vector<std::string> words = splitAtWhiteSpace(text);
    std::vector<std::string> keys;
    keys.reserve(words.size());
    for (const auto& w : words) keys.push_back(keyOf(w));

    std::unique_ptr<Reckoner> reckoner; // made only when a phrase matches
    // The phrases are the outer loop, so the order of the table beats the position in the text:
    // "today last month" takes "last month" and leaves "today".
    for (const TimePhrase& phrase : timePhrases()) {
        const std::size_t k = phrase.words.size();
        // Written as a sum because keys.size() - k would wrap around when the text is shorter than
        // the phrase.
        for (std::size_t s = 0; s + k <= keys.size(); ++s) {
            if (!std::equal(phrase.words.begin(), phrase.words.end(), keys.begin() + static_cast<std::ptrdiff_t>(s)))
                continue;
            if (!reckoner) reckoner = std::make_unique<Reckoner>(calendar);
            // A phrase without an interval is passed over and the search goes on. The rest is
            // joined from the typed words with single spaces and may be empty.
            if (auto range = reckoner->interval(phrase.span, now)) return ParsedQuery{joinedSkipping(words, s, k), range};
        }
    }
    return ParsedQuery{trimmingBlanks(text), std::nullopt};
}

} // namespace orvane
