// The running application's strip hub seen from outside: files, copies and settings go in, rows in
// orvane.sqlite and lines in the log come out.
#include "e2e/HubWorld.h"

using namespace orvane::e2e;


TEST(Hub, EveryDoorLeadsToTheStrip) {
    HubWorld w("hangCopiedImages=true\nclipboardStorage=encrypted\n");
    std::vector<fs::path> watched;
    for (int i = 1; i <= 4; ++i) watched.push_back(w.home() / ("Watched" + std::to_string(i)));
    for (const auto& folder : watched) fs::create_directories(folder);
    {
        std::ofstream settings(w.config(), std::ios::app);
        settings << "watchedFolders=" << watched[0].string();
        for (std::size_t i = 1; i < watched.size(); ++i) settings << ", " << watched[i].string();
        settings << "\n";
    }
    // The copied-text history is sealed with a key from the Secret Service: an unlocked keyring.
    Process keyring({"sh", "-c", "printf test | exec gnome-keyring-daemon --foreground --unlock --components=secrets"});
    Process secrets({"gdbus", "wait", "--session", "--timeout", "20", "org.freedesktop.secrets"});
    ASSERT_EQ(secrets.wait(std::chrono::seconds(25)), 0);
    auto app = w.start();
    ASSERT_TRUE(app);

    // The system screenshot folder.
    const auto shot = w.screenshots() / "Screenshot 1.png";
    writeBytes(shot, png);
    ASSERT_TRUE(w.hangs(shot));
    EXPECT_EQ(w.lantern(shot), std::vector<std::string>{"image|screenshot|lit|main"});

    // A watched folder: only once the file is whole. The fourth folder is not watched.
    const auto partial = watched[0] / "export.png";
    writeBytes(watched[3] / "fourth.png", png);
    writeBytes(partial, png.substr(0, 40));
    // A whole file written after it hangs from a scan that already saw the partial one.
    const auto whole = watched[0] / "whole.png";
    writeBytes(whole, png);
    ASSERT_TRUE(w.hangs(whole));
    EXPECT_TRUE(w.lantern(partial).empty());
    writeBytes(partial, png.substr(40), std::ios::app);
    ASSERT_TRUE(w.hangs(partial));
    EXPECT_EQ(w.lantern(partial), std::vector<std::string>{"image|folder|lit|main"});
    const auto third = watched[2] / "third.png";
    writeBytes(third, png);
    ASSERT_TRUE(w.hangs(third));
    EXPECT_TRUE(w.lantern(watched[3] / "fourth.png").empty());

    // A copied image becomes a file of its own in the application's "Clipboard" folder.
    writeBytes(w.home() / "copied.png", png);
    auto image = copyToClipboard(w.home() / "copied.png", "image/png");
    ASSERT_TRUE(waitUntil([&] {
        return rows(w.database(), "SELECT count(*) FROM lantern WHERE source = 'clipboard'") == std::vector<std::string>{"1"};
    }));
    const auto copied = rows(w.database(), "SELECT kind, state, file_path FROM lantern WHERE source = 'clipboard'");
    EXPECT_EQ(copied.front().rfind("image|lit|" + (w.world.support() / "Clipboard").string() + "/", 0), 0u) << copied.front();
    image.reset();

    // Copied texts are kept, sealed, with their kind.
    writeBytes(w.home() / "link.txt", "https://example.com/orvane");
    auto link = copyToClipboard(w.home() / "link.txt");
    ASSERT_TRUE(waitUntil([&] { return rows(w.database(), "SELECT kind FROM clip_text") == std::vector<std::string>{"link"}; }));
    link.reset();
    writeBytes(w.home() / "note.txt", "Remember the lanterns");
    auto note = copyToClipboard(w.home() / "note.txt");
    ASSERT_TRUE(waitUntil([&] { return rows(w.database(), "SELECT count(*) FROM clip_text WHERE kind = 'text'") == std::vector<std::string>{"1"}; }));
    EXPECT_TRUE(rows(w.database(), "SELECT id FROM clip_text WHERE instr(payload, 'lanterns') > 0").empty());
}

// A watched folder not made yet, or deleted and made again, is taken up when it is there: what is
// saved into it then hangs, and the log says the application waited for it.
TEST(Hub, AWatchedFolderThatComesLaterOrComesBackIsWatchedAgain) {
    HubWorld w;
    const fs::path exports = w.home() / "Work" / "Exports";
    std::ofstream(w.config(), std::ios::app) << "watchedFolders=" << exports.string() << "\n";
    auto app = w.start();
    ASSERT_TRUE(app);
    // The log writes the home folder as "~".
    EXPECT_TRUE(waitUntil([&] { return w.logHas("Waiting for the missing watched folder ~/Work/Exports"); }));

    fs::create_directories(exports);
    const auto first = exports / "first.png";
    writeBytes(first, png);
    ASSERT_TRUE(w.hangs(first));
    EXPECT_EQ(w.lantern(first), std::vector<std::string>{"image|folder|lit|main"});

    fs::remove_all(w.home() / "Work");
    ASSERT_TRUE(waitUntil([&] {
        const auto log = w.world.log();
        return std::count_if(log.begin(), log.end(), [&](const std::string& line) {
                   return line.find("Waiting for the missing watched folder") != std::string::npos;
               }) == 2;
    }));
    fs::create_directories(exports);
    const auto again = exports / "again.png";
    writeBytes(again, png);
    ASSERT_TRUE(w.hangs(again));
    EXPECT_TRUE(w.logHas("The watched folder is back: ~/Work/Exports"));
}

TEST(Hub, AFourthCaptureAtCapacityThreePutsTheOldestInTheBasket) {
    HubWorld w("capacity=3\n");
    auto app = w.start();
    ASSERT_TRUE(app);
    for (int i = 1; i <= 3; ++i) {
        const auto shot = w.screenshots() / ("Screenshot " + std::to_string(i) + ".png");
        writeBytes(shot, png);
        ASSERT_TRUE(w.hangs(shot));
    }
    // The warm-up capture was the oldest; it went first, then the next one.
    EXPECT_EQ(rows(w.database(), "SELECT count(*) FROM lantern WHERE state = 'lit'"), std::vector<std::string>{"3"});
    EXPECT_EQ(rows(w.database(), "SELECT state FROM lantern WHERE file_path LIKE '%warm-up%'"),
              std::vector<std::string>{"basket"});
    EXPECT_EQ(w.lantern(w.screenshots() / "Screenshot 1.png", "state"), std::vector<std::string>{"lit"});
}

TEST(Hub, ACaptureLandsOnTheStripWhoseAppRuleNamesTheFrontApplication) {
    // The history is in memory: no keyring prompt takes the focus from the terminal.
    HubWorld w;
    {
        auto first = w.start();
        ASSERT_TRUE(first);
        first->signal(SIGTERM);
        ASSERT_EQ(first->wait(), 0);
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(w.database().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO strip (id, name, position, app_rules) VALUES "
                           "('terminal', 'Terminal work', 1, '[\"org.example.Terminal\"]')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    w.installTerminalEntry();

    // A window manager names the active window; the terminal is in front.
    std::unique_ptr<Process> manager;
    // A window mapped before the manager runs is never given the focus.
    ASSERT_TRUE(openWindowManager(manager)) << "openbox did not start";
    Process terminal({"xterm", "-T", "front", "-geometry", "40x10+50+50"});
    ASSERT_TRUE(waitUntil([&] {
        Process probe({"sh", "-c", "xprop -root _NET_ACTIVE_WINDOW | grep -q '0x[1-9a-f]'"});
        return probe.wait() == 0;
    })) << "the terminal never became the active window";

    auto app = w.start();
    ASSERT_TRUE(app);
    const auto shot = w.screenshots() / "In the terminal.png";
    writeBytes(shot, png);
    ASSERT_TRUE(w.hangs(shot));
    EXPECT_EQ(w.lantern(shot, "strip_id"), std::vector<std::string>{"terminal"});
}
