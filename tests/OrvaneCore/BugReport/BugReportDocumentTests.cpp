/*
 * Checks the pieces a bug report is assembled from: image names, headings, notes, step details,
 * the environment table and step times. Each test builds plain values, calls one function and
 * compares the exact text or list that comes back, mostly over a table of cases. Nothing is shared
 * between tests except the helpers below, which make a place and two recognisable formatters. The
 * expected strings are literal, so a change in spacing, rounding or order fails here.
 */
#include "OrvaneCore/BugReport/BugEnvironment.h"
#include "OrvaneCore/BugReport/BugReport.h"
#include "OrvaneCore/BugReport/BugReportText.h"
#include "OrvaneCore/BugReport/BugStepTimes.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// Each call makes its own id, so two places built from equal arguments match by content and not by
// identity; the environment test relies on this for its repeated "Bug 12".
CaptureContext placeContext(const std::string& title, const std::string& url, const std::string& path = "") {
    return CaptureContext(LanternID::make(), title, url, path);
}

// Parentheses mark a part that went through the plain formatter and an arrow one that went through
// the link formatter, so the expected strings also show which callback was chosen.
const auto metaPlain = [](const std::string& text) { return "(" + text + ")"; };
const auto metaLink = [](const std::string& title, const std::string& address) { return title + "->" + address; };

} // namespace

// Positions count from zero and names from one: position 8 gives 09, and position 99 gives 100,
// where the padding no longer applies.
TEST(BugReportDocument, ImageNamesArePaddedToTwoDigitsAndNeverCut) {
    const std::vector<std::pair<std::size_t, std::string>> cases{
        {0, "01.png"}, {8, "09.png"}, {9, "10.png"}, {98, "99.png"}, {99, "100.png"}};
    for (const auto& [position, name] : cases) EXPECT_EQ(BugReport::imageName(position, "png"), name) << position;
    EXPECT_EQ(BugReport::imageName(0, "tar.gz"), "01.tar.gz");
}

// Each line is trimmed, blank ones are dropped and the rest are joined by one space. Blanks inside
// a line stay, which is why "second  half" keeps its two.
TEST(BugReportDocument, SingleLineBreaksAtEveryNewlineAndKeepsInnerBlanks) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"one\ntwo", "one two"},
        {"one\r\ntwo", "one two"},
        {"one\rtwo\vthree\ffour", "one two three four"},
        {"one\u0085two\u2028three\u2029four", "one two three four"},
        {"  first  \n\n\t\n  second  half\t\n\nthird", "first second  half third"},
        {" \t\r\n \u2029 ", ""},
        {"a\u00A0b", "a\u00A0b"},
        {"caf\u00E9 \u2014 ok", "caf\u00E9 \u2014 ok"},
    };
    for (const auto& [text, line] : cases) EXPECT_EQ(BugReportText::singleLine(text), line) << text;
}

TEST(BugReportDocument, HeadingFallsBackToTheUntitledLabel) {
    BugReportLabels labels;
    labels.untitled = "Rapport";
    EXPECT_EQ(BugReport{.title = " \n\r\n\t"}.heading(labels), "Rapport");
    EXPECT_EQ(BugReport{.title = "Save\n\nfails\r\n  twice"}.heading(labels), "Save fails twice");
}

TEST(BugReportDocument, NoteIsShownOnlyWhenItSaysSomethingTheCaptionDoesNot) {
    // Columns are caption, note and what is shown. Both texts are compared trimmed, but a doubled
    // inner space already makes the note different.
    const std::vector<std::tuple<std::string, std::optional<std::string>, std::optional<std::string>>> cases{
        {"Click Save", std::nullopt, std::nullopt},
        {"Click Save", " \n\t", std::nullopt},
        {" Click Save\n", "\nClick Save  ", std::nullopt},
        {"Click Save", "Click  Save", "Click  Save"},
        {"", "  said this\n", "said this"},
    };
    for (const auto& [caption, note, shown] : cases)
        EXPECT_EQ((BugReport::Step{.caption = caption, .note = note}.distinctNote()), shown) << caption;
}

TEST(BugReportDocument, MetaPartsAreTimeAppAndPlaceEachOnlyWhenThere) {
    const std::vector<std::pair<BugReport::Step, std::vector<std::string>>> cases{
        {{.time = "09:05", .appName = "Files"}, {"(09:05)", "(Files)"}},
        {{.time = "", .appName = ""}, {}},
        {{.time = "09:05", .context = placeContext("Report.odt - Writer", "", "/home/a/Report.odt")}, {"(09:05)", "(Report.odt)"}},
        {{.context = placeContext("Docs", "https://www.example.org/a?b=1")}, {"example.org->https://www.example.org/a?b=1"}},
        {{.context = placeContext("", "ftp://example.org/x")}, {}},
        {{.context = placeContext("", "", "")}, {}},
    };
    for (const auto& [step, parts] : cases) EXPECT_EQ(BugReportText::metaParts(step, metaPlain, metaLink), parts) << step.time;
}

TEST(BugReportDocument, ScreenTextGivesPixelsAndThePointsOfScaledScreens) {
    // Pixels are points times scale, with halves rounded up: 101 × 1.5 = 151.5 gives 152, and 3 ×
    // 1.5 = 4.5 gives 5. The points are added for scales above 1, with the scale cut to one
    // decimal.
    const std::vector<std::pair<BugEnvironment::Screen, std::string>> cases{
        {{1512, 982, 2}, "3024 \u00D7 1964 px (1512 \u00D7 982 pt @2x)"},
        {{1920, 1080, 1}, "1920 \u00D7 1080 px"},
        {{1280, 800, 1.5}, "1920 \u00D7 1200 px (1280 \u00D7 800 pt @1.5x)"},
        {{101, 3, 1.5}, "152 \u00D7 5 px (101 \u00D7 3 pt @1.5x)"},
        {{1000, 1000, 0.5}, "500 \u00D7 500 px"},
        {{101, 99, 1.25}, "126 \u00D7 124 px (101 \u00D7 99 pt @1.2x)"},
    };
    for (const auto& [screen, text] : cases) EXPECT_EQ(screen.text(), text);
}

TEST(BugReportDocument, EnvironmentListsEachAppAndPlaceOnceInStepOrder) {
    BugReportLabels labels;
    labels.system = "System";
    labels.mac = "Computer";
    const BugEnvironment environment{
        .systemVersion = "Debian GNU/Linux 13, Linux 6.12",
        .model = "ThinkPad X1",
        .screens = {{1512, 982, 2}, {1920, 1080, 1}},
        .apps = {{"Files", "46.1"}, {"Firefox", std::nullopt}, {"Files", "47"}, {"Terminal", "3.56"}},
        .contexts = {placeContext("Bug 12", "https://example.org/12"), placeContext("Bug 12", "https://example.org/12"),
                     placeContext("", "", "/tmp/a.txt"), placeContext("Notes", ""), placeContext("", "", "")},
    };
    // Apps are matched by name and the first version met wins, so Files stays at 46.1 although 47
    // follows. A place with neither title, address nor path adds no line.
    const std::vector<EnvironmentLine> expected{
        {"System", "Debian GNU/Linux 13, Linux 6.12"},
        {"Computer", "ThinkPad X1"},
        {"Screen", "3024 \u00D7 1964 px (1512 \u00D7 982 pt @2x); 1920 \u00D7 1080 px"},
        {"App", "Files 46.1"},
        {"App", "Firefox"},
        {"App", "Terminal 3.56"},
        {"Captured at", "Bug 12 \u2014 https://example.org/12"},
        {"Captured at", "/tmp/a.txt"},
        {"Captured at", "Notes"},
    };
    EXPECT_EQ(environment.lines(labels), expected);

    // The system line stands even with nothing else known, and even when empty.
    EXPECT_EQ(BugEnvironment{}.lines(labels), (std::vector<EnvironmentLine>{{"System", ""}}));
}

TEST(BugReportDocument, StepTimesRepeatTheDateOnlyOnAnotherDay) {
    const Calendar calendar{.timeZoneID = "Europe/Berlin", .localeID = "en_US"};
    // 15 December 2026 at 09:05:07, 23:59:59 and the next day at 00:00:30, Berlin time.
    const double first = 1797321907;
    // 09:05:07 plus 53692 seconds is 23:59:59, and 31 seconds later is 00:00:30 the next day, so
    // the date must return although barely any time has passed.
    const auto times = bugStepTimes({Date{first}, Date{first + 53692}, Date{first + 53723}}, calendar);
    ASSERT_EQ(times.size(), 3u);
    EXPECT_EQ(times[0], "Dec 15, 2026, 9:05:07\u202FAM");
    EXPECT_EQ(times[1], "11:59:59\u202FPM");
    EXPECT_EQ(times[2], "Dec 16, 2026, 12:00:30\u202FAM");
    EXPECT_TRUE(bugStepTimes({}, calendar).empty());
}
