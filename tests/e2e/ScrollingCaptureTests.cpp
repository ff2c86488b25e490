// A scrolling capture over a terminal on a full-HD desktop with openbox: the page scrolls by itself
// under "Paste for me", Return saves the joined page as a made image and Escape saves nothing.
#include "e2e/DesktopWindows.h"
#include "e2e/ScreenWords.h"
#include "e2e/StripWorld.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <iostream>
#include <regex>

using namespace orvane::e2e;

namespace {

bool selectionShows(bool shown) {
    return waitUntil([shown] { return windowsTitled("Orvane region selection").empty() != shown; });
}

std::vector<std::string> madeImages(HubWorld& w) {
    return rows(w.database(), "SELECT file_path FROM lantern WHERE source = 'derived'");
}

// "Scrolling capture ended with N frames, W × H px" from the application's log.
std::optional<std::array<int, 3>> endedCapture(const World& world) {
    const std::regex ended(R"(Scrolling capture ended with (\d+) frames, (\d+) × (\d+) px)");
    for (const auto& line : world.log()) {
        std::smatch match;
        if (std::regex_search(line, match, ended))
            return std::array<int, 3>{std::stoi(match[1]), std::stoi(match[2]), std::stoi(match[3])};
    }
    return std::nullopt;
}

// The joined picture laid over a grab of a window tall enough to show the whole page at once: where
// its first rows are found, at `left`, and how many of its rows then differ from the page's.
struct AgainstThePage {
    int top = -1; // where the picture's first row lies in the grab; -1 when its first rows are nowhere
    int differing = 0;
};

AgainstThePage againstThePage(const QImage& joined, const QImage& page, int left) {
    const QImage picture = joined.convertToFormat(QImage::Format_RGB32), truth = page.convertToFormat(QImage::Format_RGB32);
    const int width = std::min(picture.width(), truth.width() - left);
    const auto rowDiffers = [&](int row, int at) {
        if (at < 0 || at >= truth.height()) return true;
        const auto* a = reinterpret_cast<const QRgb*>(picture.constScanLine(row));
        const auto* b = reinterpret_cast<const QRgb*>(truth.constScanLine(at)) + left;
        for (int x = 0; x < width; ++x)
            if (std::abs(qRed(a[x]) - qRed(b[x])) + std::abs(qGreen(a[x]) - qGreen(b[x])) + std::abs(qBlue(a[x]) - qBlue(b[x])) > 24)
                return true;
        return false;
    };
    AgainstThePage result;
    // The first 60 rows hold lines of their own, told apart by their numbers.
    const int lead = std::min(60, picture.height());
    for (int top = 0; top + lead <= truth.height() && result.top < 0; ++top) {
        bool same = true;
        for (int row = 0; row < lead && same; ++row) same = !rowDiffers(row, top + row);
        if (same) result.top = top;
    }
    if (result.top < 0) return result;
    for (int row = 0; row < picture.height(); ++row) result.differing += rowDiffers(row, result.top + row);
    return result;
}

// The words of the heads-up panel as it reads now.
std::string hudWords(StripScreen& screen, const std::string& name) {
    const auto huds = windowsTitled("Scrolling capture");
    if (huds.empty()) return {};
    const QImage grab = screen.grab(name);
    std::string text;
    for (const Word& word : words(grab.copy(placeOf(huds.front()).intersected(grab.rect())), name)) text += word.text + " ";
    return text;
}

} // namespace

TEST(ScrollingCapture, ATerminalScrolledByItselfIsSavedWholeOnReturnAndEscapeSavesNothing) {
    HubWorld w;
    std::ofstream(w.config(), std::ios::app) << "autoPaste=true\n";
    std::unique_ptr<Process> manager;
    ASSERT_TRUE(openWindowManager(manager));
    Process terminal({"xterm", "-T", "scrolled terminal", "-fa", "DejaVu Sans Mono", "-fs", "11", "-geometry",
                      "60x50+100+100", "-sl", "5000", "-e", "sh", "-c", "seq 1 2000; exec sleep 600"});
    ASSERT_TRUE(waitUntil([] { return !windowsTitled("scrolled terminal").empty(); }));
    // Once the numbers are all out (the terminal follows its output to the end), back to the top of the 2,000 lines: five lines a wheel click.
    pointerAndKeys({"mousemove", "400", "400"});
    std::this_thread::sleep_for(std::chrono::seconds(2));
    pointerAndKeys({"click", "--repeat", "450", "--delay", "2", "4"});
    auto app = startEmpty();
    ASSERT_TRUE(app);
    StripScreen screen;

    ASSERT_TRUE(tell({"orvane://scroll-capture"}));
    ASSERT_TRUE(selectionShows(true));
    dragWithButton({104, 150}, {304, 750});
    ASSERT_TRUE(selectionShows(false));
    ASSERT_TRUE(waitUntil([] { return !windowsTitled("Scrolling capture").empty(); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(1800));
    const QImage running = screen.grab("scroll-capture-running");
    // The preview beside the region shows the white page joined so far, not only its dark card.
    const auto previews = windowsTitled("Scrolling capture preview");
    ASSERT_EQ(previews.size(), 1u);
    const QRect preview = placeOf(previews.front()).intersected(running.rect());
    int pagePixels = 0;
    for (int y = preview.top(); y <= preview.bottom(); ++y)
        for (int x = preview.left(); x <= preview.right(); ++x) pagePixels += qGray(running.pixel(x, y)) > 200;
    EXPECT_GT(pagePixels, preview.width() * preview.height() / 8) << "of the preview at " << preview.x() << ", " << preview.y();
    std::this_thread::sleep_for(std::chrono::milliseconds(1800));
    pointerAndKeys({"key", "Return"});
    ASSERT_TRUE(waitUntil([&] { return madeImages(w).size() == 1; }));
    EXPECT_TRUE(windowsTitled("Scrolling capture").empty());

    const fs::path file = madeImages(w).front();
    EXPECT_EQ(file.parent_path(), w.world.support() / "Made");
    EXPECT_TRUE(std::regex_match(file.filename().string(),
                                 std::regex(R"(Scrolling Capture \d{4}-\d\d-\d\d at \d\d\.\d\d\.\d\d\.png)")))
        << file;
    const QImage joined(QString::fromStdString(file.string()));
    ASSERT_FALSE(joined.isNull());
    EXPECT_NEAR(joined.width(), 200, 2);
    EXPECT_GE(joined.height(), 2 * 600);
    // Numbers all the way down: the terminal's dark digits in every stretch of a line's height.
    int bare = 0;
    for (int top = 0; top + 19 <= joined.height(); top += 19) {
        bool inked = false;
        for (int y = top; y < top + 19 && !inked; ++y)
            for (int x = 0; x < 40 && !inked; ++x) inked = qGray(joined.pixel(x, y)) < 100;
        bare += inked ? 0 : 1;
    }
    EXPECT_EQ(bare, 0);
    joined.save(QString::fromStdString((fs::path(ORVANE_E2E_GRABS) / "scroll-capture-joined.png").string()));

    // Each step after the first moved the page about 45 % of the 600-pixel region.
    const auto ended = endedCapture(w.world);
    ASSERT_TRUE(ended);
    const auto [frames, width, height] = *ended;
    EXPECT_EQ(height, joined.height());
    ASSERT_GE(frames, 3);
    const double step = double(height - 600) / (frames - 1);
    EXPECT_GT(step, 270 * 0.75) << frames << " frames";
    EXPECT_LT(step, 270 * 1.25) << frames << " frames";

    // Escape: the panels go and nothing more is saved.
    ASSERT_TRUE(tell({"orvane://scroll-capture"}));
    ASSERT_TRUE(selectionShows(true));
    dragWithButton({104, 150}, {304, 750});
    ASSERT_TRUE(selectionShows(false));
    ASSERT_TRUE(waitUntil([] { return !windowsTitled("Scrolling capture").empty(); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    pointerAndKeys({"key", "Escape"});
    EXPECT_TRUE(waitUntil([] { return windowsTitled("Scrolling capture").empty(); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    EXPECT_EQ(madeImages(w).size(), 1u);
}

TEST(ScrollingCapture, ANarrowColumnOfNumbersInAWideTerminalIsFollowedAsThePersonScrolls) {
    HubWorld w;
    std::unique_ptr<Process> manager;
    ASSERT_TRUE(openWindowManager(manager));
    auto terminal = std::make_unique<Process>(std::vector<std::string>{
        "xterm", "-T", "wide terminal", "-fa", "DejaVu Sans Mono", "-fs", "11", "-geometry", "170x50+100+100", "-sl", "5000",
        "-e", "sh", "-c", "seq 1 3000; exec sleep 600"});
    ASSERT_TRUE(waitUntil([] { return !windowsTitled("wide terminal").empty(); }));
    // Back to the first of the 3,000 lines, five a wheel click.
    pointerAndKeys({"mousemove", "700", "400"});
    std::this_thread::sleep_for(std::chrono::seconds(2));
    pointerAndKeys({"click", "--repeat", "650", "--delay", "2", "4"});
    auto app = startEmpty();
    ASSERT_TRUE(app);
    StripScreen screen;

    ASSERT_TRUE(tell({"orvane://scroll-capture"}));
    ASSERT_TRUE(selectionShows(true));
    dragWithButton({104, 150}, {1404, 650});
    ASSERT_TRUE(selectionShows(false));
    ASSERT_TRUE(waitUntil([] { return !windowsTitled("Scrolling capture").empty(); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    // The wheel turned up at the top of the page moves nothing, and the panel says so: XTEST turns
    // the wheel as button presses, as a mouse without smooth scrolling does.
    pointerAndKeys({"mousemove", "700", "400"});
    pointerAndKeys({"click", "--repeat", "3", "--delay", "300", "4"});
    std::string told;
    EXPECT_TRUE(waitUntil([&] {
        told = hudWords(screen, "scroll-capture-still");
        return told.find("Nothing") != std::string::npos && told.find("moved") != std::string::npos;
    }, std::chrono::seconds(8))) << told;
    // The person turns the wheel down fifteen clicks, slowly enough for each step to overlap the last.
    pointerAndKeys({"click", "--repeat", "15", "--delay", "250", "5"});
    std::this_thread::sleep_for(std::chrono::milliseconds(900));
    pointerAndKeys({"key", "Return"});
    ASSERT_TRUE(waitUntil([&] { return madeImages(w).size() == 1; }));
    const auto ended = endedCapture(w.world);
    ASSERT_TRUE(ended);
    const auto [frames, width, height] = *ended;
    EXPECT_GE(frames, 3);
    EXPECT_NEAR(width, 1300, 2);
    // Fifteen clicks of five lines each moved the page most of 75 lines beyond the first frame.
    EXPECT_GT(height, 500 + 50 * 17) << frames << " frames";

    // The same lines in a terminal tall enough to show them all at once, below where the strip
    // drops with the new picture: the joined picture is that page, row for row.
    const QImage joined(QString::fromStdString(madeImages(w).front()));
    ASSERT_FALSE(joined.isNull());
    terminal.reset();
    Process tall({"xterm", "-T", "tall terminal", "-fa", "DejaVu Sans Mono", "-fs", "11", "-geometry", "170x106+100+250",
                  "-e", "sh", "-c", "seq 1 105; exec sleep 600"});
    ASSERT_TRUE(waitUntil([] { return !windowsTitled("tall terminal").empty(); }));
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const auto compared = againstThePage(joined, screen.grab("scroll-capture-tall-terminal"), 104);
    std::cout << "xterm: " << frames << " frames, " << height << " px, " << compared.differing
              << " rows differing from the tall terminal" << std::endl;
    ASSERT_GE(compared.top, 0) << "the joined picture's first lines are not on the tall terminal";
    EXPECT_EQ(compared.differing, 0) << "of " << joined.height() << " rows, from row " << compared.top;
    joined.save(QString::fromStdString((fs::path(ORVANE_E2E_GRABS) / "scroll-capture-narrow-joined.png").string()));
}

TEST(ScrollingCapture, APageOfNearIdenticalRowsScrolledByWheelClicksIsJoinedRowForRow) {
    HubWorld w;
    std::unique_ptr<Process> manager;
    ASSERT_TRUE(openWindowManager(manager));
    // A log of 400 rows 19 pixels apart that differ only in their number and one digit of a time:
    // a click moves it six whole rows, so a frame's rows line up with the last frame's as if the
    // page had not moved.
    const fs::path pages = w.home() / "Pages";
    fs::create_directories(pages);
    {
        std::ofstream page(pages / "log.html");
        page << "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Log</title><style>"
                "body{margin:0;background:#fff;font:15px 'DejaVu Sans',sans-serif;color:#000}"
                "table{border-collapse:collapse}td{height:18px;padding:0 12px;border-bottom:1px solid #ddd;white-space:nowrap}"
                "</style></head><body><table>";
        for (int row = 1; row <= 400; ++row) {
            char number[8];
            std::snprintf(number, sizeof number, "%04d", row);
            page << "<tr><td>Entry " << number << "</td><td>status OK</td><td>took 12" << row % 3
                 << " ms</td><td>served from cache</td></tr>";
        }
        page << "</table></body></html>";
    }
    const fs::path profile = w.home() / "firefox-profile";
    fs::create_directories(profile);
    // Each wheel click moves the page about five rows at once, without Firefox's easing.
    std::ofstream(profile / "user.js") << "user_pref(\"browser.shell.checkDefaultBrowser\", false);\n"
                                          "user_pref(\"browser.startup.homepage_override.mstone\", \"ignore\");\n"
                                          "user_pref(\"browser.aboutwelcome.enabled\", false);\n"
                                          "user_pref(\"datareporting.policy.dataSubmissionPolicyBypassNotification\", true);\n"
                                          "user_pref(\"toolkit.telemetry.reportingpolicy.firstRun\", false);\n"
                                          "user_pref(\"general.smoothScroll\", false);\n";
    Process firefox({"firefox-esr", "--no-remote", "--profile", profile.string(), "--kiosk",
                     "file://" + (pages / "log.html").string()});
    ASSERT_TRUE(waitUntil([] { return !windowsTitled("Log.*Firefox.*").empty(); }, std::chrono::seconds(60)))
        << "Firefox never showed the page";
    std::this_thread::sleep_for(std::chrono::seconds(3));
    auto app = startEmpty();
    ASSERT_TRUE(app);
    StripScreen screen;
    const QImage page = screen.grab("scroll-capture-log-page");

    ASSERT_TRUE(tell({"orvane://scroll-capture"}));
    ASSERT_TRUE(selectionShows(true));
    dragWithButton({40, 100}, {840, 600});
    ASSERT_TRUE(selectionShows(false));
    ASSERT_TRUE(waitUntil([] { return !windowsTitled("Scrolling capture").empty(); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    // Twelve clicks, each frame sharing about 77 % of itself with the last.
    pointerAndKeys({"mousemove", "440", "350"});
    pointerAndKeys({"click", "--repeat", "12", "--delay", "450", "5"});
    std::this_thread::sleep_for(std::chrono::milliseconds(900));
    const std::string told = hudWords(screen, "scroll-capture-log-hud");
    EXPECT_EQ(told.find("slower"), std::string::npos) << told;
    pointerAndKeys({"key", "Return"});
    ASSERT_TRUE(waitUntil([&] { return madeImages(w).size() == 1; }));
    const auto ended = endedCapture(w.world);
    ASSERT_TRUE(ended);
    const auto [frames, width, height] = *ended;
    EXPECT_GE(frames, 8);
    EXPECT_NEAR(width, 800, 2);
    // Every click is in the picture: Firefox moves such a page 114 pixels a click here.
    EXPECT_NEAR(height, 500 + 12 * 114, 12) << frames << " frames";

    // The page as it stood before the capture shows all of it at once on the tall screen.
    const QImage joined(QString::fromStdString(madeImages(w).front()));
    ASSERT_FALSE(joined.isNull());
    joined.save(QString::fromStdString((fs::path(ORVANE_E2E_GRABS) / "scroll-capture-log-joined.png").string()));
    const auto compared = againstThePage(joined, page, 40);
    std::cout << "Firefox: " << frames << " frames, " << height << " px, " << compared.differing
              << " rows differing from the page" << std::endl;
    ASSERT_GE(compared.top, 0) << "the joined picture's first rows are not on the page";
    EXPECT_EQ(compared.top, 100);
    EXPECT_EQ(compared.differing, 0) << "of " << joined.height() << " rows";
}

namespace {

// Near-identical lines in a file, one for each row of a log.
fs::path logFile(const fs::path& folder, int count) {
    fs::create_directories(folder);
    const fs::path file = folder / "log.txt";
    std::ofstream out(file);
    for (int row = 1; row <= count; ++row) {
        char number[8];
        std::snprintf(number, sizeof number, "%04d", row);
        out << "Entry " << number << "  status OK  took 12" << row % 3 << " ms  served from cache\n";
    }
    return file;
}

struct Joined {
    int frames = 0, height = 0;
    AgainstThePage compared;
};

// A scrolling capture of `region` while the person clicks the wheel down `clicks` times over it,
// `delay` milliseconds apart; then the window `title` is made `tallHeight` pixels high and taken back
// to its top with the keys `home`, and the joined picture laid over it.
Joined joinedByClicks(HubWorld& w, StripScreen& screen, const std::string& title, QRect region, int clicks, int delay,
                      int tallHeight, const std::vector<std::string>& home) {
    Joined result;
    if (!tell({"orvane://scroll-capture"}) || !selectionShows(true)) return result;
    dragWithButton(region.topLeft(), region.topLeft() + QPoint(region.width(), region.height()));
    if (!selectionShows(false) || !waitUntil([] { return !windowsTitled("Scrolling capture").empty(); })) return result;
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    pointerAndKeys({"mousemove", std::to_string(region.center().x()), std::to_string(region.center().y())});
    pointerAndKeys({"click", "--repeat", std::to_string(clicks), "--delay", std::to_string(delay), "5"});
    std::this_thread::sleep_for(std::chrono::milliseconds(900));
    pointerAndKeys({"key", "Return"});
    if (!waitUntil([&] { return madeImages(w).size() == 1; })) return result;
    const auto ended = endedCapture(w.world);
    if (!ended) return result;
    result.frames = (*ended)[0];
    result.height = (*ended)[2];
    const QImage joined(QString::fromStdString(madeImages(w).front()));
    const auto window = windowsTitled(title);
    if (window.empty()) return result;
    outputOf({"xdotool", "windowsize", window.front(), std::to_string(placeOf(window.front()).width()), std::to_string(tallHeight)});
    std::this_thread::sleep_for(std::chrono::seconds(1));
    pointerAndKeys({"mousemove", std::to_string(region.center().x()), std::to_string(region.center().y())});
    pointerAndKeys({"click", "1"});
    pointerAndKeys(home);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    result.compared = againstThePage(joined, screen.grab("scroll-capture-truth-" + std::to_string(tallHeight)), region.x());
    return result;
}

} // namespace

TEST(ScrollingCapture, NearIdenticalLinesInLessScrolledByWheelClicksAreJoinedRowForRow) {
    HubWorld w("peekOnNewCapture=false\n");
    std::unique_ptr<Process> manager;
    ASSERT_TRUE(openWindowManager(manager));
    const fs::path file = logFile(w.home() / "Logs", 400);
    Process terminal({"xterm", "-T", "log in less", "-fa", "DejaVu Sans Mono", "-fs", "11", "-geometry", "80x40+100+100",
                      "-e", "less", "--mouse", "--wheel-lines=5", file.string()});
    ASSERT_TRUE(waitUntil([] { return !windowsTitled("log in less").empty(); }));
    std::this_thread::sleep_for(std::chrono::seconds(1));
    auto app = startEmpty();
    ASSERT_TRUE(app);
    StripScreen screen;
    // less scrolls five lines (95 pixels) a click, when it reads the mouse; back at its top, the
    // terminal made tall shows the whole stretch at once.
    const auto joined = joinedByClicks(w, screen, "log in less", {104, 150, 600, 500}, 15, 300, 2200, {"key", "g"});
    std::cout << "less: " << joined.frames << " frames, " << joined.height << " px, " << joined.compared.differing
              << " rows differing from the tall terminal" << std::endl;
    EXPECT_GE(joined.frames, 8);
    EXPECT_NEAR(joined.height, 500 + 15 * 95, 95);
    ASSERT_GE(joined.compared.top, 0) << "the joined picture's first lines are not in the tall terminal";
    EXPECT_EQ(joined.compared.differing, 0) << "of " << joined.height << " rows";
}

TEST(ScrollingCapture, NearIdenticalLinesInMousepadScrolledByWheelClicksAreJoinedRowForRow) {
    HubWorld w("peekOnNewCapture=false\n");
    std::unique_ptr<Process> manager;
    ASSERT_TRUE(openWindowManager(manager));
    const fs::path file = logFile(w.home() / "Logs", 400);
    Process editor({"mousepad", file.string()});
    std::string title;
    ASSERT_TRUE(waitUntil([&] {
        const auto found = lines(outputOf({"xdotool", "search", "--onlyvisible", "--name", "log.txt"}).value_or(""));
        if (found.empty()) return false;
        title = outputOf({"xdotool", "getwindowname", found.front()}).value_or("");
        while (!title.empty() && title.back() == '\n') title.pop_back();
        outputOf({"xdotool", "windowmove", found.front(), "100", "100"});
        outputOf({"xdotool", "windowsize", found.front(), "900", "800"});
        return true;
    }, std::chrono::seconds(30)));
    std::this_thread::sleep_for(std::chrono::seconds(2));
    auto app = startEmpty();
    ASSERT_TRUE(app);
    StripScreen screen;
    // The editor's own step a click, its window then made tall and taken back to the first line.
    const auto joined = joinedByClicks(w, screen, title, {160, 250, 600, 450}, 12, 400, 2250, {"key", "ctrl+Home"});
    std::cout << "mousepad: " << joined.frames << " frames, " << joined.height << " px, " << joined.compared.differing
              << " rows differing from the tall window" << std::endl;
    EXPECT_GE(joined.frames, 8);
    EXPECT_GT(joined.height, 450 + 12 * 50);
    ASSERT_GE(joined.compared.top, 0) << "the joined picture's first lines are not in the tall window";
    EXPECT_EQ(joined.compared.differing, 0) << "of " << joined.height << " rows";
}
