/*
 * Checks the problem report from its parts up to the finished mail: the encoding of the link, the
 * layout of the body, the lines on the machine and the settings, then composing as a whole.
 * Composing reaches the outside through callbacks, so a test decides whether mail opens in a
 * browser, supplies the log and receives the link instead of having it opened. The mail is
 * finished later, in the event loop, which therefore has to run before the link is read; until
 * then a report counts as being composed.
 */
#include "Orvane/Settings/ProblemReport.h"

#include "Orvane/Settings/AppSettings.h"
#include "Orvane/WidgetApplication.h"
#include "Support/ScratchFolder.h"

#include <QCoreApplication>
#include <QSettings>
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace orvane;
using orvane::testing::ensureWidgetApplication;

namespace {

// Keeps empty lines, so that a line's index in the body can be relied on: "a\n\nb" gives three
// lines, and an empty text gives one empty line.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

// Runs the event loop until the report's mail is opened (or a few seconds pass).
void waitForMail(const std::vector<std::string>& opened, std::size_t count) {
    // At most 500 rounds of 10 ms, about 5 seconds. Running out of time is not reported, so the
    // caller has to check the count itself.
    for (int i = 0; i < 500 && opened.size() < count; ++i) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

} // namespace

TEST(ProblemReport, TheLinkCarriesSubjectAndBodyIntactWhateverTheyHoldAndNothingElse) {
    const std::string subject = "Orvane 1.2 (34) + & = ?";
    // Holds characters that have a meaning in a link, and text shaped like further mail fields,
    // which has to stay part of the body.
    const std::string body = "What happened:\nline &cc=evil@example.org&bcc=x\n50% + a=b #1 é ✓";
    const std::string link = ProblemReport::mailLink("help@orvane.app", subject, body);
    EXPECT_TRUE(link.starts_with("mailto:help@orvane.app?subject=")) << link;
    const std::string query = link.substr(link.find('?') + 1);
    // Only the two separators this link itself writes.
    EXPECT_EQ(std::count(query.begin(), query.end(), '&'), 1) << link;
    // One after subject and one after body; those inside the two texts are encoded and don't
    // count.
    EXPECT_EQ(std::count(query.begin(), query.end(), '='), 2) << link;
    // A bare # would start a fragment and cut the body off, and a bare + is read as a space by
    // some programs.
    EXPECT_EQ(link.find_first_of(" \n+#"), std::string::npos) << link;
    // The query is taken still encoded, so it is split at the real separators and each value
    // decoded afterwards. Decoded first, the & in the body would split it into more items.
    const QUrlQuery items(QUrl(QString::fromStdString(link)).query(QUrl::FullyEncoded));
    ASSERT_EQ(items.queryItems().size(), 2);
    EXPECT_EQ(items.queryItemValue("subject", QUrl::FullyDecoded).toStdString(), subject);
    EXPECT_EQ(items.queryItemValue("body", QUrl::FullyDecoded).toStdString(), body);
    // Without a configured address the mail opens without a recipient.
    EXPECT_TRUE(ProblemReport::mailLink("", "s", "b").starts_with("mailto:?subject=s&body=b"));
}

TEST(ProblemReport, TheBodyAsksThreeQuestionsThenTheSummaryThenTheLogOrNone) {
    const std::vector<std::string> summary = {"Orvane 1 (2)", "Reduce Motion off"};
    EXPECT_EQ(ProblemReport::body(summary, {"first", "second"}),
              "What happened:\n\n\nWhat you expected:\n\n\nSteps to reproduce (if you know them):\n\n\n—\n"
              "Orvane 1 (2)\nReduce Motion off\n\nRecent log (this run and earlier ones):\nfirst\nsecond");
    // An empty log still gets its heading, with a placeholder below it.
    EXPECT_TRUE(ProblemReport::body(summary, {}).ends_with("Recent log (this run and earlier ones):\n(none)"));
}

TEST(ProblemReport, SystemAndSettingsLinesReadThisMachineAndTheSettings) {
    ensureWidgetApplication();
    const auto system = ProblemReport::systemSummary();
    ASSERT_EQ(system.size(), 6u);
    const std::vector<std::string> starts = {"Orvane ", "System ", "Computer ", "Displays: ", "Language ", "Reduce Motion "};
    for (std::size_t i = 0; i < starts.size(); ++i) EXPECT_TRUE(system[i].starts_with(starts[i])) << system[i];
    EXPECT_NE(system[2].find(" GB"), std::string::npos) << system[2];
    EXPECT_NE(system[4].find(", region "), std::string::npos) << system[4];
    EXPECT_EQ(system[1].find("macOS"), std::string::npos);

    // Sizes are cut, not rounded: 1280.7 gives 1280. A whole scale is written without decimals, 2
    // as @2x, while 1.5 keeps its own.
    const std::vector<std::tuple<double, double, double, std::string>> screens = {
        {1440, 900, 2, "1440×900 @2x"}, {1280.7, 800.2, 1.5, "1280×800 @1.5x"}, {1920, 1080, 1, "1920×1080 @1x"}};
    for (const auto& [width, height, scale, line] : screens) EXPECT_EQ(ProblemReport::screenLine(width, height, scale), line);

    orvane::testing::ScratchFolder folder;
    QSettings defaults(QString::fromStdString((folder / "Orvane.conf").string()), QSettings::IniFormat);
    AppSettings settings(defaults);
    // A capacity of 0 is worded as "fit screen"; 25, set further down, is written as the number.
    settings.setCapacity(0);
    settings.setClipboardStorage(ClipboardStorage::memory);
    const std::string line = ProblemReport::settingsLine(1, settings);
    EXPECT_TRUE(line.starts_with("Settings: lanterns 1, keep fit screen, size ")) << line;
    EXPECT_NE(line.find(", watched folders 0, clipboard history "), std::string::npos) << line;
    // The storage is checked just when the history is on, so the test does not depend on that
    // default.
    if (settings.clipboardHistoryEnabled()) {
        EXPECT_NE(line.find("clipboard history on (memory)"), std::string::npos) << line;
    }
    EXPECT_NE(line.find(", cloud sync "), std::string::npos) << line;
    settings.setCapacity(25);
    EXPECT_NE(ProblemReport::settingsLine(3, settings).find("lanterns 3, keep 25, "), std::string::npos);
}

TEST(ProblemReport, OneMailPerReportWithTwelveLogLinesForAWebMailAndFortyOtherwise) {
    ensureWidgetApplication();
    for (const bool browser : {false, true}) {
        std::vector<std::string> opened;
        std::vector<std::size_t> asked;
        ProblemReport::Ports ports;
        ports.mailOpensInBrowser = [browser] { return browser; };
        // Records how many lines were asked for and returns one whatever the count, so the limit
        // is checked by the request, not by the length of the log.
        ports.recentLines = [&asked](std::size_t count) {
            asked.push_back(count);
            return std::vector<std::string>{"a log line"};
        };
        ports.open = [&opened](const std::string& link) { opened.push_back(link); };
        ProblemReport::compose({}, ports);
        // compose() has returned, but the report stays under way until the event loop runs.
        EXPECT_TRUE(ProblemReport::isComposing());
        // A second press while the log is read changes nothing.
        ProblemReport::compose({}, ports);
        waitForMail(opened, 1);
        ASSERT_EQ(opened.size(), 1u);
        // Has to be false again here, or the next pass of the loop would have its first compose()
        // ignored as a second press.
        EXPECT_FALSE(ProblemReport::isComposing());
        // A single entry also shows that the second press did not read the log again.
        EXPECT_EQ(asked, std::vector<std::size_t>{browser ? 12u : 40u});
        const QUrlQuery items(QUrl(QString::fromStdString(opened[0])).query(QUrl::FullyEncoded));
        // Three questions with two blank lines each and the dash line make 3 × 3 + 1 = 10 lines,
        // so the system lines are 10 to 15. A blank line, the log's heading and its one line
        // follow: 19 in all.
        const auto body = linesOf(items.queryItemValue("body", QUrl::FullyDecoded).toStdString());
        // Without a controller: the six system lines and no settings line.
        ASSERT_EQ(body.size(), 10u + 6u + 3u);
        EXPECT_TRUE(body[10].starts_with("Orvane ")) << body[10];
        EXPECT_TRUE(body[15].starts_with("Reduce Motion ")) << body[15];
        EXPECT_EQ(body.back(), "a log line");
        EXPECT_EQ(items.queryItemValue("subject", QUrl::FullyDecoded).toStdString(), "Orvane " + ProblemReport::appVersion());
    }
}
