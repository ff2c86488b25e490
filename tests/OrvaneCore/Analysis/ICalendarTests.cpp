/*
 * Follows a detected date through the event built from it to the iCalendar text written for that
 * event. The event tests cover durations, fallback titles and day lengths; the writer tests cover
 * escaping, folding and time stamps, partly against stored golden files. Those comparisons are
 * byte for byte, so the uid, the stamp and the calendar are all fixed values.
 */
#include "OrvaneCore/Analysis/CalendarEvent.h"
#include "OrvaneCore/Analysis/ICalendarWriter.h"
#include "OrvaneCore/Support/Uuid.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace orvane;

namespace {

const std::string fixedUID = "3F2504E0-4F89-11D3-9A0C-0305E82C3301";
const Date stamp{1740816000}; // 2025-03-01 08:00:00 UTC
const Calendar berlin{"Europe/Berlin", "en_US_POSIX", std::nullopt};

// Binary mode keeps the carriage returns as stored. A file that can't be opened gives an empty
// string, so it shows up as a mismatch.
std::string golden(const std::string& name) {
    std::ifstream in(std::filesystem::path(ORVANE_GOLDEN_DIR) / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

DetectedDate detected(Date date, bool hasTime, double duration = 0, std::string line = "Meeting 05/03") {
    return DetectedDate{date, duration, hasTime, "05/03", std::move(line)};
}

} // namespace

TEST(CalendarEvent, TimedEventsLastTheirDurationOrOneHour) {
    const Date at{1741185000};
    auto e = CalendarEvent(detected(at, true, 5400), "Budget", std::nullopt, std::nullopt, berlin);
    EXPECT_FALSE(e.isAllDay);
    EXPECT_EQ(e.start, at);
    EXPECT_EQ(e.end.secondsSince(e.start), 5400);
    // A zero or negative duration counts as none and gives the default hour.
    for (double none : {0.0, -30.0})
        EXPECT_EQ(CalendarEvent(detected(at, true, none), "x", {}, {}, berlin).end.secondsSince(at), 3600);
    EXPECT_EQ(Uuid::parse(e.uid)->text(), e.uid);
    // Each event gets a new uid, even from the same detection, which is why the golden tests set
    // their own.
    EXPECT_NE(e.uid, CalendarEvent(detected(at, true), "x", {}, {}, berlin).uid);
}

TEST(CalendarEvent, TitleFallsBackToTheLineAndEmptyTextsStay) {
    const Date at{1741185000};
    EXPECT_EQ(CalendarEvent(detected(at, true), std::nullopt, {}, {}, berlin).title, "Meeting 05/03");
    // An empty title is replaced like a missing one, while an empty location or note is kept as an
    // empty string.
    EXPECT_EQ(CalendarEvent(detected(at, true), "", {}, {}, berlin).title, "Meeting 05/03");
    auto e = CalendarEvent(detected(at, true), "T", "", "", berlin);
    EXPECT_EQ(e.location, "");
    EXPECT_EQ(e.notes, "");
}

TEST(CalendarEvent, AllDayEventsSpanTheirCalendarDayAcrossClockChanges) {
    // 30 March 2025 in Berlin has 23 hours, 26 October 2025 has 25.
    auto spring = CalendarEvent(detected(Date{1743328800}, false), "x", {}, {}, berlin);
    EXPECT_TRUE(spring.isAllDay);
    EXPECT_EQ(spring.start, Date{1743289200}); // 2025-03-29T23:00:00Z, midnight CET
    // The instant is noon in Berlin on 30 March. The day runs from 23:00 UTC to 22:00 UTC, so
    // adding a fixed 86400 seconds would end it an hour into 31 March.
    EXPECT_EQ(spring.end.secondsSince(spring.start), 23 * 3600);
    auto autumn = CalendarEvent(detected(Date{1761472800}, false), "x", {}, {}, berlin);
    EXPECT_EQ(autumn.end.secondsSince(autumn.start), 25 * 3600);
    auto utc = CalendarEvent(detected(Date{1743328800}, false), "x", {}, {}, Calendar{"UTC", "en_US_POSIX", std::nullopt});
    EXPECT_EQ(utc.end.secondsSince(utc.start), 86400);
}

TEST(ICalendarWriter, TimedEventMatchesGoldenFile) {
    // Mixes all three kinds of line break with a control character and 120 letters that force
    // folding. A break left unescaped would turn the ATTACH text into a property line of its own.
    std::string notes = "Line one\r\nLine two\nLine three\rATTACH:evil\x07 " + std::string();
    for (int i = 0; i < 12; ++i) notes += "abcdefghij";
    CalendarEvent event("Budget; Q1, plan \\ review", Date{1741185000}, Date{1741185000 + 5400}, false,
                        "12 Nguyễn Huệ, Quận 1", notes, fixedUID);
    EXPECT_EQ(ICalendarWriter::write(event, stamp, berlin), golden("timed-event.ics"));
}

TEST(ICalendarWriter, AllDayEventOnAClockChangeMatchesGoldenFile) {
    // Without a title the long line becomes the summary, so folding has to deal with multi-octet
    // letters.
    auto event = CalendarEvent(
        detected(Date{1743328800}, false, 0,
                 "Hội thảo chuyển đổi số dành cho doanh nghiệp vừa và nhỏ tại Thành phố Hồ Chí Minh 30/03/2025"),
        std::nullopt, "", std::nullopt, berlin);
    event.uid = fixedUID;
    const std::string text = ICalendarWriter::write(event, stamp, berlin);
    EXPECT_EQ(text, golden("allday-clock-change.ics"));
}

TEST(ICalendarWriter, EscapingKeepsBackslashesSingleAndDropsControlCharacters) {
    EXPECT_EQ(ICalendarWriter::escaped("a\\b;c,d"), "a\\\\b\\;c\\,d");
    EXPECT_EQ(ICalendarWriter::escaped("1\r\n2\n3\r4"), "1\\n2\\n3\\n4");
    // The literal has eight characters; the count of 9 takes in its terminating zero too, so that
    // is seen to be dropped as well. The tab stays.
    EXPECT_EQ(ICalendarWriter::escaped(std::string("t\tab\x01\x1f\x7f|", 9)), "t\tab|");
    CalendarEvent empty("", Date{0}, Date{3600}, false, "", "", fixedUID);
    const std::string text = ICalendarWriter::write(empty, Date{0}, berlin);
    EXPECT_NE(text.find("\r\nSUMMARY:\r\n"), std::string::npos);
    EXPECT_EQ(text.find("LOCATION"), std::string::npos);
    EXPECT_EQ(text.find("DESCRIPTION"), std::string::npos);
    EXPECT_TRUE(text.ends_with("END:VCALENDAR\r\n"));
    // Every line feed must follow a carriage return, including those made by folding.
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) EXPECT_EQ(text[at - 1], '\r');
}

TEST(ICalendarWriter, FoldsAt75OctetsBetweenCharacters) {
    // 12 + 188 = 200 octets. The first line takes 75, the second a blank and 74 more, and the
    // third a blank and the remaining 51.
    auto pieces = ICalendarWriter::fold("DESCRIPTION:" + std::string(188, 'x'));
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0].size(), 75u);
    EXPECT_EQ(pieces[1].size(), 75u);
    EXPECT_EQ(pieces[2].size(), 52u);
    EXPECT_EQ(pieces[1][0], ' ');
    // Three-octet characters never split, and each physical line stays within 75 octets.
    auto vi = ICalendarWriter::fold("SUMMARY:" + std::string(60, 'a') + "ệệệệệệệệệệ");
    // The prefix and letters take 68 octets, and two characters of three octets make 74. A third
    // would reach 77, so it moves to the next line.
    ASSERT_EQ(vi.size(), 2u);
    EXPECT_EQ(vi[0], "SUMMARY:" + std::string(60, 'a') + "ệệ");
    EXPECT_EQ(vi[1], " ệệệệệệệệ");
    // A character longer than a whole line stays whole instead of leaving a blank line before it.
    std::string huge = "e";
    // Each combining accent takes two octets, so the single visible character is 81 octets long.
    for (int i = 0; i < 40; ++i) huge += "\u0301";
    auto lone = ICalendarWriter::fold(huge);
    ASSERT_EQ(lone.size(), 1u);
    EXPECT_EQ(lone[0], huge);
    auto after = ICalendarWriter::fold("SUMMARY:" + huge);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0], "SUMMARY:");
    EXPECT_EQ(after[1], " " + huge);
}

TEST(ICalendarWriter, StampsAndDayValues) {
    // The fraction is cut off, not rounded up to the next second.
    EXPECT_EQ(ICalendarWriter::utcStamp(Date{1741185000.9}), "20250305T143000Z");
    // The same instant, 23:00 UTC, is already 30 March in Berlin, so the calendar's zone decides
    // the day.
    EXPECT_EQ(ICalendarWriter::dateValue(Date{1743289200}, berlin), "20250330");
    EXPECT_EQ(ICalendarWriter::dateValue(Date{1743289200}, Calendar{"UTC", "en_US_POSIX", std::nullopt}), "20250329");
}
