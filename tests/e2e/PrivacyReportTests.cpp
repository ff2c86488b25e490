// The privacy report of the running application under openbox: the Privacy pane of the settings is
// scrolled to its foot, "Copy Report" is pressed where the text engine reads it, and the clipboard
// then holds the report as plain text; the capture pane shows what the river holds.
#include "e2e/DesktopWindows.h"
#include "e2e/ScreenWords.h"
#include "e2e/StripWorld.h"

#include <sqlite3.h>

using namespace orvane::e2e;
using namespace std::chrono_literals;

namespace {

// The report as the golden file has it: the date line and the sizes, which vary with the
// machine's time and file system, masked.
std::string masked(const std::string& report) {
    std::vector<std::string> out = lines(report);
    if (out.size() > 1) out[1] = "<date>";
    bool sizes = false;
    for (auto& line : out) {
        if (line == "Space used")
            sizes = true;
        else if (line.empty())
            sizes = false;
        else if (sizes && line.find(": ") != std::string::npos)
            line = line.substr(0, line.find(": ") + 2) + "<size>";
    }
    std::string text;
    for (std::size_t i = 0; i < out.size(); ++i)
        text += (i ? "\n" : "") + out[i];
    return text;
}

std::string column(const HubWorld& w, const std::string& sql) {
    const auto found = rows(w.database(), sql);
    return found.empty() ? std::string() : found.front();
}

// Scrolls the settings' detail column a few steps down with the wheel.
void scrollDown(const std::string& window) {
    Process({"xdotool", "mousemove", "--window", window, "500", "300"}).wait();
    Process({"xdotool", "click", "--repeat", "6", "--delay", "30", "5"}).wait();
}

} // namespace

TEST(PrivacyReport, CopyReportPutsWhatIsKeptAndEveryConnectionOnTheClipboardAsPlainText) {
    HubWorld w("capacity=2\nprivateFromContent=false\n");
    std::unique_ptr<Process> manager;
    ASSERT_TRUE(openWindowManager(manager)) << "openbox did not start";
    {
        auto first = startEmpty();
        ASSERT_TRUE(first);
        for (int i = 1; i <= 3; ++i)
            ASSERT_TRUE(hangShot(w, "Shot " + std::to_string(i), QColor::fromHsv(i * 90, 160, 200))) << i;
        ASSERT_TRUE(waitUntil(
            [&] { return column(w, "SELECT count(*) FROM lantern WHERE state = 'basket'") == "1"; }));
        first->signal(SIGTERM);
        ASSERT_EQ(first->wait(), 0);
    }
    // The one in the basket is marked private while Orvane is stopped.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(w.database().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(
            db, "UPDATE lantern SET private_at = CAST(strftime('%s', 'now') AS REAL) WHERE state = 'basket'",
            nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);
    auto app = startEmpty();
    ASSERT_TRUE(app);

    ASSERT_TRUE(run("orvane://settings"));
    std::vector<std::string> windows;
    ASSERT_TRUE(waitUntil([&] { return !(windows = windowsTitled("Orvane Settings")).empty(); }));
    const std::string window = windows.front();
    const fs::path grabs = ORVANE_E2E_GRABS;

    // The capture pane's river section, for a person to look at.
    typeInto(window, "river");
    std::this_thread::sleep_for(1s);
    grab(window, grabs / "settings-capture-river.png");

    typeInto(window, "privacy");
    std::this_thread::sleep_for(1s);
    grab(window, grabs / "settings-privacy-top.png");

    // "Copy Report" stands at the end of the report's header row: the column goes down step by step
    // until the text engine reads "Report" there (the header's or the button's own), then the button
    // is pressed on that row, at its label when that was read, else at the row's end.
    std::optional<QPoint> press;
    const int width = windowSize(window).first;
    for (int step = 0; step < 8 && !press; ++step) {
        const QImage shot = grab(window, grabs / "settings-privacy-report.png");
        const auto found = boxesOf(words(shot.copy(214, 0, shot.width() - 214, shot.height()), "settings-privacy-report-text"), "Report");
        if (!found.empty()) {
            const QRect last = found.back().translated(214, 0);
            press = last.center().x() > width / 2 ? last.center() : QPoint(width - 76, last.center().y());
        } else {
            scrollDown(window);
        }
    }
    ASSERT_TRUE(press) << "no report header in the pane";
    Process({"xdotool", "mousemove", "--window", window, std::to_string(press->x()), std::to_string(press->y()), "click", "1"})
        .wait();

    std::string report;
    ASSERT_TRUE(waitUntil(
        [&] {
            report = outputOf({"xclip", "-o", "-selection", "clipboard"}).value_or("");
            return report.starts_with("Orvane privacy report");
        },
        10s))
        << report;
    EXPECT_EQ(report.back(), '.') << "no line feed at the end";
    const std::vector<std::string> got = lines(report);
    for (const char* line :
         {"Kept on this computer", "  Captures on strips: 2", "  In the basket: 1", "  Private: 1"})
        EXPECT_NE(std::find(got.begin(), got.end(), line), got.end()) << line;
    EXPECT_EQ(got.back(), "  Orvane made no connections in the last 30 days.");
    EXPECT_EQ(masked(report), readFile(fs::path(ORVANE_E2E_GOLDEN_DIR) / "privacy-report.txt"));
}
