// Snoozing until an application: the lantern sleeps until that application's window is the
// active one again, as the window manager says.
#include "e2e/DesktopWindows.h"
#include "e2e/HubWorld.h"

#include <gtest/gtest.h>

using namespace orvane::e2e;

namespace {

// The pipeline's exit status is grep's, so 0 means the root property holds a nonzero window id:
// "0x1e00003" matches, while "0x0", printed when no window is active, does not.
bool activeWindowIsSet() {
    Process probe({"sh", "-c", "xprop -root _NET_ACTIVE_WINDOW | grep -q '0x[1-9a-f]'"});
    return probe.wait() == 0;
}

// Exactly one window may carry the title, since the first match is the one activated. With --sync,
// xdotool returns once the window has become active.
void activate(const std::string& title) {
    const auto windows = windowsTitled(title);
    ASSERT_EQ(windows.size(), 1u) << title;
    Process({"xdotool", "windowactivate", "--sync", windows.front()}).wait();
}

} // namespace

TEST(Snooze, ALanternSnoozedUntilTheTerminalLightsWhenTheTerminalComesToTheFrontAgain) {
    HubWorld w;
    const fs::path shot = w.screenshots() / "Asleep.png";
    {
        auto first = w.start();
        ASSERT_TRUE(first);
        writeBytes(shot, png);
        ASSERT_TRUE(w.hangs(shot));
        // The first run must have ended before its database is opened here, so that no running
        // application holds or rewrites the row being changed.
        first->signal(SIGTERM);
        ASSERT_EQ(first->wait(), 0);
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(w.database().c_str(), &db), SQLITE_OK);
    const std::string sleep = "UPDATE lantern SET state = 'snoozed', wake_app = 'org.example.Terminal' "
                              "WHERE file_path = '" + shot.string() + "'";
    ASSERT_EQ(sqlite3_exec(db, sleep.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    w.installTerminalEntry();

    std::unique_ptr<Process> manager;
    ASSERT_TRUE(openWindowManager(manager)) << "openbox did not start";
    Process terminal({"xterm", "-T", "terminal", "-geometry", "40x10+50+50"});
    // A class of its own sets this xterm apart from the first, which keeps xterm's default class.
    Process other({"xterm", "-class", "Other", "-T", "other", "-geometry", "40x10+400+50"});
    ASSERT_TRUE(waitUntil([&] { return windowsTitled("terminal").size() == 1 && windowsTitled("other").size() == 1; }));
    activate("terminal");
    ASSERT_TRUE(waitUntil(activeWindowIsSet));

    auto app = w.start();
    ASSERT_TRUE(app);
    // The terminal was in front already: only its next activation wakes the lantern.
    activate("other");
    EXPECT_EQ(w.lantern(shot, "state, wake_app"), std::vector<std::string>{"snoozed|org.example.Terminal"});
    activate("terminal");
    // Waking also clears wake_app, hence nothing after the bar.
    EXPECT_TRUE(waitUntil([&] { return w.lantern(shot, "state, wake_app") == std::vector<std::string>{"lit|"}; }))
        << "the lantern did not wake with the terminal";
}
