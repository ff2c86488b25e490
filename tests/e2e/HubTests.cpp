// The running application's strip hub seen from outside: files, copies and settings go in, rows in
// orvane.sqlite and lines in the log come out.
#include "e2e/OrvaneProcess.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>

using namespace orvane::e2e;

namespace {

// Every row of the query, columns joined by "|", as the sqlite3 shell prints them.
std::vector<std::string> rows(const fs::path& database, const std::string& sql) {
    std::vector<std::string> out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return out;
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            std::string row;
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                const auto* text = sqlite3_column_text(statement, i);
                row += (i ? "|" : "") + std::string(text ? reinterpret_cast<const char*>(text) : "");
            }
            out.push_back(row);
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return out;
}

// A 16x10 PNG, whole or in two parts.
const std::string png = [] {
    const unsigned char bytes[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
        0x00, 0x10, 0x00, 0x00, 0x00, 0x0a, 0x08, 0x02, 0x00, 0x00, 0x00, 0x32, 0xdc, 0x49, 0xcb, 0x00, 0x00, 0x00,
        0x14, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0x50, 0x68, 0x38, 0x40, 0x12, 0x62, 0x18, 0xd5, 0x30, 0x34,
        0x35, 0x00, 0x00, 0x36, 0x38, 0xdc, 0x01, 0x1a, 0x45, 0xec, 0x98, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e,
        0x44, 0xae, 0x42, 0x60, 0x82};
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}();

void writeBytes(const fs::path& file, const std::string& bytes, std::ios::openmode mode = std::ios::trunc) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | mode) << bytes;
}

class HubWorld {
public:
    explicit HubWorld(const std::string& settings = "") {
        fs::create_directories(config().parent_path());
        std::ofstream(config()) << "[General]\n"
                                << (settings.find("clipboardStorage") == std::string::npos ? "clipboardStorage=memory\n" : "")
                                << settings;
        fs::create_directories(screenshots());
    }
    fs::path home() const { return world.home(); }
    fs::path config() const { return world.home() / "config" / "Orvane" / "Orvane.conf"; }
    fs::path screenshots() const { return world.home() / "Pictures" / "Screenshots"; }
    fs::path database() const { return world.support() / "orvane.sqlite"; }
    std::vector<std::string> lantern(const fs::path& file, const std::string& columns = "kind, source, state, strip_id") const {
        return rows(database(), "SELECT " + columns + " FROM lantern WHERE file_path = '" + file.string() + "'");
    }
    bool hangs(const fs::path& file) const {
        return waitUntil([&] { return lantern(file).size() == 1; });
    }
    bool logHas(const std::string& text) const {
        const auto log = world.log();
        return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
    // Started, with its folder sources running: a first screenshot has hung.
    std::unique_ptr<Process> start() {
        auto app = std::make_unique<Process>(orvaneCommand());
        if (!waitForEnvironment()) return nullptr;
        // A file older than the folder source is not a new capture: one more each second until one hangs.
        ++starts_;
        for (int attempt = 1; attempt <= 20; ++attempt) {
            const auto warmup = screenshots() / ("warm-up " + std::to_string(starts_) + "." + std::to_string(attempt) + ".png");
            writeBytes(warmup, png);
            if (waitUntil([&] { return lantern(warmup).size() == 1; }, std::chrono::seconds(1))) return app;
        }
        return nullptr;
    }

    World world;

private:
    int starts_ = 0;
};

// A copy on the X clipboard, owned by an xclip that stays until the test ends.
std::unique_ptr<Process> copyToClipboard(const fs::path& file, const std::string& type = "") {
    std::vector<std::string> argv = {"xclip", "-quiet", "-selection", "clipboard"};
    if (!type.empty()) argv.insert(argv.end(), {"-t", type});
    argv.insert(argv.end(), {"-i", file.string()});
    return std::make_unique<Process>(argv);
}

} // namespace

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
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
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
    const fs::path applications = w.home() / "data" / "applications";
    fs::create_directories(applications);
    std::ofstream(applications / "org.example.Terminal.desktop")
        << "[Desktop Entry]\nType=Application\nName=Terminal\nExec=xterm\nStartupWMClass=XTerm\n";

    // A window manager names the active window; the terminal is in front.
    Process manager({"openbox"});
    // A window mapped before the manager runs is never given the focus.
    ASSERT_TRUE(waitUntil([&] {
        Process probe({"sh", "-c", "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'"});
        return probe.wait() == 0;
    })) << "openbox did not start";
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

TEST(Hub, ACaptureTheDatabaseRefusesIsLoggedAndLaterCapturesStillHang) {
    HubWorld w;
    auto app = w.start();
    ASSERT_TRUE(app);

    // Another writer holds the database: the store cannot save (running as root, file modes alone
    // would not stop it).
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(w.database().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    const auto refused = w.screenshots() / "Refused.png";
    writeBytes(refused, png);
    EXPECT_TRUE(waitUntil([&] { return w.logHas("error Could not hang Refused.png: "); }));
    ASSERT_EQ(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    const auto later = w.screenshots() / "Later.png";
    writeBytes(later, png);
    ASSERT_TRUE(w.hangs(later));
    EXPECT_TRUE(w.lantern(refused).empty());
}
