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
