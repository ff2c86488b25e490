// Where a capture was taken, seen from outside: a window in front and a screenshot go in, a row of
// capture_context in orvane.sqlite comes out, only when the settings allow it and only for
// captures taken right now.
#include "e2e/HubWorld.h"

using namespace orvane::e2e;

namespace {

std::vector<std::string> contextTitles(const HubWorld& w, const fs::path& shot) {
    return rows(w.database(), "SELECT c.window_title FROM capture_context c JOIN lantern l ON l.id = c.lantern_id "
                              "WHERE l.file_path = '" + shot.string() + "'");
}

} // namespace

TEST(CaptureContext, AScreenshotRemembersTheWindowInFrontOnlyWhenAllowedAndTakenNow) {
    std::unique_ptr<Process> manager;
    ASSERT_TRUE(openWindowManager(manager)) << "openbox did not start";
    Process terminal({"xterm", "-T", "Quarterly report", "-geometry", "40x10+50+50"});
    ASSERT_TRUE(waitUntil([&] {
        Process probe({"sh", "-c", "xprop -root _NET_ACTIVE_WINDOW | grep -q '0x[1-9a-f]'"});
        return probe.wait() == 0;
    })) << "the terminal never became the active window";

    for (const bool allowed : {true, false}) {
        HubWorld w(allowed ? "captureContextEnabled=true\nautoPaste=true\n" : "autoPaste=true\n");
        w.installTerminalEntry();
        const fs::path watched = w.home() / "Exports";
        fs::create_directories(watched);
        std::ofstream(w.config(), std::ios::app) << "watchedFolders=" << watched.string() << "\n";
        auto app = w.start();
        ASSERT_TRUE(app);

        const auto shot = w.screenshots() / "Report.png";
        writeBytes(shot, png);
        ASSERT_TRUE(w.hangs(shot));
        const auto exported = watched / "export.png";
        writeBytes(exported, png);
        ASSERT_TRUE(w.hangs(exported));
        if (allowed) {
            EXPECT_TRUE(waitUntil([&] { return contextTitles(w, shot) == std::vector<std::string>{"Quarterly report"}; }))
                << "the screenshot keeps the terminal's title";
        }
        // Give a late read its time before saying there is none.
        app->signal(SIGTERM);
        ASSERT_EQ(app->wait(), 0);
        if (!allowed) EXPECT_TRUE(contextTitles(w, shot).empty()) << "the setting is off";
        EXPECT_TRUE(contextTitles(w, exported).empty()) << "a watched folder's file was not taken in front";
    }
}
