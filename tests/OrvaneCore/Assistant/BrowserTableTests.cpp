/*
 * Checks the table that recognises browsers by application id, the AppleScript made for a browser,
 * and the reading of what that script returns. The id picks a dialect, the dialect decides how the
 * script asks for the page in front, and the answer comes back as address, line feed and title,
 * which parseAnswer takes apart again. An id outside the table gives neither dialect nor script.
 */
#include "OrvaneCore/Assistant/BrowserTable.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace orvane;

TEST(BrowserTable, KnowsTheBrowsersByTheirExactIdentifiers) {
    EXPECT_EQ(BrowserTable::dialects().size(), 27u);
    EXPECT_EQ(BrowserTable::dialect("com.apple.Safari"), BrowserDialect::safari);
    EXPECT_EQ(BrowserTable::dialect("com.brave.Browser.nightly"), BrowserDialect::chromium);
    // Firefox ids share a dialect with Safari, so the value stands for a way of asking and not for
    // one browser.
    EXPECT_EQ(BrowserTable::dialect("firefox-esr"), BrowserDialect::safari);
    EXPECT_EQ(BrowserTable::dialect("chromium"), BrowserDialect::chromium);
    // The ids this desktop's browsers have in distributions, the vendors' packages and Flathub.
    for (const char* firefox : {"firefox", "org.mozilla.firefox"}) EXPECT_EQ(BrowserTable::dialect(firefox), BrowserDialect::safari) << firefox;
    for (const char* chromium : {"google-chrome", "com.google.Chrome", "brave-browser", "com.brave.Browser", "microsoft-edge",
                                 "com.microsoft.Edge", "chromium-browser", "org.chromium.Chromium"})
        EXPECT_EQ(BrowserTable::dialect(chromium), BrowserDialect::chromium) << chromium;
    // Letter case counts: "com.apple.safari" and "Chromium" differ from known ids only in that,
    // and still miss.
    for (const char* other : {"com.apple.safari", "org.gnome.Evince", "", "Chromium"}) {
        EXPECT_EQ(BrowserTable::dialect(other), std::nullopt) << other;
        EXPECT_EQ(BrowserTable::script(other, 2), std::nullopt) << other;
    }
}

TEST(BrowserTable, TheScriptAsksInTheBrowsersOwnWords) {
    // One more than the number of line feeds, because a script does not end in one.
    const auto lines = [](const std::string& text) { return std::count(text.begin(), text.end(), '\n') + 1; };
    const auto chromium = BrowserTable::script("com.google.Chrome", 2);
    ASSERT_TRUE(chromium);
    EXPECT_EQ(lines(*chromium), 11);
    // With no window open the script returns "", which parseAnswer reads as no tab. A missing
    // address or title is replaced by "" so that the words "missing value" do not end up in the
    // answer.
    EXPECT_EQ(*chromium,
              "with timeout of 2 seconds\n"
              "    tell application id \"com.google.Chrome\"\n"
              "        if (count of windows) is 0 then return \"\"\n"
              "        set theTab to active tab of front window\n"
              "        set theURL to URL of theTab\n"
              "        set theTitle to title of theTab\n"
              "    end tell\n"
              "end timeout\n"
              "if theURL is missing value then set theURL to \"\"\n"
              "if theTitle is missing value then set theTitle to \"\"\n"
              "return (theURL as text) & linefeed & (theTitle as text)");
    const auto safari = BrowserTable::script("com.apple.Safari", 15);
    ASSERT_TRUE(safari);
    EXPECT_EQ(lines(*safari), 10);
    EXPECT_TRUE(safari->starts_with("with timeout of 15 seconds\n    tell application id \"com.apple.Safari\"\n"
                                    "        if (count of documents) is 0 then return \"\"\n"));
    EXPECT_FALSE(safari->ends_with("\n"));
}

// The split comes at the first line feed, before any trimming: an answer that opens with one has a
// title but no address, and later breaks stay in the title. Blank pages are compared as whole
// addresses, so "about:blank#x" is kept.
TEST(BrowserTable, AnswersReadAsAddressAndTitle) {
    using Tab = std::optional<std::pair<std::string, std::string>>;
    const struct { const char* answer; Tab tab; } cases[] = {
        {"", std::nullopt},
        {"\n", std::nullopt},
        {" \t\n  ", std::nullopt},
        {"https://example.com/a", Tab({"https://example.com/a", ""})},
        {"  https://example.com/a \n  The page \n", Tab({"https://example.com/a", "The page"})},
        {"\nA title alone", Tab({"", "A title alone"})},
        {"https://x.org\nTitle\nwith\nlines\n", Tab({"https://x.org", "Title\nwith\nlines"})},
        // Blank pages in any letter case give nothing, whatever their title.
        {"about:blank\nNew Tab", std::nullopt},
        {"ABOUT:Blank", std::nullopt},
        {"Chrome://NewTab/\nNew Tab", std::nullopt},
        {"opera://startpage/", std::nullopt},
        {"about:newtab\nNew Tab", std::nullopt},
        {"about:home\nMozilla Firefox", std::nullopt},
        {"about:privatebrowsing\nPrivate Browsing", std::nullopt},
        {"chrome://new-tab-page/\nNew Tab", std::nullopt},
        {"about:blank#x\nT", Tab({"about:blank#x", "T"})},
    };
    for (const auto& c : cases) EXPECT_EQ(BrowserTable::parseAnswer(c.answer), c.tab) << '"' << c.answer << '"';
    // The cases above use seven of these pages; the count notices if one of the others is dropped.
    EXPECT_EQ(BrowserTable::blankPages().size(), 13u);
}
