// Where a capture was taken, seen from outside: a window in front and a screenshot go in, a row of
// capture_context in orvane.sqlite comes out, only when the settings allow it and only for
// captures taken right now.
#include "e2e/HubWorld.h"

#include <cstdlib>
#include <string>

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

TEST(CaptureContext, AScreenshotOverFirefoxRemembersThePageOfTheTabInFront) {
    std::unique_ptr<Process> manager;
    ASSERT_TRUE(openWindowManager(manager)) << "openbox did not start";
    // The person has let Orvane read Firefox's pages already: the question is a case of its own.
    HubWorld w("captureContextEnabled=true\npremium.context.allowedBrowsers=firefox-esr\n");
    // Two tabs of pages of its own; Firefox's first-run pages and questions kept away.
    const fs::path pages = w.home() / "Pages";
    fs::create_directories(pages);
    for (const char* name : {"One", "Two"})
        std::ofstream(pages / (std::string(name) + ".html")) << "<html><head><title>Page " << name << "</title></head><body><h1>"
                                                             << name << "</h1></body></html>";
    const fs::path profile = w.home() / "firefox-profile";
    fs::create_directories(profile);
    std::ofstream(profile / "user.js") << "user_pref(\"browser.shell.checkDefaultBrowser\", false);\n"
                                          "user_pref(\"browser.startup.homepage_override.mstone\", \"ignore\");\n"
                                          "user_pref(\"browser.aboutwelcome.enabled\", false);\n"
                                          "user_pref(\"datareporting.policy.dataSubmissionPolicyBypassNotification\", true);\n"
                                          "user_pref(\"toolkit.telemetry.reportingpolicy.firstRun\", false);\n";
    ::setenv("GNOME_ACCESSIBILITY", "1", 1);
    Process accessibilityBus({"/usr/libexec/at-spi-bus-launcher", "--launch-immediately"});
    // The bus daemon the launcher starts outlives it and would hold the case's output open: it is
    // ended by its address, which lies in this case's own runtime folder, before the launcher.
    struct EndsTheBusDaemon {
        std::string folder = std::string(std::getenv("XDG_RUNTIME_DIR")) + "/at-spi/";
        ~EndsTheBusDaemon() { outputOf({"pkill", "-f", "--", folder}); }
    } endsTheBusDaemon;
    auto app = w.start();
    ASSERT_TRUE(app);
    Process firefox({"firefox-esr", "--no-remote", "--profile", profile.string(), "file://" + (pages / "One.html").string(),
                     "file://" + (pages / "Two.html").string()});
    std::string title;
    ASSERT_TRUE(waitUntil([&] {
        const auto active = outputOf({"xdotool", "getactivewindow", "getwindowname"}).value_or("");
        if (active.find("Page ") != 0 || active.find("Mozilla Firefox") == std::string::npos) return false;
        title = active.substr(0, active.find(" — "));
        return true;
    }, std::chrono::seconds(60))) << "Firefox never came to the front with a page";

    const auto shot = w.screenshots() / "Page.png";
    writeBytes(shot, png);
    ASSERT_TRUE(w.hangs(shot));
    // The page of the tab in front, the one the window is named after; never the browser's own
    // window document.
    const std::string expected = "file://" + (pages / (title.substr(5) + ".html")).string();
    std::vector<std::string> stored;
    EXPECT_TRUE(waitUntil([&] {
        stored = rows(w.database(), "SELECT c.url || '|' || c.document_path FROM capture_context c JOIN lantern l ON "
                                    "l.id = c.lantern_id WHERE l.file_path = '" + shot.string() + "'");
        return !stored.empty() && stored.front().find(expected) != std::string::npos;
    }, std::chrono::seconds(20))) << (stored.empty() ? "no context" : stored.front()) << " for " << title;
    ::unsetenv("GNOME_ACCESSIBILITY");
}
