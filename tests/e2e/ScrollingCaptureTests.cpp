// A scrolling capture over a terminal on a full-HD desktop with openbox: the page scrolls by itself
// under "Paste for me", Return saves the joined page as a made image and Escape saves nothing.
#include "e2e/DesktopWindows.h"
#include "e2e/StripWorld.h"

#include <gtest/gtest.h>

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
    Process terminal({"xterm", "-T", "wide terminal", "-fa", "DejaVu Sans Mono", "-fs", "11", "-geometry",
                      "170x50+100+100", "-sl", "5000", "-e", "sh", "-c", "seq 1 3000; exec sleep 600"});
    ASSERT_TRUE(waitUntil([] { return !windowsTitled("wide terminal").empty(); }));
    pointerAndKeys({"mousemove", "700", "400"});
    std::this_thread::sleep_for(std::chrono::seconds(2));
    pointerAndKeys({"click", "--repeat", "650", "--delay", "2", "4"});
    auto app = startEmpty();
    ASSERT_TRUE(app);

    ASSERT_TRUE(tell({"orvane://scroll-capture"}));
    ASSERT_TRUE(selectionShows(true));
    dragWithButton({104, 150}, {1404, 650});
    ASSERT_TRUE(selectionShows(false));
    ASSERT_TRUE(waitUntil([] { return !windowsTitled("Scrolling capture").empty(); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    // The person turns the wheel down fifteen clicks, slowly enough for each step to overlap the last.
    pointerAndKeys({"mousemove", "700", "400"});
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
}
