#include "OrvaneCore/BugReport/BugEnvironment.h"
#include "OrvaneCore/BugReport/BugReportHTML.h"
#include "OrvaneCore/BugReport/BugReportMarkdown.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace orvane;

namespace {

std::string bugReportGolden(const std::string& name) {
    std::ifstream in(std::filesystem::path(ORVANE_GOLDEN_DIR) / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every rule of the writers at least once: a heading over lines with markup characters, a
// caption with CR LF, a note that repeats its caption, a place whose title would break a link,
// texts to escape, and an environment.
BugReport everyRuleReport() {
    BugReportLabels labels;
    BugEnvironment environment{
        .systemVersion = "Debian GNU/Linux 13 (trixie), Linux 6.12.6-amd64",
        .model = "Lenovo <X1> & \"Carbon\"",
        .screens = {{1512, 982, 2}, {1920, 1080, 1}},
        .apps = {{"Text Editor", "47.2"}, {"Firefox", std::nullopt}},
        .contexts = {CaptureContext(LanternID::make(), "Bug 7 — Tracker", "https://www.example.org/bugs?id=7&x=<y>", "")},
    };
    return BugReport{
        .title = "  Saving a café's <draft> & \"notes\"\n\n  fails\n",
        .expected = "\nThe draft is saved.\nNo dialog.\n",
        .actual = "  It's lost & gone <silently>  ",
        .steps =
            {
                {.caption = "Open the draft\r\nthen press Ctrl+S",
                 .imageName = BugReport::imageName(0, "png"),
                 .time = "Dec 15, 2026, 9:05:07 AM",
                 .appName = "Text Editor",
                 .context = CaptureContext(LanternID::make(), "Bug 7 — Tracker", "https://www.example.org/bugs?id=7&x=<y>", ""),
                 .note = "I pressed Ctrl+S\ntwice"},
                {.caption = "  ",
                 .imageName = BugReport::imageName(1, "png"),
                 .time = "9:06:00 AM",
                 .context = CaptureContext(LanternID::make(), "", "file:///tmp/a[b]\\", "")},
                {.caption = "Nothing happens",
                 .imageName = BugReport::imageName(2, "png"),
                 .time = "",
                 .appName = "Firefox",
                 .context = CaptureContext(LanternID::make(), "Ünïcode “window”", "", ""),
                 .note = " Nothing happens\n"},
            },
        .environment = environment.lines(labels),
    };
}

} // namespace

TEST(BugReportWriters, MarkdownMatchesTheGoldenReport) {
    EXPECT_EQ(BugReportMarkdown::render(everyRuleReport(), {}), bugReportGolden("bug-report.md"));
}

TEST(BugReportWriters, HTMLMatchesTheGoldenPage) {
    // The third step has no entry at all: the list is shorter than the steps.
    const std::vector<std::optional<BugReportHTML::Image>> images{BugReportHTML::Image{{0xFF, 0xD8, 0xFF, 0xE0, 'J'}, "image/jpeg"},
                                                                 std::nullopt};
    EXPECT_EQ(BugReportHTML::render(everyRuleReport(), images, {}, "fr\"<"), bugReportGolden("bug-report.html"));
}

TEST(BugReportWriters, AnEmptyReportIsItsHeadingAlone) {
    BugReportLabels labels;
    EXPECT_EQ(BugReportMarkdown::render({}, labels), "# Bug report\n\n");
    const std::string page = BugReportHTML::render({.expected = " \n", .actual = "\t"}, {}, labels, "en");
    const auto body = page.find("<body>\n");
    ASSERT_NE(body, std::string::npos);
    EXPECT_EQ(page.substr(body), "<body>\n<h1>Bug report</h1>\n</body>\n</html>\n");
    EXPECT_NE(page.find("<title>Bug report</title>"), std::string::npos);
}

TEST(BugReportWriters, LinkTextEscapesBackslashesBeforeBrackets) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"a[b]\\", "a\\[b\\]\\\\"}, {"\\]", "\\\\\\]"}, {"plain", "plain"}, {"[[x]]", "\\[\\[x\\]\\]"}};
    for (const auto& [title, text] : cases) EXPECT_EQ(BugReportMarkdown::linkText(title), text) << title;
}

TEST(BugReportWriters, HTMLEscapesTheFiveCharactersAndNothingElse) {
    EXPECT_EQ(BugReportHTML::escape("<a href=\"x\">Tom's & “Ünï”</a>"),
              "&lt;a href=&quot;x&quot;&gt;Tom&#39;s &amp; “Ünï”&lt;/a&gt;");
    EXPECT_EQ(BugReportHTML::link("a<b", "https://e.org/?a=1&b=\"2\""),
              "<a href=\"https://e.org/?a=1&amp;b=&quot;2&quot;\">a&lt;b</a>");
}
