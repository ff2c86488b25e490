/*
 * Builds calendar text in two stages. write() first collects whole content lines, passing free
 * text through escaped() and times through utcStamp() or dateValue(); it then cuts each line with
 * fold() and ends every piece with CR LF. Escaping has to come before folding, because the added
 * backslashes count towards the line length.
 */
#include "OrvaneCore/Analysis/ICalendarWriter.h"

#include "OrvaneCore/Support/CalendarMath.h"
#include "OrvaneCore/Support/IcuText.h"

#include <cstdio>

namespace orvane::ICalendarWriter {

namespace {

// Calendar applications recognise an event by its UID, so a change here makes an event they
// already hold look new.
constexpr std::string_view uidDomain = "orvane.app";
constexpr std::size_t firstLineOctets = 75;
// One less than the first line, since the leading blank takes an octet.
constexpr std::size_t laterLineOctets = 74;

std::string formatted(const char* format, int a, int b, int c) {
    char out[64];
    std::snprintf(out, sizeof out, format, a, b, c);
    return out;
}

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so replacing one backslash by two does not loop
    // forever; `from` must not be empty.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

std::string escaped(std::string_view text) {
    // iCalendar TEXT allows the tab but no other control character; CR and LF are escaped below.
    std::string out;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if ((u < 0x20 && c != '\t' && c != '\r' && c != '\n') || u == 0x7F) continue;
        out.push_back(c);
    }
    // Backslashes go first, or those added for semicolons and commas would be doubled.
    replaceAll(out, "\\", "\\\\");
    replaceAll(out, ";", "\\;");
    replaceAll(out, ",", "\\,");
    // The pair goes before its single characters, so a CR LF gives one escaped break rather than
    // two.
    replaceAll(out, "\r\n", "\\n");
    replaceAll(out, "\n", "\\n");
    // A bare CR ends a line for lenient readers and would let recognised text start a property
    // of its own, so it is escaped like a line feed.
    replaceAll(out, "\r", "\\n");
    return out;
}

std::vector<std::string> fold(std::string_view line) {
    const IcuText text(line);
    std::vector<std::string> pieces;
    std::string current;
    for (int32_t i = 0; i < text.characterCount(); ++i) {
        const std::string character = text.characters(i, i + 1);
        const std::size_t limit = pieces.empty() ? firstLineOctets : laterLineOctets;
        // An empty piece is never closed: a single character longer than the limit stays whole
        // rather than leaving a blank continuation line behind.
        if (!current.empty() && current.size() + character.size() > limit) {
            pieces.push_back(std::move(current));
            current.clear();
        }
        current += character;
    }
    pieces.push_back(std::move(current));
    // The blanks are added last, so the limits above count text only: 160 ASCII characters become
    // pieces of 75, 74 and 11, before the blanks.
    for (std::size_t i = 1; i < pieces.size(); ++i) pieces[i].insert(0, " ");
    return pieces;
}

std::string utcStamp(Date date) {
    auto p = CalendarMath::parts(date, Calendar{"UTC", "en_US_POSIX", std::nullopt});
    // A date that yields no parts is written with the default parts instead of failing.
    if (!p) p = CalendarMath::DateParts{};
    return formatted("%04d%02d%02d", p->year, p->month, p->day) + "T" +
           formatted("%02d%02d%02d", p->hour, p->minute, p->second) + "Z";
}

std::string dateValue(Date date, const Calendar& calendar) {
    const auto p = CalendarMath::parts(date, calendar).value_or(CalendarMath::DateParts{});
    return formatted("%04d%02d%02d", p.year, p.month, p.day);
}

std::string write(const CalendarEvent& event, Date stamp, const Calendar& calendar) {
    std::vector<std::string> lines = {"BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//Orvane//Smart Actions//EN",
                                      "CALSCALE:GREGORIAN", "METHOD:PUBLISH", "BEGIN:VEVENT"};
    lines.push_back("UID:" + event.uid + "@" + std::string(uidDomain));
    lines.push_back("DTSTAMP:" + utcStamp(stamp));
    if (event.isAllDay) {
        lines.push_back("DTSTART;VALUE=DATE:" + dateValue(event.start, calendar));
        // iCalendar treats DTEND as exclusive and no day is added here, so an all-day event on 5
        // March alone needs an end on 6 March.
        lines.push_back("DTEND;VALUE=DATE:" + dateValue(event.end, calendar));
    } else {
        lines.push_back("DTSTART:" + utcStamp(event.start));
        lines.push_back("DTEND:" + utcStamp(event.end));
    }
    // The title is written even when empty; an empty location or note leaves its property out.
    lines.push_back("SUMMARY:" + escaped(event.title));
    if (event.location && !event.location->empty()) lines.push_back("LOCATION:" + escaped(*event.location));
    if (event.notes && !event.notes->empty()) lines.push_back("DESCRIPTION:" + escaped(*event.notes));
    lines.push_back("END:VEVENT");
    lines.push_back("END:VCALENDAR");

    std::string out;
    for (const auto& line : lines)
        for (const auto& piece : fold(line)) out += piece + "\r\n";
    return out;
}

} // namespace orvane::ICalendarWriter
