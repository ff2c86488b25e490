/*
 * Checks the texts shown on a clipboard card for links, colours and plain text, and the footer
 * with the copy's age and app. Input that doesn't parse falls back to the trimmed text, or to a
 * colour code without values, so a card still has something to show.
 */
#include "OrvaneCore/Layers/ClipCardText.h"

#include "OrvaneCore/Support/CalendarMath.h"

#include <gtest/gtest.h>

using namespace orvane;

TEST(ClipCardText, LinkShowsItsSiteOverTheAddressWithoutTheScheme) {
    using Link = ClipCardText::Link;
    const std::vector<std::pair<std::string, Link>> cases{
        {"https://www.example.com/a?b=1", {"example.com", "www.example.com/a?b=1"}},
        {"  HTTP://Example.com/Path \n", {"Example.com", "Example.com/Path"}},
        {"https://user@docs.example.org:8443/x", {"docs.example.org", "user@docs.example.org:8443/x"}},
        {"ftp://files.example.net/a", {"files.example.net", "ftp://files.example.net/a"}},
        {"mailto:ana@example.com", {"mailto:ana@example.com", "mailto:ana@example.com"}},
        {"wwwexample.com", {"wwwexample.com", "wwwexample.com"}},
        {"https://wwW.example.com", {"wwW.example.com", "wwW.example.com"}},
        {"not a link", {"not a link", "not a link"}},
    };
    for (const auto& [text, card] : cases) EXPECT_EQ(ClipCardText::link(text), card) << text;
}

TEST(ClipCardText, ColourShowsItsCodeAndValues) {
    const auto short_ = ClipCardText::colour("#abc");
    EXPECT_EQ(short_.code, "#ABC");
    ASSERT_TRUE(short_.components);
    // Each short digit is doubled: a becomes aa, which is 170, b gives 187 and c gives 204.
    EXPECT_EQ(short_.values, "rgb(170, 187, 204)");
    const auto translucent = ClipCardText::colour(" #33cc99c0\n");
    EXPECT_EQ(translucent.code, "#33CC99C0");
    ASSERT_TRUE(translucent.components);
    // The last pair, c0, is 192 out of 255.
    EXPECT_NEAR(translucent.components->alpha, 192 / 255.0, 1e-12);
    EXPECT_EQ(translucent.values, "rgb(51, 204, 153)") << "no alpha in the values line";
    const auto broken = ClipCardText::colour("#ggg");
    EXPECT_EQ(broken.code, "#GGG");
    EXPECT_EQ(broken.components, std::nullopt);
    EXPECT_EQ(broken.values, "");
}

TEST(ClipCardText, PlainTextTitleAndBody) {
    using Plain = ClipCardText::Plain;
    const std::string longLine(121, 'a');
    // A title needs a first line that isn't too long and more text below it; otherwise everything
    // flows into one body with its whitespace collapsed. Below a title, line breaks stay and a run
    // of blank lines shrinks to one.
    const std::vector<std::pair<std::string, Plain>> cases{
        {"Groceries\n\n\n\nmilk", {"Groceries", "milk"}},
        {"Notes\nline one\n\n \n\t\nline two\n\n\nline three", {"Notes", "line one\n\nline two\n\nline three"}},
        {"Notes\na\n\nb", {"Notes", "a\n\nb"}},
        {"  one line\twith   gaps  ", {std::nullopt, "one line with gaps"}},
        {longLine + "\nsecond   line", {std::nullopt, longLine + " second line"}},
        {" \n\t ", {std::nullopt, ""}},
    };
    for (const auto& [text, card] : cases) EXPECT_EQ(ClipCardText::plain(text), card) << text;

    const std::string huge = "Title\n" + std::string(2000, 'x');
    // The limit counts from the start of the whole text, so "Title" and its line break use up 6 of
    // the 800 and leave 794 for the body.
    EXPECT_EQ(ClipCardText::plain(huge).body.size(), 800u - 6) << "only the first 800 characters";
}

TEST(ClipCardText, FooterTellsHowLongAgoAndFromWhichApp) {
    Calendar calendar;
    calendar.timeZoneID = "Europe/Berlin";
    calendar.localeID = "en_US";
    const Date copied = *CalendarMath::date({2024, 5, 6, 12, 0, 0}, calendar);
    // Ages round down, so 150 seconds are 2 minutes and 8 days are 1 week. A negative age, from a
    // clock set back, reads as just now.
    const std::vector<std::pair<double, std::string>> cases{
        {0, "just now"},          {59, "just now"},        {60, "1 minute ago"},    {150, "2 minutes ago"},
        {3600, "1 hour ago"},     {86400, "1 day ago"},    {8 * 86400, "1 week ago"}, {-5, "just now"},
    };
    for (const auto& [elapsed, text] : cases)
        EXPECT_EQ(ClipCardText::ageLabel(copied, copied.adding(elapsed), calendar, std::nullopt), text) << elapsed;
    EXPECT_EQ(ClipCardText::ageLabel(copied, copied.adding(120), calendar, "Text Editor"), "Text Editor · 2 minutes ago");
    // An empty app name is treated like a missing one, so no lone separator appears.
    EXPECT_EQ(ClipCardText::ageLabel(copied, copied.adding(1), calendar, ""), "just now");
}
