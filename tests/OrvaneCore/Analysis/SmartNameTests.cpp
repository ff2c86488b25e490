#include "OrvaneCore/Analysis/SmartName.h"

#include <gtest/gtest.h>

using namespace orvane;

TEST(SmartName, TitlePicksTheFirstHeading) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(SmartName::title({}, 8), std::nullopt);
    EXPECT_EQ(SmartName::title({"File Edit View Window Help", "Word", "Seven c", std::string(141, 'a') + " b",
                                "let x = foo(1);", "1234 5678 9012 3456"},
                               8),
              std::nullopt);
    EXPECT_EQ(SmartName::title({"- Quarterly report for March"}, 8), "Quarterly report for March");
    EXPECT_EQ(SmartName::title({"meeting notes from tuesday", "Budget Review 2025"}, 8), "Budget Review 2025");
    EXPECT_EQ(SmartName::title({"meeting notes from tuesday"}, 8), "meeting notes from tuesday");
    EXPECT_EQ(SmartName::title({"three lower words"}, 8), std::nullopt);
    EXPECT_EQ(SmartName::title({"A long heading of twenty words that goes on and on and on until it has all of them ok"}, 8),
              "A long heading of twenty words that goes");
    // Menu words compare whole: punctuation makes a word differ.
    EXPECT_EQ(SmartName::title({"File, Edit View"}, 8), "File, Edit View");
    // Past the first sixteen lines nothing is looked at.
    Lines many(16, "x");
    many.push_back("Late Heading Here");
    EXPECT_EQ(SmartName::title(many, 8), std::nullopt);
}

TEST(SmartName, Slugs) {
    struct Case { const char* text; std::size_t max; const char* slug; };
    const Case cases[] = {
        {"Hóa đơn tháng 3", 48, "hoa-don-thang-3"},
        {"  --Hello,   World!!  ", 48, "hello-world"},
        {"日本語のテキスト", 48, ""},
        {"ABC", 2, "ab"},
        {"ab cd", 2, "ab"},
        {"ab cd", 3, "ab-c"}, // a hyphen comes with its character: max + 1
        {"Ｆｕｌｌ　Ｗｉｄｔｈ", 48, "full-width"},
        {"Crème brûlée → dessert", 48, "creme-brulee-dessert"},
    };
    for (const auto& c : cases) EXPECT_EQ(SmartName::slug(c.text, c.max), c.slug) << c.text;
}

TEST(SmartName, FileNames) {
    Calendar utc;
    // 2025-03-05 12:00:00 UTC
    const Date noon{1741176000};
    EXPECT_EQ(SmartName::fileName("Team Offsite Plan", noon, "PNG", utc), "team-offsite-plan-2025-03-05.png");
    EXPECT_EQ(SmartName::fileName("日本", noon, "png", utc), std::nullopt);
    EXPECT_EQ(SmartName::fileName("A!", noon, "png", utc), std::nullopt);
    EXPECT_EQ(SmartName::fileName(std::nullopt, noon, "png", utc), std::nullopt);
    // The day is the calendar's: late evening in Los Angeles is still the 4th there.
    Calendar la{"America/Los_Angeles", "en_US_POSIX", std::nullopt};
    EXPECT_EQ(SmartName::fileName("Team Offsite Plan", Date{1741154400}, "jpg", la), "team-offsite-plan-2025-03-04.jpg");
    // A zone nobody knows gives no name rather than the day in GMT.
    Calendar nowhere{"Mars/Olympus_Mons", "en_US_POSIX", std::nullopt};
    EXPECT_EQ(SmartName::fileName("Team Offsite Plan", noon, "png", nowhere), std::nullopt);
}
