/*
 * Tests the text, date and export helpers shared across the core, mostly as tables of input and
 * expected output. The helpers are called directly and keep nothing between cases. Date results
 * depend on the zone and locale of the calendar passed in, which the tests change between checks
 * to show what each one affects. The last test holds three CSV guards to the same answers.
 */
#include "OrvaneCore/Support/CalendarMath.h"
#include "OrvaneCore/Analysis/TableWriter.h"
#include "OrvaneCore/Ledger/CSVField.h"
#include "OrvaneCore/Support/CsvFormulaGuard.h"
#include "OrvaneCore/Support/Json.h"
#include "OrvaneCore/Support/RelativeDateText.h"
#include "OrvaneCore/Support/SkeletonDateText.h"
#include "OrvaneCore/Support/TextFolding.h"
#include "OrvaneCore/Support/UnicodeText.h"
#include "OrvaneCore/Support/Uuid.h"

#include <gtest/gtest.h>

using namespace orvane;

TEST(Uuid, ParsesEitherCaseAndRejectsMalformedText) {
    auto u = Uuid::parse("3f2504e0-4f89-11d3-9a0c-0305e82c3301");
    ASSERT_TRUE(u);
    EXPECT_EQ(u->text(), "3F2504E0-4F89-11D3-9A0C-0305E82C3301");
    // In turn: empty, one digit short, a wrong separator, a digit that is not hexadecimal, and
    // braces around a valid id.
    for (const char* bad : {"", "3F2504E0-4F89-11D3-9A0C-0305E82C330", "3F2504E0X4F89-11D3-9A0C-0305E82C3301",
                            "3F2504E0-4F89-11D3-9A0C-0305E82C330G", "{3F2504E0-4F89-11D3-9A0C-0305E82C3301}"})
        EXPECT_FALSE(Uuid::parse(bad)) << bad;
}

TEST(TextFolding, FoldsCaseDiacriticsAndTheVietnameseD) {
    struct Case { const char* in; const char* out; };
    // The Vietnamese đ has no Unicode decomposition, so removing combining marks alone would leave
    // it in place. ß grows to two letters, so folded text can differ in length from its source.
    const Case cases[] = {{"Hôm qua", "hom qua"}, {"ĐÀ NẴNG", "da nang"}, {"đường", "duong"},
                          {"Crème Brûlée", "creme brulee"}, {"Straße", "strasse"}, {"", ""}, {"abc123", "abc123"},
                          {"Invoice #42, DUE\tNow", "invoice #42, due\tnow"}};
    for (const auto& c : cases) EXPECT_EQ(foldText(c.in), c.out) << c.in;
    // Width stays unless asked for.
    EXPECT_EQ(foldText("Ｔｏｔａｌ"), "ｔｏｔａｌ");
    EXPECT_EQ(foldText("Ｔｏｔａｌ ＄４５", WidthFolding::fold), "total $45");
}

TEST(Json, StringListsRoundTripAndRejectOtherShapes) {
    EXPECT_EQ(json::writeStrings({"b", "a"}), R"(["b","a"])");
    EXPECT_EQ(json::readStrings(R"(["x","y"])"), (std::vector<std::string>{"x", "y"}));
    EXPECT_FALSE(json::readStrings("[1]"));
    EXPECT_FALSE(json::readStrings("{"));
    // Keys come out sorted, not in the order they were given, which keeps the output stable.
    EXPECT_EQ(json::write(json::Json{{"b", 1}, {"a", 2}}), R"({"a":2,"b":1})");
}

TEST(UnicodeText, PrefixesCountUserPerceivedCharacters) {
    EXPECT_EQ(prefixCharacters("abcdef", 3), "abc");
    EXPECT_EQ(prefixCharacters("abc", 10), "abc");
    EXPECT_EQ(prefixCharacters("abc", 0), "");
    // An accent written as a combining mark, a CR LF pair and a family emoji built with joiners
    // each count as one character and are never cut apart.
    EXPECT_EQ(prefixCharacters("e\u0301e\u0301e", 2), "e\u0301e\u0301");
    EXPECT_EQ(prefixCharacters("a\r\nb", 2), "a\r\n");
    EXPECT_EQ(prefixCharacters("\U0001F468\u200D\U0001F469\u200D\U0001F467x", 1), "\U0001F468\u200D\U0001F469\u200D\U0001F467");
}

TEST(CalendarMath, WeekdaysAndTheLargestWholeUnitBetweenTwoInstants) {
    Calendar berlin;
    berlin.timeZoneID = "Europe/Berlin";
    const Date monday = *CalendarMath::date({2024, 3, 11, 23, 30, 0}, berlin);
    // Weekdays count from Sunday as 1, so Monday is 2.
    EXPECT_EQ(CalendarMath::weekday(monday, berlin), 2);
    EXPECT_EQ(CalendarMath::weekday(monday.adding(3600), berlin), 3) << "past midnight in Berlin";
    using CalendarMath::CalendarUnit;
    using Amount = CalendarMath::UnitAmount;
    // The largest unit with at least one whole step wins, and the rest is cut off towards zero:
    // -61 seconds is -1 minute, and -15 days is -2 weeks. Below one second the answer is 0
    // seconds.
    const std::vector<std::pair<double, Amount>> cases{
        {0.5, {CalendarUnit::second, 0}},        {-59, {CalendarUnit::second, -59}}, {-61, {CalendarUnit::minute, -1}},
        {-2 * 3600, {CalendarUnit::hour, -2}},   {-6 * 86400, {CalendarUnit::day, -6}}, {-15 * 86400, {CalendarUnit::week, -2}},
        {-40 * 86400, {CalendarUnit::month, -1}}, {-800 * 86400, {CalendarUnit::year, -2}}, {3 * 86400, {CalendarUnit::day, 3}},
    };
    for (const auto& [seconds, amount] : cases)
        EXPECT_EQ(CalendarMath::largestDifference(monday, monday.adding(seconds), berlin), amount) << seconds;
    berlin.localeID = "en_US";
    EXPECT_EQ(relativeDateText(monday.adding(-3 * 60), monday, berlin), "3 minutes ago");
    EXPECT_EQ(relativeDateText(monday.adding(2 * 86400), monday, berlin), "in 2 days");
    berlin.localeID = "vi_VN";
    EXPECT_EQ(relativeDateText(monday.adding(-3 * 60), monday, berlin), "3 phút trước");
}

TEST(CalendarMath, WholeDaysAndDatesWrittenFromSkeletonsInTheCalendarsZone) {
    Calendar london;
    london.timeZoneID = "Europe/London";
    london.localeID = "en_GB";
    const Date monday = *CalendarMath::date({2025, 3, 3, 23, 30, 0}, london);
    // A skeleton only names the wanted fields; the locale sets their order and punctuation, so the
    // same one gives "3 Mar" here and "Mar 3" for en_US.
    EXPECT_EQ(skeletonDateText(monday, "EEEEdMMM", london), "Monday, 3 Mar");
    EXPECT_EQ(skeletonDateText(monday, "MMMMy", london), "March 2025");
    EXPECT_EQ(skeletonDateText(monday, "dMMM", london), "3 Mar");
    EXPECT_EQ(shortTimeText(monday, london), "23:30");
    london.localeID = "en_US";
    EXPECT_EQ(skeletonDateText(monday, "EEEEdMMM", london), "Monday, Mar 3");
    // 23:30 in London is already 08:30 the next day in Tokyo.
    london.timeZoneID = "Asia/Tokyo";
    EXPECT_EQ(skeletonDateText(monday, "EEEEdMMM", london), "Tuesday, Mar 4") << "the calendar's own zone";
    const Calendar utc;
    const Date start{1700000000};
    // Days are counted as elapsed time, not as midnights crossed: 86399 seconds reach into the
    // next date but give 0. Negative spans are cut towards zero, so -3600 gives 0 and not -1.
    for (const auto& [seconds, days] : std::vector<std::pair<double, int>>{
             {86399, 0}, {86400, 1}, {10 * 86400 - 1, 9}, {-86400, -1}, {-3600, 0}})
        EXPECT_EQ(CalendarMath::wholeDays(start, start.adding(seconds), utc), days) << seconds;
}

// The data-extraction CSV and the ledger CSV guard formulas alike, in one pass: a recognised
// text may be one long cell, and a backtracking pattern over it ran out of stack.
TEST(CsvFormulaGuard, BothWritersGuardAlikeAndLongCellsCostOnePass) {
    const std::string digits(2'000'000, '7');
    struct Case {
        std::string cell, guarded;
    };
    // A leading plus or minus is left alone only if the whole cell is a number: "-1." passes,
    // while "-." has no digit and "-1e" has an empty exponent. Only the start of a cell matters,
    // so "a=b" stays. The long cell ending in "x" has to be read to its last character before it
    // can be judged.
    for (const Case& c : {Case{"=SUM(A1)", "'=SUM(A1)"}, Case{"-500", "-500"}, Case{"+.5e-3", "+.5e-3"},
                          Case{"-1.", "-1."}, Case{"-.", "'-."}, Case{"-1e", "'-1e"}, Case{"-1e+", "'-1e+"},
                          Case{"+1 (555) 010", "'+1 (555) 010"}, Case{"@x", "'@x"}, Case{"\tlead", "'\tlead"},
                          Case{"a=b", "a=b"}, Case{"", ""}, Case{"-" + digits, "-" + digits},
                          Case{"-" + digits + "e" + digits, "-" + digits + "e" + digits},
                          Case{"-" + digits + "x", "'-" + digits + "x"}, Case{"=" + digits, "'=" + digits}}) {
        const std::string shown = c.cell.substr(0, 20);
        EXPECT_EQ(guardingFormula(c.cell), c.guarded) << shown;
        // No cell here holds a comma, quote or line break, so the writers add no quoting and must
        // return exactly the guarded text.
        EXPECT_EQ(CSVField::escaped(c.cell), c.guarded) << shown;
        EXPECT_EQ(TableWriter::csvField(c.cell), c.guarded) << shown;
    }
}
