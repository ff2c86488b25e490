/*
 * Finds dates and times in a text with regular expressions and turns each phrase into a moment
 * reckoned from now. dateTokens runs first and settles overlaps between dates; timeTokens then
 * skips times that overlap a date, so the order of the two matters. matches joins each date with
 * at most one time beside it, gives the times left over to today, and reports positions as UTF-8
 * offsets; until then they are UTF-16 offsets with the end excluded. It asks Resolver whether it
 * is usable before anything else, since nearest relies on today being known.
 */
#include "OrvaneCore/Analysis/RuleDateDetector.h"

#include "OrvaneCore/Analysis/DatePhrases.h"
#include "OrvaneCore/Support/CalendarMath.h"
#include "OrvaneCore/Support/IcuConversion.h"
#include "OrvaneCore/Support/IcuRegex.h"

#include <unicode/locid.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace orvane {

namespace {

std::string escapedWord(std::string_view word) {
    std::string out;
    for (char c : word) {
        // A space stands for any run of white space, so a phrase still matches across a double
        // space or a line break.
        if (c == ' ') out += "\\s+";
        else if (std::string_view("\\^$.|?*+()[]{}-~@").find(c) != std::string_view::npos) out += std::string{'\\', c};
        else out += c;
    }
    return out;
}

// Longer words come first because the regex takes the first alternative that fits. The group
// around them does not capture, so the words never shift the group numbers read later.
template <class List, class Text> std::string alternation(const List& list, Text text) {
    std::vector<std::string_view> words;
    for (const auto& item : list) words.push_back(text(item));
    std::stable_sort(words.begin(), words.end(), [](auto a, auto b) { return a.size() > b.size(); });
    std::string out;
    for (auto w : words) out += (out.empty() ? "" : "|") + escapedWord(w);
    return "(?:" + out + ")";
}

std::string wordAlternation(const std::vector<DatePhrases::Word>& list) {
    return alternation(list, [](const DatePhrases::Word& w) { return w.text; });
}
std::string wordAlternation(const std::vector<std::string_view>& list) {
    return alternation(list, [](std::string_view w) { return w; });
}

constexpr uint32_t caseless = UREGEX_CASE_INSENSITIVE;

// In the code below groups[0] is the first capturing group, one less than the number inside an
// expression. So the \2 in numeric is groups[1], the separator, and makes a year follow the same
// sign: "12/5-2024" gives no numeric match.
struct Patterns {
    IcuRegex iso{R"((?<![\d:])(\d{4})-(\d{1,2})-(\d{1,2})(?![\d:]))"};
    IcuRegex numeric{R"((?<![\d:./\-])(\d{1,2})([/.\-])(\d{1,2})(?:\2(\d{4}|\d{2}))?(?![\d:]|[/.\-]\d))"};
    IcuRegex dayMonth{R"((?<!\d)(\d{1,2})(?:st|nd|rd|th)?\s+(?:of\s+)?()" + wordAlternation(DatePhrases::months()) +
                          R"()\b\.?(?:,?\s*(\d{4})(?!\d))?)",
                      caseless};
    IcuRegex monthDay{R"(\b()" + wordAlternation(DatePhrases::months()) +
                          R"()\b\.?\s+(\d{1,2})(?:st|nd|rd|th)?(?!\d)(?:,?\s*(\d{4})(?!\d))?)",
                      caseless};
    IcuRegex vietnamese{R"((?:ngày\s+)?(?<!\d)(\d{1,2})\s+tháng\s+(\d{1,2})(?!\d)(?:\s*,?\s*năm\s+(\d{4})(?!\d))?)",
                        caseless};
    IcuRegex relative{R"(\b()" + wordAlternation(DatePhrases::relativeDays()) + R"()\b)", caseless};
    IcuRegex weekday{R"(\b(?:()" + wordAlternation(DatePhrases::nextWords()) + R"()\s+)?()" + wordAlternation(DatePhrases::weekdays()) +
                         R"()\b(?:\s+()" + wordAlternation(DatePhrases::nextWords()) + R"()\b)?)",
                     caseless};
    // hour, then ":mm", "h[mm]", "giờ [mm]", ".mm" before am/pm, or nothing before am/pm; am/pm;
    // a part of day.
    IcuRegex time{R"((?<![\d:.,/])(\d{1,2})\s*(?::\s*(\d{2})(?!\d)|h(?!\p{L})\s*(\d{2})?(?!\d)|giờ(?:\s*(\d{1,2})(?:\s*phút)?)?|\.(\d{2})(?=\s*[ap]\.?m\b)|(?=\s*[ap]\.?m\b))(?:\s*([ap])\.?m\b\.?)?(?:\s*(?:buổi\s+)?()" +
                      wordAlternation(DatePhrases::dayParts()) + R"()\b)?)",
                  caseless};
    IcuRegex dayPart{R"(\b(?:buổi\s+)?()" + wordAlternation(DatePhrases::dayParts()) + R"()\b)", caseless};
    IcuRegex rangeGap{R"(^\s*)" + wordAlternation(DatePhrases::rangeJoiners()) + R"(\s*$)", caseless};
    // Each part is optional, so white space alone, a comma or nothing at all also joins a date and
    // a time.
    IcuRegex joinGap{R"(^\s*,?\s*(?:)" + wordAlternation(DatePhrases::dateTimeJoiners()) + R"(\s*)?$)", caseless};
    // A word that announces a date, ending right before a token ("Due: 15/3").
    IcuRegex contextBefore{R"((?<!\p{L})(?:)" + wordAlternation(DatePhrases::dateContextWords()) + R"()\s*:?\s*$)", caseless};
};

const Patterns& datePatterns() {
    static const Patterns p;
    return p;
}

int lookup(const std::vector<DatePhrases::Word>& list, icu::UnicodeString text) {
    text.toLower(icu::Locale::getRoot());
    std::string key;
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        const UChar32 c = text.char32At(i);
        if (u_isUWhiteSpace(c)) {
            if (!key.empty() && key.back() != ' ') key += ' ';
        } else {
            icu::UnicodeString(c).toUTF8String(key);
        }
    }
    // No entry gives 0, so the callers pass only text captured by a pattern built from the same
    // list.
    for (const auto& w : list)
        if (w.text == key) return w.value;
    return 0;
}

bool containsLowercased(const std::vector<std::string_view>& list, icu::UnicodeString text) {
    std::string key;
    text.toLower(icu::Locale::getRoot()).toUTF8String(key);
    return std::find(list.begin(), list.end(), key) != list.end();
}

struct Day {
    int year, month, day;
};

struct DateToken {
    int32_t start, end;
    Day day;
    // A bare "12/10" or "3-5", with no date word before it and no padded part, is as often a
    // size, a score or a range of pages: it counts as a date only when joined to a time.
    bool needsTime = false;
};

struct TimeToken {
    int32_t start, end;
    int hour, minute;
    double duration = 0;
    bool partOnly = false; // a part of day alone ("buổi sáng"), which only qualifies a date
    // Set once a date has taken this time, so no second date gets it and it is not reported again
    // for today.
    bool used = false;
};

class Resolver {
public:
    Resolver(Date now, const Calendar& calendar) : calendar_(calendar) {
        today_ = CalendarMath::parts(now, calendar);
        // Noon rather than midnight is the base for adding days: an hour gained or lost by a clock
        // change then stays within the day.
        if (today_) nowDay_ = CalendarMath::date({today_->year, today_->month, today_->day, 12, 0, 0}, calendar);
        now_ = now;
    }

    bool usable() const { return today_.has_value(); }

    std::optional<Day> exact(int year, int month, int day) const {
        if (!CalendarMath::date({year, month, day, 0, 0, 0}, calendar_)) return std::nullopt;
        return Day{year, month, day};
    }

    // A day and month without a year: the year that puts it nearest to now.
    std::optional<Day> nearest(int month, int day) const {
        // With now at 20 December 2024, 5 January is about 350 days away in 2024 and 16 in 2025,
        // so 2025 wins.
        std::optional<Day> best;
        double bestDistance = 0;
        for (int year = today_->year - 1; year <= today_->year + 1; ++year) {
            auto at = CalendarMath::date({year, month, day, 12, 0, 0}, calendar_);
            if (!at) continue;
            const double distance = std::abs(at->secondsSince(now_));
            if (!best || distance < bestDistance) best = Day{year, month, day}, bestDistance = distance;
        }
        return best;
    }

    std::optional<Day> fromToday(int days) const {
        if (!nowDay_) return std::nullopt;
        auto at = CalendarMath::addingDays(*nowDay_, days, calendar_);
        auto p = at ? CalendarMath::parts(*at, calendar_) : std::nullopt;
        if (!p) return std::nullopt;
        return Day{p->year, p->month, p->day};
    }

    // The next such weekday from today on (today itself counts unless `next` was said).
    std::optional<Day> weekday(int target, bool next) const {
        if (!nowDay_) return std::nullopt;
        const int current = weekdayOf(*today_);
        // Always 0 to 6 days ahead: on a Wednesday (4), Friday (6) gives 2 and Monday (2) gives 5.
        int delta = (target - current + 7) % 7;
        // next changes only the case of today's own weekday: "next Friday" on a Wednesday is still
        // 2 days away.
        if (next && delta == 0) delta = 7;
        return fromToday(delta);
    }

    std::optional<Date> moment(const Day& day, int hour, int minute) const {
        return CalendarMath::date({day.year, day.month, day.day, hour, minute, 0}, calendar_);
    }

private:
    // Days since 1970-01-01 (a Thursday) by the days-from-civil formula, then the weekday.
    static int weekdayOf(const CalendarMath::DateParts& p) {
        int y = p.year, m = p.month;
        // January and February count as the last months of the year before, which puts the leap
        // day at the year's end.
        if (m <= 2) y -= 1;
        // An era is 400 years; the subtraction makes the division round down for negative years.
        const int era = (y >= 0 ? y : y - 399) / 400;
        const int yoe = y - era * 400;
        // Days since 1 March: 1 March gives 0, 1 April gives (153 + 2) / 5 = 31.
        const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + p.day - 1;
        const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
        const long days = static_cast<long>(era) * 146097 + doe - 719468; // days since 1970-01-01, a Thursday
        // Day 0 gives (0 + 4) % 7 + 1 = 5, Thursday. The second modulo lifts the negative
        // remainder of days before 1970.
        return static_cast<int>(((days + 4) % 7 + 7) % 7) + 1;            // 1 = Sunday
    }

    // Only a reference, so the calendar must outlive the resolver.
    const Calendar& calendar_;
    std::optional<CalendarMath::DateParts> today_;
    std::optional<Date> nowDay_;
    Date now_;
};

int number(const icu::UnicodeString& text, const IcuRegex::Range& r) {
    // -1 marks a group that took no part, which callers read as no year or no minutes.
    if (!r.matched()) return -1;
    std::string s;
    text.tempSubStringBetween(r.start, r.end).toUTF8String(s);
    return std::atoi(s.c_str());
}

icu::UnicodeString groupText(const icu::UnicodeString& text, const IcuRegex::Range& r) {
    return r.matched() ? text.tempSubStringBetween(r.start, r.end) : icu::UnicodeString();
}

// Without a year, "05/03" (a padded part) and "Due 5/3" (a date word before it) read as dates.
bool hasDateContext(const icu::UnicodeString& text, const IcuRegex::Match& m) {
    for (const auto& part : {m.groups[0], m.groups[2]})
        if (part.end - part.start == 2 && text.charAt(part.start) == u'0') return true;
    return datePatterns().contextBefore.found(text.tempSubString(0, m.whole.start));
}

std::vector<DateToken> dateTokens(const icu::UnicodeString& text, const Resolver& resolver) {
    const auto& p = datePatterns();
    std::vector<DateToken> all;
    auto add = [&](const IcuRegex::Match& m, std::optional<Day> day, bool needsTime = false) {
        // A finding without a day is dropped here, before overlaps are weighed, so it cannot push
        // out one that has a day.
        if (day) all.push_back({m.whole.start, m.whole.end, *day, needsTime});
    };
    for (const auto& m : p.iso.findAll(text))
        add(m, resolver.exact(number(text, m.groups[0]), number(text, m.groups[1]), number(text, m.groups[2])));
    for (const auto& m : p.numeric.findAll(text)) {
        // The groups are read as day and month first and swapped below where needed: 3/25/24
        // starts as day 3 of month 25 and ends as 25 March 2024.
        int day = number(text, m.groups[0]), month = number(text, m.groups[2]);
        const int year = number(text, m.groups[3]);
        const icu::UnicodeString separator = groupText(text, m.groups[1]);
        // "7.15" without a year is a time of day, not a date.
        if (year < 0 && separator == u".") continue;
        // Day first, as Vietnamese and most of the world write it, unless only the other order
        // exists; with a dash the other order is a range ("pages 12-15"), never a date.
        if (month > 12 && day <= 12 && separator != u"-") std::swap(day, month);
        // Two-digit years fall in 2000 to 2099. Only a date without a year can need a time.
        if (year >= 0) add(m, resolver.exact(year < 100 ? 2000 + year : year, month, day));
        else add(m, resolver.nearest(month, day), !hasDateContext(text, m));
    }
    auto named = [&](const IcuRegex::Match& m, int dayGroup, int monthGroup, int yearGroup) {
        const int day = number(text, m.groups[dayGroup]);
        const int month = lookup(DatePhrases::months(), groupText(text, m.groups[monthGroup]));
        const int year = number(text, m.groups[yearGroup]);
        add(m, year >= 0 ? resolver.exact(year, month, day) : resolver.nearest(month, day));
    };
    for (const auto& m : p.dayMonth.findAll(text)) named(m, 0, 1, 2);
    for (const auto& m : p.monthDay.findAll(text)) named(m, 1, 0, 2);
    for (const auto& m : p.vietnamese.findAll(text)) {
        const int day = number(text, m.groups[0]), month = number(text, m.groups[1]), year = number(text, m.groups[2]);
        add(m, year >= 0 ? resolver.exact(year, month, day) : resolver.nearest(month, day));
    }
    for (const auto& m : p.relative.findAll(text))
        add(m, resolver.fromToday(lookup(DatePhrases::relativeDays(), groupText(text, m.groups[0]))));
    for (const auto& m : p.weekday.findAll(text)) {
        const bool next = m.groups[0].matched() || m.groups[2].matched();
        add(m, resolver.weekday(lookup(DatePhrases::weekdays(), groupText(text, m.groups[1])), next));
    }
    // The longest of overlapping findings wins, then the earliest.
    std::stable_sort(all.begin(), all.end(), [](const DateToken& a, const DateToken& b) {
        return (a.end - a.start) != (b.end - b.start) ? (a.end - a.start) > (b.end - b.start) : a.start < b.start;
    });
    std::vector<DateToken> kept;
    for (const auto& t : all)
        if (std::none_of(kept.begin(), kept.end(), [&](const DateToken& k) { return t.start < k.end && k.start < t.end; }))
            kept.push_back(t);
    std::sort(kept.begin(), kept.end(), [](const DateToken& a, const DateToken& b) { return a.start < b.start; });
    return kept;
}

std::optional<TimeToken> timeToken(const icu::UnicodeString& text, const IcuRegex::Match& m) {
    int hour = number(text, m.groups[0]);
    // At most one of the four minute groups, one for each way of writing, is matched. The others
    // give -1, so the maximum is the minutes, and the 0 covers "9h" or "9 am".
    int minute = std::max({number(text, m.groups[1]), number(text, m.groups[2]), number(text, m.groups[3]),
                           number(text, m.groups[4]), 0});
    const icu::UnicodeString meridiem = groupText(text, m.groups[5]).toLower();
    const icu::UnicodeString part = groupText(text, m.groups[6]);
    // 12 pm stays 12 and 12 am becomes 0. Without am or pm, a part of day in pmWords adds 12 in
    // the same way, so 3 becomes 15.
    if (meridiem == u"p" && hour < 12) hour += 12;
    else if (meridiem == u"a" && hour == 12) hour = 0;
    else if (meridiem.isEmpty() && !part.isEmpty() && hour < 12 && containsLowercased(DatePhrases::pmWords(), part)) hour += 12;
    if (hour > 23 || minute > 59) return std::nullopt;
    return TimeToken{m.whole.start, m.whole.end, hour, minute};
}

bool overlaps(int32_t start, int32_t end, const std::vector<DateToken>& dates) {
    return std::any_of(dates.begin(), dates.end(), [&](const DateToken& d) { return start < d.end && d.start < end; });
}

std::vector<TimeToken> timeTokens(const icu::UnicodeString& text, const std::vector<DateToken>& dates) {
    const auto& p = datePatterns();
    std::vector<TimeToken> times;
    for (const auto& m : p.time.findAll(text))
        if (auto t = timeToken(text, m); t && !overlaps(t->start, t->end, dates)) times.push_back(*t);
    // "10:00 - 11:30": one time lasting until the second.
    std::vector<TimeToken> joined;
    for (std::size_t i = 0; i < times.size(); ++i) {
        TimeToken t = times[i];
        // Only the next time is looked at and then skipped by ++i, so in "9:00 - 10:00 - 11:00"
        // the first two form a range and 11:00 stands alone.
        if (i + 1 < times.size() && p.rangeGap.matchesWhole(text.tempSubStringBetween(t.end, times[i + 1].start))) {
            const auto& until = times[i + 1];
            // 22:00 - 01:30 gives -1230 minutes, or -73800 seconds; adding a day makes it 12600,
            // three and a half hours. Two equal times make a full day.
            double seconds = ((until.hour - t.hour) * 60 + (until.minute - t.minute)) * 60.0;
            if (seconds <= 0) seconds += 86400;
            t.duration = seconds;
            t.end = until.end;
            ++i;
        }
        joined.push_back(t);
    }
    // Parts of day already taken into a time or lying in a date are skipped, so what is added here
    // stands alone; its hour is the value in dayParts.
    for (const auto& m : p.dayPart.findAll(text)) {
        if (overlaps(m.whole.start, m.whole.end, dates) ||
            std::any_of(joined.begin(), joined.end(), [&](const TimeToken& t) { return m.whole.start < t.end && t.start < m.whole.end; }))
            continue;
        joined.push_back({m.whole.start, m.whole.end, lookup(DatePhrases::dayParts(), groupText(text, m.groups[0])), 0, 0, true});
    }
    // matches takes the first time that fits, so text order decides there.
    std::sort(joined.begin(), joined.end(), [](const TimeToken& a, const TimeToken& b) { return a.start < b.start; });
    return joined;
}

} // namespace

std::vector<DateMatch> RuleDateDetector::matches(std::string_view utf8) const {
    const Resolver resolver(now_, calendar_);
    if (!resolver.usable()) return {};
    const auto text = icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    const auto& p = datePatterns();
    const auto dates = dateTokens(text, resolver);
    auto times = timeTokens(text, dates);

    struct Phrase {
        int32_t start, end;
        std::optional<Date> date;
        double duration;
    };
    std::vector<Phrase> phrases;
    for (const auto& d : dates) {
        int32_t start = d.start, end = d.end;
        TimeToken* time = nullptr;
        // The first unused time on either side wins, so one before the date beats one after it. A
        // part of day alone joins only when it follows the date.
        for (auto& t : times) {
            if (t.used) continue;
            const bool after = t.start >= d.end && p.joinGap.matchesWhole(text.tempSubStringBetween(d.end, t.start));
            const bool before = !t.partOnly && t.end <= d.start &&
                                p.joinGap.matchesWhole(text.tempSubStringBetween(t.end, d.start));
            if (after || before) {
                time = &t;
                break;
            }
        }
        // "12/10" alone ends here; "12/10, 9:00" goes on as 12 October at 9:00.
        if (!time && d.needsTime) continue;
        if (time) {
            time->used = true;
            start = std::min(start, time->start);
            end = std::max(end, time->end);
        }
        // Without a time the moment is the start of the day. It may be empty, and the phrase is
        // reported all the same.
        phrases.push_back({start, end, time ? resolver.moment(d.day, time->hour, time->minute) : resolver.moment(d.day, 0, 0),
                           time ? time->duration : 0});
    }
    // Times no date took are read as today's, even when the hour has passed; a part of day alone
    // is dropped.
    for (const auto& t : times) {
        if (t.used || t.partOnly) continue;
        auto today = resolver.fromToday(0);
        phrases.push_back({t.start, t.end, today ? resolver.moment(*today, t.hour, t.minute) : std::nullopt, t.duration});
    }
    // Dates were added before the leftover times, so the phrases are put back in text order.
    std::sort(phrases.begin(), phrases.end(), [](const Phrase& a, const Phrase& b) { return a.start < b.start; });

    std::vector<DateMatch> out;
    for (const auto& phrase : phrases)
        out.push_back({utf8Offset(text, phrase.start), utf8Offset(text, phrase.end), phrase.date, phrase.duration});
    return out;
}

} // namespace orvane
