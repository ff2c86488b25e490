#include "OrvaneProcess.h"
#include "e2e/DesktopWindows.h"

#include "OrvaneCore/Database/OrvaneDatabase.h"
#include "OrvaneCore/Inbox/InboxController.h"
#include "OrvaneSystem/Inbox/FileScreenshotPreferences.h"
#include "OrvaneSystem/Inbox/JSONInboxBackupStorage.h"

#include <map>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <poll.h>

using namespace orvane;
using namespace orvane::e2e;

namespace {

// "type name" of every schema object but SQLite's own, sorted.
std::vector<std::string> schemaOf(sqlite3* db) {
    std::vector<std::string> names;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT type || ' ' || name FROM sqlite_master WHERE name NOT LIKE 'sqlite_%'", -1,
                       &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW)
        names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> schemaOfFile(const fs::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    auto names = schemaOf(db);
    sqlite3_close(db);
    return names;
}

std::vector<std::string> fullSchema() {
    auto migrated = std::filesystem::temp_directory_path() / ("orvane-schema-" + std::to_string(::getpid()) + ".sqlite");
    OrvaneDatabase::open(migrated);
    auto names = schemaOfFile(migrated);
    for (auto suffix : {"", "-wal", "-shm"}) fs::remove(migrated.string() + suffix);
    return names;
}

bool logHas(const World& world, const std::string& text) {
    auto log = world.log();
    return std::any_of(log.begin(), log.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

std::string levelOf(const std::string& line) {
    // "<date> <time><zone> <level> <message>"
    std::istringstream in(line);
    std::string date, time, level;
    in >> date >> time >> level;
    return level;
}

// What a command typed at a terminal printed, and how it ended.
struct Typed {
    std::optional<int> status;
    std::string out;
    std::string errors;
};

// Runs `argv` with the given variables removed from its environment; killed when it has not ended
// within the limit (a launcher that started the application instead of answering).
Typed typed(std::vector<std::string> argv, const std::vector<std::string>& unset = {}) {
    std::vector<std::string> command{"env"};
    for (const auto& name : unset) command.insert(command.end(), {"-u", name});
    command.insert(command.end(), argv.begin(), argv.end());
    int out[2], err[2];
    if (::pipe(out) != 0 || ::pipe(err) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    for (int fd : {out[0], err[0]}) posix_spawn_file_actions_addclose(&actions, fd);
    std::vector<char*> args;
    for (auto& a : command) args.push_back(a.data());
    args.push_back(nullptr);
    pid_t pid = -1;
    const bool started = posix_spawnp(&pid, "env", &actions, nullptr, args.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    ::close(err[1]);
    Typed result;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    pollfd ends[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* texts[2] = {&result.out, &result.errors};
    for (int open = 2; started && open > 0 && std::chrono::steady_clock::now() < end;) {
        if (::poll(ends, 2, 200) <= 0) continue;
        for (int i = 0; i < 2; ++i) {
            if (ends[i].fd < 0 || !(ends[i].revents & (POLLIN | POLLHUP))) continue;
            char buffer[4096];
            const ssize_t n = ::read(ends[i].fd, buffer, sizeof buffer);
            if (n > 0) texts[i]->append(buffer, std::size_t(n));
            else ends[i].fd = -1, --open;
        }
    }
    ::close(out[0]);
    ::close(err[0]);
    if (!started) return result;
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) != pid) {
        if (!waitUntil([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, std::chrono::seconds(5))) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return result;
        }
    }
    if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
    return result;
}

std::size_t countOf(const World& world, const std::string& text) {
    const auto log = world.log();
    return std::size_t(std::count_if(log.begin(), log.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

// What the terminal's first questions get, the same whether or not a copy runs.
void expectTheTerminalsAnswers(const std::vector<std::string>& unset) {
    for (const char* help : {"--help", "-h"}) {
        const auto answer = typed(orvaneCommand({help}), unset);
        EXPECT_EQ(answer.status, 0) << help << answer.errors;
        EXPECT_EQ(answer.out.rfind("Usage: orvane [FILE | LINK]...\n", 0), 0u) << answer.out;
        EXPECT_NE(answer.out.find("--method app.orvane.Orvane.Intents.SetFocusFilter true true"), std::string::npos);
        EXPECT_EQ(answer.errors, "");
    }
    const auto version = typed(orvaneCommand({"--version"}), unset);
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "Orvane " ORVANE_VERSION " (" ORVANE_BUILD ")\n");
    for (const char* mistyped : {"--frobnicate", "-x", "--help=me"}) {
        const auto refused = typed(orvaneCommand({"orvane://settings", mistyped}), unset);
        EXPECT_EQ(refused.status, 2) << mistyped;
        EXPECT_EQ(refused.out, "");
        EXPECT_EQ(refused.errors, "orvane: unknown option '" + std::string(mistyped) + "'\nTry 'orvane --help' for more.\n");
    }
}

} // namespace

TEST(Launch, FirstStartBuildsItsWorldAndLaterCopiesHandTheirArgumentsOver) {
    World world;
    // What the desktop opens each type with before the first start, in a home with no defaults list.
    const std::vector<std::string> types{"image/png", "image/jpeg", "video/mp4", "video/quicktime", "text/plain"};
    std::map<std::string, std::string> before;
    for (const auto& type : types) before[type] = outputOf({"gio", "mime", type}).value_or("");
    Process app(orvaneCommand());
    ASSERT_TRUE(waitForEnvironment());
    for (auto folder : {"Captures", "Clipboard", "Pinned", "Made", "Shelf", "Shared"})
        EXPECT_TRUE(fs::is_directory(world.support() / folder)) << folder;
    EXPECT_EQ(schemaOfFile(world.support() / "orvane.sqlite"), fullSchema());
    ASSERT_TRUE(waitUntil([&] { return world.log().size() == 1; }));
    EXPECT_EQ(levelOf(world.log()[0]), "start");
    EXPECT_NE(world.log()[0].find("start Orvane " ORVANE_VERSION " (" ORVANE_BUILD ") on "), std::string::npos)
        << world.log()[0];
    // The system is named as it names itself.
    EXPECT_EQ(world.log()[0].find("macOS"), std::string::npos) << world.log()[0];
    EXPECT_TRUE(fs::exists(world.home() / "data" / "applications" / "orvane.desktop"));
    // The file manager offers to open pictures, films and text with it after the system's own
    // applications, and opens them as before: GIO lists the entry for each type the system has an
    // application for, never first, and its default is the one it had.
    const auto defaultOf = [](const std::string& listing) { return listing.substr(0, listing.find('\n')); };
    const auto registered = [](const std::string& listing) {
        const auto at = listing.find("Registered applications:\n");
        return at == std::string::npos ? std::string() : listing.substr(at, listing.find("Recommended") - at);
    };
    for (const auto& type : types) {
        const bool systemOpensIt = registered(before[type]).find("\t") != std::string::npos;
        std::string offered;
        const bool listed = waitUntil([&] { return (offered = outputOf({"gio", "mime", type}).value_or("")).find("\torvane.desktop\n") != std::string::npos; },
                                      std::chrono::seconds(systemOpensIt ? 10 : 1));
        EXPECT_EQ(listed, systemOpensIt) << type << ": " << offered;
        EXPECT_EQ(defaultOf(offered), defaultOf(before[type])) << type << ": " << offered;
        EXPECT_EQ(defaultOf(offered).find("orvane"), std::string::npos) << type << ": " << offered;
        if (systemOpensIt) EXPECT_NE(registered(offered).find("\torvane.desktop\n"), registered(offered).find("\t")) << offered;
    }
    EXPECT_EQ(defaultOf(outputOf({"gio", "mime", "x-scheme-handler/orvane"}).value_or("")).find("orvane.desktop") != std::string::npos, true);

    // A second copy with nothing to hand over ends at once and has the running one show its settings
    // window; it neither starts a second world nor writes a launch line of its own.
    Process second(orvaneCommand());
    EXPECT_EQ(second.wait(), 0);
    ASSERT_TRUE(waitUntil([&] { return windowsTitled("Orvane Settings").size() == 1; }));
    const auto starts = world.log();
    EXPECT_EQ(std::count_if(starts.begin(), starts.end(), [](const std::string& line) { return levelOf(line) == "start"; }), 1);
    // Commands of another scheme are dropped; unknown ones are told, whatever the case of the
    // scheme and a trailing slash.
    Process third(orvaneCommand({"mailto:launch", "orvane://settings", "ORVANE://Launch/", "orvane:nope"}));
    EXPECT_EQ(third.wait(), 0);
    ASSERT_TRUE(waitUntil([&] { return logHas(world, "Unknown URL command nope"); }));
    // In order, and nothing about the other scheme.
    std::vector<std::string> unknown;
    for (const auto& line : world.log())
        if (line.find("Unknown URL command") != std::string::npos) unknown.push_back(line);
    ASSERT_EQ(unknown.size(), 2u);
    EXPECT_NE(unknown[0].find("notice Unknown URL command launch"), std::string::npos);
    EXPECT_NE(unknown[1].find("notice Unknown URL command nope"), std::string::npos);
    EXPECT_FALSE(logHas(world, "mailto"));
    // Its settings command showed the same window again.
    EXPECT_EQ(windowsTitled("Orvane Settings").size(), 1u);
    EXPECT_EQ(app.pid() > 0 && ::kill(app.pid(), 0) == 0, true);
}

TEST(Launch, TheFirstCopysOwnArgumentsAreCommandsToo) {
    World world;
    Process app(orvaneCommand({"orvane://launch"}));
    ASSERT_TRUE(waitForEnvironment());
    ASSERT_TRUE(waitUntil([&] { return logHas(world, "Unknown URL command launch"); }));
}

TEST(Launch, AnIntentOnAnEmptyStripSaysThereIsNoCapture) {
    World world;
    Process app(orvaneCommand());
    ASSERT_TRUE(waitForEnvironment());
    auto call = [](const std::string& method, std::vector<std::string> arguments = {}) {
        std::vector<std::string> argv = {"gdbus", "call", "--session", "--dest", "app.orvane.Orvane", "--object-path",
                                         "/app/orvane/Orvane", "--method", "app.orvane.Orvane.Intents." + method};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        Process gdbus(argv, true);
        auto status = gdbus.wait();
        return std::make_pair(status, gdbus.errors());
    };
    auto [status, errors] = call("GetLatestCapture");
    EXPECT_NE(status, 0);
    EXPECT_NE(errors.find("There is no capture on the strip."), std::string::npos) << errors;
    std::tie(status, errors) = call("PinLatestCapture");
    EXPECT_NE(errors.find("There is no capture on the strip."), std::string::npos) << errors;
    // Searching an empty strip finds nothing, and that is no error.
    Process find({"gdbus", "call", "--session", "--dest", "app.orvane.Orvane", "--object-path", "/app/orvane/Orvane",
                  "--method", "app.orvane.Orvane.Intents.FindCapturesWithText", "receipt"},
                 true);
    EXPECT_EQ(find.wait(), 0) << find.errors();
    std::tie(status, errors) = call("ToggleStrip");
    EXPECT_EQ(status, 0) << errors;
}

TEST(Launch, SigtermQuitsThroughTheNormalPathAndGivesTheScreenshotSettingsBack) {
    World world;
    auto domain = world.home() / "config" / "Orvane" / "Domains" / "com.apple.screencapture.json";
    fs::create_directories(domain.parent_path());
    std::ofstream(domain) << R"({"location":"/home/ann/Pictures"})";
    std::string original = readFile(domain);
    {
        // A takeover left behind by an earlier run, as the hub makes it.
        FileScreenshotPreferences preferences("com.apple.screencapture", domain.parent_path());
        JSONInboxBackupStorage storage(world.support() / "screencapture-backup.json");
        fs::create_directories(world.support());
        InboxController(preferences, storage, world.support() / "Captures").takeOver();
    }
    ASSERT_NE(readFile(domain), original);

    Process app(orvaneCommand());
    ASSERT_TRUE(waitForEnvironment());
    ASSERT_TRUE(waitUntil([&] { return world.log().size() == 1; }));
    app.signal(SIGTERM);
    EXPECT_EQ(app.wait(), 0);
    auto log = world.log();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(levelOf(log[1]), "quit");
    EXPECT_NE(readFile(domain).find("/home/ann/Pictures"), std::string::npos) << readFile(domain);
    EXPECT_FALSE(fs::exists(world.support() / "screencapture-backup.json"));

    Process again(orvaneCommand());
    ASSERT_TRUE(waitForEnvironment());
    ASSERT_TRUE(waitUntil([&] { return world.log().size() >= 3; }));
    EXPECT_FALSE(logHas(world, "did not quit normally"));
}

TEST(Launch, TheTerminalsFirstQuestionsAreAnsweredWithoutADisplayAndNeverHandedToTheRunningCopy) {
    World world;
    // No display at all: the answers all the same, and a start says in one line why it cannot.
    expectTheTerminalsAnswers({"DISPLAY"});
    const auto start = typed(orvaneCommand(), {"DISPLAY", "WAYLAND_DISPLAY"});
    EXPECT_EQ(start.status, 1);
    EXPECT_EQ(start.errors, "orvane: no X display to show the strip on (DISPLAY is not set)\n");
    const auto wayland = typed({"env", "WAYLAND_DISPLAY=wayland-0", ORVANE_BINARY}, {"DISPLAY"});
    EXPECT_EQ(wayland.status, 1);
    EXPECT_NE(wayland.errors.find("this Wayland session runs no XWayland"), std::string::npos) << wayland.errors;
    const auto gone = typed({"env", "DISPLAY=:97", ORVANE_BINARY}, {"WAYLAND_DISPLAY"});
    EXPECT_EQ(gone.status, 1);
    EXPECT_EQ(gone.errors, "orvane: no X display to show the strip on (cannot reach DISPLAY :97)\n");
    EXPECT_FALSE(fs::exists(world.support())) << "nothing was started";

    // With a copy running: the same answers, and none of them reaches it.
    Process app(orvaneCommand());
    ASSERT_TRUE(waitForEnvironment());
    expectTheTerminalsAnswers({});
    expectTheTerminalsAnswers({"DISPLAY"});
    // After "--" a name that looks like an option is a file, and the running copy is handed it
    // (and finds no such file): the one file that reached it.
    const auto handed = typed(orvaneCommand({"--", "--help"}), {"DISPLAY"});
    EXPECT_EQ(handed.status, 0) << handed.errors;
    ASSERT_TRUE(waitUntil([&] { return countOf(world, "No file to hang among the 1 opened with Orvane") == 1; }));
    // A link still reaches it from a terminal without a display.
    EXPECT_EQ(typed(orvaneCommand({"orvane://launch"}), {"DISPLAY"}).status, 0);
    ASSERT_TRUE(waitUntil([&] { return logHas(world, "Unknown URL command launch"); }));
    EXPECT_EQ(countOf(world, "No file to hang"), 1u);
    EXPECT_EQ(countOf(world, "frobnicate"), 0u);
    EXPECT_TRUE(windowsTitled("Orvane Settings").empty()) << "a refused line opened nothing";
}
