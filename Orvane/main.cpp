#include "OrvaneCore/Database/OrvaneDatabase.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

// $XDG_DATA_HOME/Orvane, or ~/.local/share/Orvane; a relative XDG_DATA_HOME is ignored, as the
// base-directory rules ask.
static fs::path dataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "Orvane";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set");
    return fs::path(home) / ".local" / "share" / "Orvane";
}

int main() {
    fs::path database;
    try {
        fs::path folder = dataFolder();
        fs::create_directories(folder.parent_path());
        // The folder holds the user's captures and copied text: only the user may enter it.
        if (fs::create_directory(folder)) fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace);
        database = folder / "orvane.sqlite";
        orvane::OrvaneDatabase::open(database);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "orvane: cannot open the database%s%s: %s\n", database.empty() ? "" : " at ",
                     database.c_str(), error.what());
        return 1;
    }
    std::printf("Orvane: opened and migrated the database at %s; the rest of the application is not built yet.\n",
                database.c_str());
    return 0;
}
