// The strip's presence on a real X server: the pointer at the top edge, the hot keys, the peek of
// a new capture, full-screen windows and several strips.
#include "e2e/DesktopWindows.h"
#include "e2e/HubWorld.h"
#include "e2e/ScreenWords.h"

#include <QSettings>

#include <xcb/xcb.h>

using namespace orvane::e2e;
using namespace std::chrono_literals;

namespace {

// The test server's screen (xvfb-run's default is 1280 × 1024).
std::pair<int, int> screenSize() {
    const auto text = outputOf({"xdotool", "getdisplaygeometry"}).value_or("1280 1024");
    const auto space = text.find(' ');
    return {std::stoi(text.substr(0, space)), std::stoi(text.substr(space + 1))};
}

bool stripShown() { return !windowsTitled("Orvane strip").empty(); }

void pointAt(int x, int y) { Process({"xdotool", "mousemove", std::to_string(x), std::to_string(y)}).wait(); }

void press(const std::string& keys) { Process({"xdotool", "key", "--clearmodifiers", keys}).wait(); }

// Started, with the first capture's peek over (where a full-screen window lets it peek).
std::unique_ptr<Process> startQuiet(HubWorld& world, bool peeks = true) {
    const auto [width, height] = screenSize();
    pointAt(width / 2, height / 2);
    auto app = world.start();
    if (!app) return nullptr;
    // The first tick may read the full-screen state only after the capture started its peek.
    const bool peeked = waitUntil(stripShown, peeks ? 5s : 2s);
    if ((peeks && !peeked) || !waitUntil([] { return !stripShown(); }, 10s)) return nullptr;
    return app;
}

// Another client holding Ctrl+Alt+V (with every lock combination), as long as it lives.
class KeyHolder {
public:
    // The key's code on the X server's keyboard (V is 55 on Xvfb's).
    explicit KeyHolder(std::uint8_t keycode) : connection_(xcb_connect(nullptr, nullptr)) {
        const auto root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        for (int lock : {0, int(XCB_MOD_MASK_LOCK), int(XCB_MOD_MASK_2), int(XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2)})
            xcb_grab_key(connection_, 1, root, XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | lock, keycode,
                         XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        xcb_aux_sync();
    }
    ~KeyHolder() { xcb_disconnect(connection_); }

private:
    void xcb_aux_sync() { std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr)); }
    xcb_connection_t* connection_;
};

// A window manager that names the active window and keeps full-screen windows full screen.
std::unique_ptr<Process> startManager() {
    std::unique_ptr<Process> manager;
    openWindowManager(manager);
    return manager;
}

} // namespace

TEST(Presence, ThePointerAtTheMiddleOfTheTopEdgeDropsTheStripAndItsSidesDoNot) {
    HubWorld w;
    auto app = startQuiet(w);
    ASSERT_TRUE(app);
    const auto [width, height] = screenSize();
    // The very top row counts as the menu bar.
    pointAt(width / 2, 0);
    ASSERT_TRUE(waitUntil(stripShown, 5s));
    // Grabbed once the warm-up lantern glows on it.
    EXPECT_TRUE(waitUntil([] {
        const QImage screen = grab("root", fs::path(ORVANE_E2E_GRABS) / "strip-dropped.png");
        for (int y = 0; y < std::min(screen.height(), 240); y += 2)
            for (int x = 0; x < screen.width(); x += 4)
                if (qGray(screen.pixel(x, y)) > 150) return true;
        return false;
    }, 5s));
    pointAt(width / 2, height / 2);
    ASSERT_TRUE(waitUntil([] { return !stripShown(); }, 5s));
    // The side thirds: a pointer resting there for well over the dwell drops nothing.
    for (int x : {width / 6, width - width / 6}) {
        pointAt(x, 0);
        EXPECT_FALSE(waitUntil(stripShown, 1500ms)) << x;
    }
    // Back in the middle it drops; a click in the menu bar puts it away, seen by XInput2 without
    // being taken from anyone, and it stays away while the pointer stays in the band.
    pointAt(width / 2, 0);
    ASSERT_TRUE(waitUntil(stripShown, 5s));
    Process({"xdotool", "click", "1"}).wait();
    ASSERT_TRUE(waitUntil([] { return !stripShown(); }, 5s));
    EXPECT_FALSE(waitUntil(stripShown, 1s));
}

TEST(Presence, TheToggleHotKeyShowsAndHidesTheStripAndATakenShortcutIsLoggedOnce) {
    HubWorld w;
    KeyHolder holder(55);
    auto app = startQuiet(w);
    ASSERT_TRUE(app);
    press("ctrl+alt+l");
    ASSERT_TRUE(waitUntil(stripShown, 5s));
    press("ctrl+alt+l");
    ASSERT_TRUE(waitUntil([] { return !stripShown(); }, 5s));
    const auto log = w.world.log();
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& line) { return line.find("A shortcut is taken by another app") != std::string::npos; }),
              1);
}

TEST(Presence, ANewCaptureWithTheStripUpPeeksItAndItGoesAfterThePeek) {
    HubWorld w;
    auto app = startQuiet(w);
    ASSERT_TRUE(app);
    const auto shot = w.screenshots() / "Peek.png";
    writeBytes(shot, png);
    ASSERT_TRUE(waitUntil(stripShown, 10s));
    const auto shown = std::chrono::steady_clock::now();
    ASSERT_TRUE(waitUntil([] { return !stripShown(); }, 10s));
    // Out for the peek's 2.5 s, give or take the rise.
    EXPECT_GT(std::chrono::steady_clock::now() - shown, 2s);
}

TEST(Presence, AFullScreenWindowInFrontKeepsTheStripFromDropping) {
    HubWorld w;
    auto manager = startManager();
    Process terminal({"xterm", "-fullscreen", "-T", "full"});
    ASSERT_TRUE(waitUntil([] {
        return Process({"sh", "-c", "xprop -id $(xdotool search --name '^full$' | head -1) _NET_WM_STATE | grep -q FULLSCREEN"})
                   .wait() == 0;
    }));
    auto app = startQuiet(w, false);
    ASSERT_TRUE(app);
    const auto [width, height] = screenSize();
    pointAt(width / 2, 0);
    EXPECT_FALSE(waitUntil(stripShown, 2s));
    // The toggle still brings it.
    press("ctrl+alt+l");
    EXPECT_TRUE(waitUntil(stripShown, 5s));
}

TEST(Presence, AStripIsMadeAndDeletedFromTheSettingsAndOneSettingsWindowStays) {
    HubWorld w;
    auto app = startQuiet(w);
    ASSERT_TRUE(app);
    EXPECT_EQ(Process(orvaneCommand({"orvane://settings"})).wait(), 0);
    EXPECT_EQ(Process(orvaneCommand({"orvane://settings"})).wait(), 0);
    std::vector<std::string> windows;
    ASSERT_TRUE(waitUntil([&] { return !(windows = windowsTitled("Orvane Settings")).empty(); }));
    EXPECT_TRUE(waitUntil([&] { return windowsTitled("Orvane Settings").size() == 1; }));
    const std::string settings = windows.front();
    grab(settings, fs::path(ORVANE_E2E_GRABS) / "settings-strips.png");

    // The Strips section closes the long pane: scrolled to its end, a button is clicked where its
    // first word is read. A click that lands before the window is laid out finds no button: it is
    // clicked again until the alert is up (which then holds every further click).
    const auto clickButton = [&](const std::string& start, const std::string& name) {
        Process({"xdotool", "mousemove", "--window", settings, "500", "400"}).wait();
        for (int step = 0; step < 30; ++step) Process({"xdotool", "click", "5"}).wait();
        // The buttons' light labels on their grey read best alone.
        for (const Word& word : lightWords(grab(settings, fs::path(ORVANE_E2E_GRABS) / (name + ".png")), name + "-text"))
            if (word.text.starts_with(start)) {
                Process({"xdotool", "mousemove", "--window", settings, std::to_string(word.box.center().x()),
                         std::to_string(word.box.center().y()), "click", "1"})
                    .wait();
                return;
            }
    };
    // New Strip… closes the section (at the right of its last row); its alert takes the name.
    std::vector<std::string> alert;
    ASSERT_TRUE(waitUntil([&] {
        clickButton("New", "settings-strips-new");
        return waitUntil([&] { return !(alert = windowsTitled("New Strip")).empty(); }, 2s);
    }, 20s));
    typeInto(alert.front(), "  Work  ");
    Process({"xdotool", "key", "Return"}).wait();
    EXPECT_TRUE(waitUntil([&] { return rows(w.database(), "SELECT name, position FROM strip") == std::vector<std::string>{"Work|1"}; }));
    EXPECT_TRUE(waitUntil([&] {
        grab(settings, fs::path(ORVANE_E2E_GRABS) / "settings-strips-work.png");
        return windowsTitled("New Strip").empty();
    }));

    // The new strip is shown: a capture hangs on it; deleting it moves the capture to the Main Strip.
    const auto shot = w.screenshots() / "On Work.png";
    writeBytes(shot, png);
    ASSERT_TRUE(w.hangs(shot));
    const auto work = rows(w.database(), "SELECT id FROM strip");
    ASSERT_EQ(w.lantern(shot, "strip_id"), work);
    ASSERT_TRUE(waitUntil([&] {
        clickButton("Delete", "settings-strips-delete");
        return waitUntil([&] { return !(alert = windowsTitled("Delete the strip “Work”[?]")).empty(); }, 2s);
    }, 20s));
    Process({"xdotool", "windowfocus", "--sync", alert.front()}).wait();
    Process({"xdotool", "key", "Return"}).wait();
    EXPECT_TRUE(waitUntil([&] { return rows(w.database(), "SELECT name FROM strip").empty(); }));
    EXPECT_TRUE(waitUntil([&] { return w.lantern(shot, "strip_id") == std::vector<std::string>{"main"}; }));
}

TEST(Presence, TheNextStripKeyCyclesMainABAndMainAgain) {
    HubWorld w;
    {
        auto first = startQuiet(w);
        ASSERT_TRUE(first);
        first->signal(SIGTERM);
        ASSERT_EQ(first->wait(), 0);
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(w.database().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "INSERT INTO strip (id, name, position, app_rules) VALUES ('A', 'A', 1, '[]'), ('B', 'B', 2, '[]')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    auto app = startQuiet(w);
    ASSERT_TRUE(app);
    // Where a capture hangs tells which strip is current; the switch reaches the store a moment
    // after the key, so captures are dropped until one hangs where it should or time is up.
    std::vector<std::string> seen;
    int probes = 0;
    for (const std::string expected : {"A", "B", "main"}) {
        Process({"xdotool", "key", "--clearmodifiers", "ctrl+alt+bracketright"}).wait();
        std::string last;
        waitUntil([&] {
            const auto probe = w.screenshots() / ("Probe " + std::to_string(++probes) + ".png");
            writeBytes(probe, png);
            const auto strip = w.hangs(probe) ? w.lantern(probe, "strip_id") : std::vector<std::string>{};
            last = strip.empty() ? "" : strip.front();
            return last == expected;
        }, 10s);
        seen.push_back(last);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "B", "main"}));
}

TEST(Presence, AQuietFocusKeepsTheStripUpAndTheClipboardPausedUntilItEnds) {
    // Copied texts are kept in the database when sealed with a key from an unlocked keyring.
    HubWorld w("clipboardStorage=encrypted\n");
    Process keyring({"sh", "-c", "printf test | exec gnome-keyring-daemon --foreground --unlock --components=secrets"});
    Process secrets({"gdbus", "wait", "--session", "--timeout", "20", "org.freedesktop.secrets"});
    ASSERT_EQ(secrets.wait(25s), 0);
    auto app = startQuiet(w);
    ASSERT_TRUE(app);
    const auto [width, height] = screenSize();
    const auto setFilter = [](const std::string& quietStrip, const std::string& pauseClipboard) {
        return outputOf({"gdbus", "call", "--session", "--dest", "app.orvane.Orvane", "--object-path", "/app/orvane/Orvane",
                         "--method", "app.orvane.Orvane.Intents.SetFocusFilter", quietStrip, pauseClipboard})
            .value_or("");
    };
    const auto stored = [&w](const char* key) {
        return QSettings(QString::fromStdString(w.config().string()), QSettings::IniFormat).value(key).toString();
    };
    const auto copiedTexts = [&w] {
        const auto counted = rows(w.database(), "SELECT count(*) FROM clip_text");
        return counted.empty() ? 0 : std::stoi(counted.front());
    };

    EXPECT_EQ(setFilter("true", "true"), "('Strip stays up \u00B7 Clipboard paused',)\n");
    // The settings file is written when the application's loop comes round to it, late on a loaded machine.
    EXPECT_TRUE(waitUntil([&] { return stored("focusQuietStrip") == "true" && stored("focusPausesClipboard") == "true"; }));
    // The pointer resting in the middle of the top edge, well past the dwell, drops nothing.
    pointAt(width / 2, 0);
    EXPECT_FALSE(waitUntil(stripShown, 2s));
    pointAt(width / 2, height / 2);
    // Nor does a new capture peek.
    const auto shot = w.screenshots() / "Quiet.png";
    writeBytes(shot, png);
    ASSERT_TRUE(w.hangs(shot));
    EXPECT_FALSE(waitUntil(stripShown, 2s));
    // A copy while paused is not kept.
    writeBytes(w.home() / "quiet.txt", "Copied during the Focus");
    auto quietCopy = copyToClipboard(w.home() / "quiet.txt");
    EXPECT_FALSE(waitUntil([&] { return copiedTexts() > 0; }, 3s)) << "a copy was recorded while paused";
    quietCopy.reset();

    EXPECT_EQ(setFilter("false", "false"), "('No change',)\n");
    EXPECT_TRUE(waitUntil([&] { return stored("focusQuietStrip") == "false" && stored("focusPausesClipboard") == "false"; }));
    writeBytes(w.home() / "after.txt", "Copied after the Focus");
    auto afterCopy = copyToClipboard(w.home() / "after.txt");
    EXPECT_TRUE(waitUntil([&] { return copiedTexts() > 0; }, 10s));
    pointAt(width / 2, 0);
    EXPECT_TRUE(waitUntil(stripShown, 5s));
}
