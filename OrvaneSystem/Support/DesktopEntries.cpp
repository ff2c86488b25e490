/*
 * Finds an application's desktop entry by identifier and reads a name to show for it. find takes
 * the first match in the folders it is passed, so with the list from applicationFolders the user's
 * own entry wins over a system-wide one. displayName then reads the file found.
 */
#include "OrvaneSystem/Support/DesktopEntries.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace orvane {

namespace fs = std::filesystem;

namespace {

fs::path homeFolder() {
    const char* home = std::getenv("HOME");
    return home && *home ? home : "/";
}

} // namespace

std::vector<fs::path> DesktopEntries::applicationFolders() {
    std::vector<fs::path> folders;
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // An empty or relative value falls back to .local/share in the home folder.
    folders.push_back((dataHome && *dataHome == '/' ? fs::path(dataHome) : homeFolder() / ".local/share") / "applications");
    const char* dataDirs = std::getenv("XDG_DATA_DIRS");
    // Empty and relative parts are dropped below: "/a::b:/c" leaves /a and /c.
    std::stringstream list(dataDirs && *dataDirs ? dataDirs : "/usr/local/share:/usr/share");
    for (std::string dir; std::getline(list, dir, ':');)
        if (dir.starts_with("/")) folders.push_back(fs::path(dir) / "applications");
    return folders;
}

std::optional<fs::path> DesktopEntries::find(const std::string& id, const std::vector<fs::path>& folders) {
    // An identifier is a file name, never a path.
    if (id.empty() || id.find('/') != std::string::npos) return std::nullopt;
    for (const auto& folder : folders) {
        fs::path entry = folder / (id + ".desktop");
        std::error_code error;
        if (fs::is_regular_file(entry, error)) return entry;
    }
    return std::nullopt;
}

std::string DesktopEntries::displayName(const fs::path& entry) {
    std::ifstream in(entry);
    bool inMainGroup = false;
    for (std::string line; std::getline(in, line);) {
        // Other groups, such as an action's, can have Name= lines of their own, so only the main
        // group's counts; a localised Name[de]= does not match.
        if (line.starts_with("[")) inMainGroup = line.starts_with("[Desktop Entry]");
        else if (inMainGroup && line.starts_with("Name=")) return line.substr(5);
    }
    return entry.stem().string();
}

} // namespace orvane
