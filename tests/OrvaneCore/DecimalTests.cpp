/*
 * Checks exact decimal arithmetic and calendar reckoning in a named time zone. Decimal texts are
 * parsed whole or refused, and equal values share one form however they were written. Dates are
 * counted in seconds since 1970, and the Berlin cases sit around a clock change, where a day is
 * not 24 hours long.
 */
#include "OrvaneCore/Support/CalendarMath.h"
#include "OrvaneCore/Support/Decimal.h"

#include <gtest/gtest.h>

using namespace orvane;

TEST(Decimal, ParsesWholeTextsOnly) {
    struct Case {
        const char* in;
        const char* text;
    };
    // Parsing settles on one spelling: signs on zero, leading zeros and trailing zeros go, and
    // exponents are written out, so 1.5E-3 becomes 0.0015. The last case has 41 digits, far beyond
    // what a double keeps.
    for (const Case& c : {Case{"0", "0"}, Case{"-0.00", "0"}, Case{"+12.5", "12.5"}, Case{"1.50", "1.5"},
                          Case{"007", "7"}, Case{"-500", "-500"}, Case{".5", "0.5"}, Case{"5.", "5"},
                          Case{"1e3", "1000"}, Case{"1.5E-3", "0.0015"},
                          Case{"123456789012345678901234567890123456789.01", "123456789012345678901234567890123456789.01"}})
        EXPECT_EQ(Decimal::parse(c.in).value().text(), c.text) << c.in;
    for (const char* bad : {"", "-", ".", "1,5", "1.2.3", "-2+3", " 1", "1 ", "1e", "abc", "+1 (555) 010"})
        EXPECT_FALSE(Decimal::parse(bad)) << bad;
}

TEST(Decimal, AddsAndComparesExactly) {
    auto d = [](const char* t) { return *Decimal::parse(t); };
    EXPECT_EQ(d("0.1") + d("0.2"), d("0.3"));
    EXPECT_EQ((d("0.1") + d("0.2")).text(), "0.3");
    EXPECT_EQ(d("1000") + d("-0.01"), d("999.99"));
    EXPECT_EQ(d("-5") + d("3"), d("-2"));
    EXPECT_EQ(d("5") + d("-5"), Decimal());
    // The carry runs through all 38 nines, and the sum equals a value that was written with an
    // exponent.
    EXPECT_EQ(d("99999999999999999999999999999999999999") + d("1"), d("1e38"));
    EXPECT_LT(d("-1"), d("0.5"));
    EXPECT_GT(d("12.5"), d("12.49"));
    EXPECT_EQ(d("1.50"), d("1.5"));
    // Equal values must hash alike, or 1.50 and 1.5 would become separate keys in a hash table.
    EXPECT_EQ(std::hash<Decimal>{}(d("1.50")), std::hash<Decimal>{}(d("1.5")));
}

TEST(CalendarMath, BuildsDatesStrictlyAndReckonsDays) {
    const Calendar berlin{"Europe/Berlin", "en_US_POSIX", std::nullopt};
    EXPECT_FALSE(CalendarMath::date({2024, 2, 30, 0, 0, 0}, berlin));
    EXPECT_FALSE(CalendarMath::date({2023, 2, 29, 0, 0, 0}, berlin));
    EXPECT_FALSE(CalendarMath::date({2024, 13, 1, 0, 0, 0}, berlin));
    EXPECT_FALSE(CalendarMath::date({2024, 1, 1, 24, 0, 0}, berlin));
    // Noon in Berlin in winter is 11:00 UTC.
    EXPECT_EQ(CalendarMath::date({2024, 2, 29, 12, 0, 0}, berlin), Date{1709204400});
    // 02:30 on 30 March 2025 never happened in Berlin: the clock change itself, 03:00, stands in.
    EXPECT_EQ(CalendarMath::date({2025, 3, 30, 2, 30, 0}, berlin), Date{1743296400});
    EXPECT_EQ(CalendarMath::startOfDay(Date{1743328800}, berlin), Date{1743289200});
    // The next midnight is 82800 seconds on, 23 hours rather than 24, because the clocks go
    // forward that day.
    EXPECT_EQ(CalendarMath::addingDays(Date{1743289200}, 1, berlin), Date{1743372000});
    auto month = CalendarMath::monthInterval(Date{1743328800}, berlin);
    ASSERT_TRUE(month);
    EXPECT_EQ(month->start, Date{1740783600}); // 2025-03-01 00:00 CET
    EXPECT_EQ(month->end, Date{1743458400});   // 2025-04-01 00:00 CEST
    // An unknown time zone gives no result instead of falling back to another zone.
    EXPECT_FALSE(CalendarMath::parts(Date{0}, Calendar{"Nowhere/Atlantis", "en_US_POSIX", std::nullopt}));
}
