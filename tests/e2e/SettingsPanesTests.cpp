// The settings panes on a real X server, driven as a person would: keys typed while the Shortcuts
// pane records, the stored settings read back from Orvane.conf and the database.
#include "e2e/DesktopWindows.h"
#include "e2e/HubWorld.h"
#include "e2e/ScreenWords.h"

#include <QSettings>

#include <csignal>
#include <thread>

using namespace orvane::e2e;
using namespace std::chrono_literals;

namespace {

bool stripShown() { return !windowsTitled("Orvane strip").empty(); }

void pressKeys(const std::string& keys) { Process({"xdotool", "key", "--clearmodifiers", keys}).wait(); }

void clickIn(const std::string& window, QPoint point) {
    Process({"xdotool", "mousemove", "--window", window, std::to_string(point.x()), std::to_string(point.y()), "click",
             "1"})
        .wait();
}

// The stored show-or-hide shortcut as its bytes; none when the key is not there.
std::optional<std::string> storedToggle(const HubWorld& w) {
    QSettings conf(QString::fromStdString(w.config().string()), QSettings::IniFormat);
    const QVariant value = conf.value("toggleShortcut");
    if (!value.isValid()) return std::nullopt;
    return value.toByteArray().toStdString();
}

// The settings window at the Shortcuts pane, found by its search.
std::string openShortcuts() {
    if (Process(orvaneCommand({"orvane://settings"})).wait() != 0) return {};
    std::vector<std::string> windows;
    if (!waitUntil([&] { return !(windows = windowsTitled("Orvane Settings")).empty(); })) return {};
    typeInto(windows.front(), "shortcuts");
    std::this_thread::sleep_for(1s);
    return windows.front();
}

// The show-or-hide row's "Change…": on the line where its title is read, at the column the buttons
// keep at the window's right edge (the remove button stands 60 points further right).
std::optional<QPoint> firstChange(const std::string& window, const std::string& name) {
    const QImage shot = grab(window, fs::path(ORVANE_E2E_GRABS) / (name + ".png"));
    std::optional<QRect> title;
    for (const Word& word : words(shot.copy(214, 0, shot.width() - 214, shot.height()), name + "-text"))
        if (word.text == "hide" && (!title || word.box.top() < title->top())) title = word.box;
    if (!title) return std::nullopt;
    return QPoint(shot.width() - 119, title->center().y());
}

} // namespace

TEST(SettingsPanes, TheShortcutRecordedAsF5IsStoredAndShowsTheStripAndARemovedOneStaysRemoved) {
    HubWorld w;
    {
        auto app = w.start();
        ASSERT_TRUE(app);
        waitUntil(stripShown, 5s);
        ASSERT_TRUE(waitUntil([] { return !stripShown(); }, 10s));
        const std::string window = openShortcuts();
        ASSERT_FALSE(window.empty());
        const auto change = firstChange(window, "settings-shortcuts");
        ASSERT_TRUE(change) << "no show-or-hide row read in the pane";

        clickIn(window, *change);
        std::this_thread::sleep_for(500ms);
        // A letter alone makes no shortcut: the recording goes on.
        pressKeys("a");
        std::this_thread::sleep_for(500ms);
        EXPECT_FALSE(storedToggle(w)) << "nothing stored yet";
        grab(window, fs::path(ORVANE_E2E_GRABS) / "settings-shortcuts-recording.png");
        pressKeys("F5");
        ASSERT_TRUE(waitUntil([&] { return storedToggle(w) == R"({"keyCode":96,"modifiers":0})"; }, 5s))
            << storedToggle(w).value_or("none");
        grab(window, fs::path(ORVANE_E2E_GRABS) / "settings-shortcuts-f5.png");
        pressKeys("F5");
        EXPECT_TRUE(waitUntil(stripShown, 5s));
        pressKeys("F5");
        EXPECT_TRUE(waitUntil([] { return !stripShown(); }, 5s));

        // Escape keeps the shortcut, registered again.
        clickIn(window, *change);
        std::this_thread::sleep_for(500ms);
        pressKeys("Escape");
        std::this_thread::sleep_for(500ms);
        EXPECT_EQ(storedToggle(w), R"({"keyCode":96,"modifiers":0})");
        pressKeys("F5");
        EXPECT_TRUE(waitUntil(stripShown, 5s));
        pressKeys("F5");
        EXPECT_TRUE(waitUntil([] { return !stripShown(); }, 5s));

        // The remove button stands right of "Change…".
        clickIn(window, *change + QPoint(60, 0));
        ASSERT_TRUE(waitUntil([&] { return storedToggle(w) == ""; }, 5s)) << storedToggle(w).value_or("none");
        grab(window, fs::path(ORVANE_E2E_GRABS) / "settings-shortcuts-removed.png");
        app->signal(SIGTERM);
        EXPECT_EQ(app->wait(20s), 0);
    }
    // After a restart the shortcut is still removed: no default comes back.
    auto app = w.start();
    ASSERT_TRUE(app);
    // The warm-up capture's peek comes and goes first.
    waitUntil(stripShown, 5s);
    ASSERT_TRUE(waitUntil([] { return !stripShown(); }, 10s));
    EXPECT_EQ(storedToggle(w), "");
    pressKeys("ctrl+alt+l");
    pressKeys("F5");
    EXPECT_FALSE(waitUntil(stripShown, 2s));
    const std::string window = openShortcuts();
    ASSERT_FALSE(window.empty());
    grab(window, fs::path(ORVANE_E2E_GRABS) / "settings-shortcuts-after-restart.png");
}
