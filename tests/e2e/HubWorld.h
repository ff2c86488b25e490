#pragma once
// A world for the running hub: its settings file, screenshot folder and database, read as the
// sqlite3 shell would.
#include "e2e/OrvaneProcess.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <memory>

namespace orvane::e2e {

// Every row of the query, columns joined by "|", as the sqlite3 shell prints them.
inline std::vector<std::string> rows(const fs::path& database, const std::string& sql) {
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
inline const std::string png = [] {
    const unsigned char bytes[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
        0x00, 0x10, 0x00, 0x00, 0x00, 0x0a, 0x08, 0x02, 0x00, 0x00, 0x00, 0x32, 0xdc, 0x49, 0xcb, 0x00, 0x00, 0x00,
        0x14, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0x50, 0x68, 0x38, 0x40, 0x12, 0x62, 0x18, 0xd5, 0x30, 0x34,
        0x35, 0x00, 0x00, 0x36, 0x38, 0xdc, 0x01, 0x1a, 0x45, 0xec, 0x98, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e,
        0x44, 0xae, 0x42, 0x60, 0x82};
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}();

inline void writeBytes(const fs::path& file, const std::string& bytes, std::ios::openmode mode = std::ios::trunc) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | mode) << bytes;
}

class HubWorld {
public:
    explicit HubWorld(const std::string& settings = "") {
        fs::create_directories(config().parent_path());
        std::ofstream(config()) << "[General]\n"
                                << (settings.find("clipboardStorage") == std::string::npos ? "clipboardStorage=memory\n" : "")
                                << (settings.find("inboxPrompted") == std::string::npos ? firstRunDone : "")
                                << settings;
        fs::create_directories(screenshots());
    }
    fs::path home() const { return world.home(); }
    // A desktop entry that names xterm's windows "org.example.Terminal", as an installed
    // application would.
    void installTerminalEntry() const {
        const fs::path applications = home() / "data" / "applications";
        fs::create_directories(applications);
        std::ofstream(applications / "org.example.Terminal.desktop")
            << "[Desktop Entry]\nType=Application\nName=Terminal\nExec=xterm\nStartupWMClass=XTerm\n";
    }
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
    // Started (the build's orvane unless told otherwise), with its folder sources running: a first
    // screenshot has hung.
    std::unique_ptr<Process> start(const std::vector<std::string>& command = orvaneCommand()) {
        auto app = std::make_unique<Process>(command);
        // Told while the application still runs, so that the case's output holds its log and its
        // threads' stacks: a start that failed once in CI says where it was.
        if (!waitForEnvironment()) {
            ADD_FAILURE() << "the application did not answer on the bus";
            return nullptr;
        }
        // A screenshot written once the application answers on the bus is a new capture: it hangs
        // the first time.
        const auto warmup = screenshots() / ("warm-up " + std::to_string(++starts_) + ".png");
        writeBytes(warmup, png);
        if (!hangs(warmup)) {
            ADD_FAILURE() << "the screenshot " << warmup << " written once it answered never hung";
            return nullptr;
        }
        return app;
    }

    World world;

private:
    int starts_ = 0;
};

// A copy on the X clipboard, owned by an xclip that stays until the test ends.
inline std::unique_ptr<Process> copyToClipboard(const fs::path& file, const std::string& type = "") {
    std::vector<std::string> argv = {"xclip", "-quiet", "-selection", "clipboard"};
    if (!type.empty()) argv.insert(argv.end(), {"-t", type});
    argv.insert(argv.end(), {"-i", file.string()});
    return std::make_unique<Process>(argv);
}

} // namespace orvane::e2e
