// Watched screen regions on a full-HD desktop with openbox: a region dragged over a terminal is
// mirrored in its panel, and text appearing there is told through the desktop's notification
// server and hung on the strip as a made capture.
#include "e2e/DesktopWindows.h"
#include "e2e/StripWorld.h"

#include <gtest/gtest.h>

#include <regex>

using namespace orvane::e2e;

namespace {

std::optional<xcb_window_t> visibleWindowTitled(const std::string& title) {
    const auto found = lines(outputOf({"xdotool", "search", "--onlyvisible", "--name", "^" + title + "$"}).value_or(""));
    if (found.empty()) return std::nullopt;
    return static_cast<xcb_window_t>(std::stoul(found.front()));
}

std::vector<std::string> watchPanels() {
    return lines(outputOf({"xdotool", "search", "--onlyvisible", "--name", "^Watched screen region$"}).value_or(""));
}

std::optional<std::string> focusedWindow() {
    const auto window = outputOf({"xdotool", "getwindowfocus"});
    if (!window || window->empty()) return std::nullopt;
    return lines(*window).front();
}

bool selectionOpens() {
    return tell({"orvane://watch-region"}) && waitUntil([] { return visibleWindowTitled("Orvane region selection").has_value(); });
}

bool selectionCloses() {
    return waitUntil([] { return !visibleWindowTitled("Orvane region selection").has_value(); });
}

} // namespace

TEST(Watch, ARegionDraggedOverATerminalTellsOnceWhenItsTextAppearsAndHangsTheFrame) {
    HubWorld w;
    w.installTerminalEntry();
    const fs::path told = w.home() / "notifications.txt";
    Process notifications({ORVANE_FAKE_NOTIFICATION_SERVER, told.string()});
    ASSERT_TRUE(Process({"gdbus", "wait", "--session", "--timeout", "20", "org.freedesktop.Notifications"}).wait() == 0);
    std::unique_ptr<Process> manager;
    ASSERT_TRUE(openWindowManager(manager));
    Process terminal({"xterm", "-T", "watched terminal", "-fa", "DejaVu Sans Mono", "-fs", "16", "-geometry",
                      "60x16+200+200", "-b", "24", "-e", "sh"});
    ASSERT_TRUE(waitUntil([] { return visibleWindowTitled("watched terminal").has_value(); }));
    auto app = startEmpty();
    ASSERT_TRUE(app);
    StripScreen screen;

    // The terminal has the keyboard; a selection closed by Escape, or by a drag too small to
    // watch, opens no panel and gives the keyboard back to it.
    pointerAndKeys({"windowfocus", "--sync", std::to_string(*visibleWindowTitled("watched terminal"))});
    const auto terminalFocus = focusedWindow();
    ASSERT_TRUE(selectionOpens());
    screen.grab("watch-selection-open");
    pointerAndKeys({"key", "Escape"});
    ASSERT_TRUE(selectionCloses());
    ASSERT_TRUE(selectionOpens());
    dragWithButton({300, 300}, {325, 320});
    ASSERT_TRUE(selectionCloses());
    EXPECT_EQ(focusedWindow(), terminalFocus);
    EXPECT_TRUE(watchPanels().empty());

    // 400 × 300 over the terminal: one panel of 356 × 404 beside it.
    ASSERT_TRUE(selectionOpens());
    dragWithButton({160, 215}, {560, 515});
    ASSERT_TRUE(selectionCloses());
    ASSERT_TRUE(waitUntil([] { return watchPanels().size() == 1; }));
    const std::string panel = watchPanels().front();
    EXPECT_EQ(windowSize(panel), std::make_pair(356, 404));
    const auto frame = screen.display().frame(static_cast<xcb_window_t>(std::stoul(panel)));
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->x, 560 + 12 - 18);
    EXPECT_EQ(frame->y, 215 - 32);

    // "ALERT" typed in the panel's field, "Capture when notifying" ticked.
    pointerAndKeys({"mousemove", std::to_string(frame->x + 80), std::to_string(frame->y + 305)});
    pointerAndKeys({"click", "1"});
    pointerAndKeys({"type", "--delay", "30", "ALERT"});
    pointerAndKeys({"key", "Return"});
    pointerAndKeys({"mousemove", std::to_string(frame->x + 37), std::to_string(frame->y + 355)});
    pointerAndKeys({"click", "1"});
    screen.grab("watch-panel-armed");

    const auto start = std::chrono::steady_clock::now();
    pointerAndKeys({"windowfocus", "--sync", std::to_string(*visibleWindowTitled("watched terminal"))});
    pointerAndKeys({"type", "--delay", "20", "clear; echo ALERT\n"});
    const auto made = [&] { return rows(w.database(), "SELECT file_path FROM lantern WHERE source = 'derived'"); };
    const bool toldInTime = waitUntil([&] { return made().size() == 1 && fs::exists(told) && !readFile(told).empty(); },
                                      std::chrono::seconds(10));
    screen.grab("watch-told");
    ASSERT_TRUE(toldInTime) << "told: " << readFile(told) << " made: " << made().size();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    const fs::path file = made().front();
    EXPECT_EQ(file.parent_path(), w.world.support() / "Made");
    EXPECT_TRUE(std::regex_match(file.filename().string(),
                                 std::regex(R"(Watched Region \d{4}-\d\d-\d\d at \d\d\.\d\d\.\d\d\.png)")))
        << file;
    EXPECT_EQ(lines(readFile(told)), std::vector<std::string>{"Orvane|“ALERT” appeared|in Terminal"});

    // The text staying on screen is told once.
    std::this_thread::sleep_for(std::chrono::seconds(5));
    EXPECT_EQ(lines(readFile(told)).size(), 1u);
    EXPECT_EQ(made().size(), 1u);

    // Its status line says "Esc to stop": a new panel has the keyboard as it appears, and a press
    // anywhere on a panel gives it back, no click in the field needed.
    ASSERT_TRUE(selectionOpens());
    dragWithButton({900, 215}, {1300, 515});
    ASSERT_TRUE(selectionCloses());
    ASSERT_TRUE(waitUntil([] { return watchPanels().size() == 2; }));
    pointerAndKeys({"key", "Escape"});
    EXPECT_TRUE(waitUntil([] { return watchPanels().size() == 1; })) << "a new panel's Escape did not stop it";
    pointerAndKeys({"windowfocus", "--sync", std::to_string(*visibleWindowTitled("watched terminal"))});
    pointerAndKeys({"mousemove", std::to_string(frame->x + 150), std::to_string(frame->y + 120)});
    pointerAndKeys({"click", "1"});
    pointerAndKeys({"key", "Escape"});
    EXPECT_TRUE(waitUntil([] { return watchPanels().empty(); })) << "Escape after a press on the picture did not stop it";
}
