/*
 * Pins down the Markdown report made from a list of captures, the folder and copy names that go
 * with it, and the helpers that label a capture's source and turn a title into a file name. The
 * report tests wrap a Lantern from lantern() in a ReportEntry and pass fixedDate to
 * ClusterReport::markdown, so the dates in the text depend on neither locale nor time zone. One
 * whole report is compared with a golden file; the other tests look for fragments or compare short
 * strings.
 */
#include "OrvaneCore/Actions/ClusterReport.h"
#include "OrvaneCore/Assistant/CaptureContextTitle.h"
#include "OrvaneCore/Support/SafeFileName.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace orvane;

namespace {

// The path is made up and no file is written. The id is new on each call, so no expected text can
// contain it.
Lantern lantern(const std::string& file, LanternKind kind, double createdAt) {
    Lantern l;
    l.id = LanternID::make();
    l.fileURL = "/captures/" + file;
    l.kind = kind;
    l.createdAt = Date{createdAt};
    return l;
}

// Binary mode keeps line ends as they are, so the comparison is byte for byte. A file that cannot
// be opened yields an empty string and shows up as a mismatch, not as an error of its own.
std::string golden(const std::string& name) {
    std::ifstream in(std::filesystem::path(ORVANE_GOLDEN_DIR) / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The cast to an integer drops the fraction: Date{100} reads "Date 100", where to_string on a
// double would give "Date 100.000000".
const ClusterReport::DateText fixedDate = [](Date date) { return "Date " + std::to_string(std::int64_t(date.secondsSince1970)); };

} // namespace

TEST(ClusterReport, AScreenshotAndARecordingWithTheirPartsMatchTheGoldenReport) {
    ReportEntry shot{lantern("Shot.PNG", LanternKind::image, 100), "Terminal", "", "Build failed", std::nullopt,
                     std::nullopt};
    // Leading blanks, trailing newlines and a URL with angle brackets are here because a report
    // can easily lose or garble them.
    ReportEntry clip{lantern("Clip.mov", LanternKind::video, 200), "org.example.Unknown", "  line one\nline two\n\n",
                     std::nullopt, CaptureContext(LanternID::make(), "Docs", "https://www.example.org/a?b=<c>", ""),
                     "first\nsecond"};
    // The sparsest entry: a file name without extension, text of white space alone, and a context
    // that holds nothing but a document path.
    ReportEntry file{lantern("notes", LanternKind::file, 300), std::nullopt, " \n\t", std::nullopt,
                     CaptureContext(LanternID::make(), "", "", "/home/me/Plan_v2.odt"), std::nullopt};
    EXPECT_EQ(ClusterReport::markdown({shot, clip, file}, fixedDate, {}), golden("cluster-report.md"));
}

TEST(ClusterReport, TextFromTheImageStaysInsideItsPart) {
    // Each string tries to break out of its place: a link in the application name, a closing fence
    // and tag in the text, a second heading in the title.
    ReportEntry entry{lantern("a.png", LanternKind::image, 0), "A [b](c)", "```\n</details>\n# not a heading",
                      "Title*with_marks\n## injected", std::nullopt, std::nullopt};
    const std::string body = ClusterReport::markdown({entry}, fixedDate, {});
    // The newline in the title becomes a space, so "## injected" cannot start a line and become a
    // heading; the escapes keep the marks literal.
    EXPECT_NE(body.find("## 1. Title\\*with\\_marks \\#\\# injected\n\n"), std::string::npos) << body;
    EXPECT_NE(body.find("A \\[b\\](c)"), std::string::npos) << body;
    // The text has a run of three backticks, so its fence needs four. With three, the text's own
    // first line would close the fence and its "</details>" would end the part early.
    EXPECT_NE(body.find("\n````\n```\n</details>\n# not a heading\n````\n\n</details>\n\n"), std::string::npos) << body;
    // The fence is one longer than the longest run, here five, and never shorter than three.
    EXPECT_EQ(ClusterReport::fence("a `` b ````` c"), "``````");
    EXPECT_EQ(ClusterReport::fence("plain"), "```");

    // Only web pages become links; other schemes stand as their bare title.
    ReportEntry local{lantern("b.png", LanternKind::image, 0), std::nullopt, "", std::nullopt,
                      CaptureContext(LanternID::make(), "", "file:///home/me/page.html", ""), std::nullopt};
    ReportEntry script{lantern("c.png", LanternKind::image, 0), std::nullopt, "", std::nullopt,
                       CaptureContext(LanternID::make(), "javascript:alert(1)", "javascript:alert(1)", ""),
                       std::nullopt};
    const std::string links = ClusterReport::markdown({local, script}, fixedDate, {});
    EXPECT_NE(links.find("_Date 0 · page.html_"), std::string::npos) << links;
    EXPECT_NE(links.find("_Date 0 · javascript:alert(1)_"), std::string::npos) << links;
    // The first "](" in the report has to be the one of the picture 01.png, so no link may come
    // before it.
    EXPECT_EQ(links.find("]("), links.find("](01.png)"));
}

TEST(ClusterReport, TheFolderIsNamedAfterTheFirstCaptureToTheMinute) {
    const Calendar berlin{"Europe/Berlin", "en_US_POSIX", std::nullopt};
    // 2024-05-01 12:05:30 UTC is 14h05 in Berlin.
    const std::vector<ReportEntry> entries{{lantern("a.png", LanternKind::image, 1714565130), {}, "", {}, {}, {}}};
    // The seconds are cut, not rounded: 12:05:30 gives 05.
    EXPECT_EQ(ClusterReport::folderName("Orvane Report ", entries, Date{0}, berlin), "Orvane Report 2024-05-01 14h05");
    // Without entries the date passed in is used; the epoch is one o'clock in Berlin.
    EXPECT_EQ(ClusterReport::folderName("Orvane Report ", {}, Date{0}, berlin), "Orvane Report 1970-01-01 01h00");
    // The copy keeps only the extension, in small letters, behind a number padded to two digits.
    EXPECT_EQ(ClusterReport::copyName(2, lantern("Clip.MOV", LanternKind::video, 0)), "02.mov");
}

TEST(CaptureContextTitle, PagesDocumentsAndWindowsReadAsOneShortLabel) {
    const auto title = [](const char* window, const char* url, const char* document) {
        return contextDisplayTitle(CaptureContext(LanternID::make(), window, url, document));
    };
    EXPECT_EQ(title("Tab", "https://www.Example.org/path", "/a/b.txt"), "Example.org");
    EXPECT_EQ(title("", "file:///home/me/page.html", ""), "page.html");
    // An ftp URL gives no label, so the document is next in line, still ahead of the window title.
    EXPECT_EQ(title("Window", "ftp://host/x", "/a/b.txt"), "b.txt");
    EXPECT_EQ(title(std::string(48, 'w').c_str(), "", ""), std::string(48, 'w'));
    // The limit is 48 characters, not bytes: 49 letters become 47 and the ellipsis, which takes
    // three bytes in UTF-8.
    EXPECT_EQ(title(std::string(49, 'w').c_str(), "", ""), std::string(47, 'w') + "…");
    EXPECT_EQ(title("", "mailto:a@b", ""), std::nullopt);
    // Having "://" is not enough; the scheme decides, whatever its case.
    EXPECT_FALSE(isWebURL("javascript://x"));
    EXPECT_TRUE(isWebURL("HTTPS://example.org"));
}

TEST(SafeFileName, TitlesFromImagesBecomeNamesThatStayInTheirFolder) {
    struct Case {
        std::string title;
        std::optional<std::string> name;
    };
    // Slashes must go before leading dots: in the other order "../../etc/passwd" would end as
    // "..etcpasswd". A title with nothing left gives no name. The last title passes its length,
    // 11, because the literal would otherwise end at its zero byte.
    const std::vector<Case> cases{
        {"Build failed 2024-05-01.png", "Build failed 2024-05-01.png"},
        {"../../etc/passwd", "etcpasswd"},
        {".hidden.png", "hidden.png"},
        {"..", std::nullopt},
        {".", std::nullopt},
        {"/", std::nullopt},
        {std::string("a\0b\x01\x7f\nc.png", 11), "abc.png"},
    };
    for (const auto& c : cases) EXPECT_EQ(SafeFileName::make(c.title), c.name) << c.title;

    std::string longTitle;
    // Each é is two bytes in UTF-8, which makes 400 before the extension; a cut at an odd byte
    // would split a letter.
    for (int i = 0; i < 200; ++i) longTitle += "é";
    const auto cut = SafeFileName::make(longTitle + ".png");
    ASSERT_TRUE(cut);
    EXPECT_LE(cut->size(), SafeFileName::maxBytes);
    EXPECT_TRUE(cut->ends_with("é.png")) << "cut on a character boundary, the extension kept";
}
