#include "OrvaneSystem/Desktop/DesktopEntries.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

namespace orvane {

namespace fs = std::filesystem;

namespace {

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::vector<std::string> splitList(const std::string& text, char separator) {
    std::vector<std::string> items;
    std::stringstream stream(text);
    for (std::string item; std::getline(stream, item, separator);)
        if (!item.empty()) items.push_back(item);
    return items;
}

} // namespace

DesktopEntries::DesktopEntries(std::vector<fs::path> applicationFolders) : folders_(std::move(applicationFolders)) {}

std::vector<fs::path> DesktopEntries::applicationFolders() {
    std::vector<fs::path> folders;
    std::string dataHome = environment("XDG_DATA_HOME");
    if (!dataHome.starts_with("/")) dataHome = environment("HOME").empty() ? "" : environment("HOME") + "/.local/share";
    if (!dataHome.empty()) folders.push_back(fs::path(dataHome) / "applications");
    std::string dataDirs = environment("XDG_DATA_DIRS");
    if (dataDirs.empty()) dataDirs = "/usr/local/share:/usr/share";
    for (const auto& dir : splitList(dataDirs, ':'))
        if (dir.starts_with("/")) folders.push_back(fs::path(dir) / "applications");
    return folders;
}

std::string DesktopEntries::displayName(const Entry& entry) {
    auto name = entry.keys.find("Name");
    return name != entry.keys.end() && !name->second.empty() ? name->second : entry.id;
}

std::optional<std::map<std::string, std::string>> DesktopEntries::readGroup(const fs::path& path) {
    std::ifstream file(path);
    if (!file) return std::nullopt;
    std::map<std::string, std::string> keys;
    bool inGroup = false;
    for (std::string line; std::getline(file, line);) {
        line = trimmed(line);
        if (line.empty() || line.front() == '#') continue;
        if (line.front() == '[') {
            inGroup = line == "[Desktop Entry]";
            continue;
        }
        const auto equals = line.find('=');
        if (!inGroup || equals == std::string::npos) continue;
        keys.emplace(trimmed(line.substr(0, equals)), trimmed(line.substr(equals + 1)));
    }
    return keys;
}

std::vector<DesktopEntries::Entry> DesktopEntries::all() const {
    std::vector<Entry> entries;
    std::set<std::string> seen;
    for (const auto& folder : folders_) {
        std::error_code error;
        fs::recursive_directory_iterator it(folder, error), end;
        std::vector<fs::path> files;
        for (; !error && it != end; it.increment(error))
            if (it->path().extension() == ".desktop") files.push_back(it->path());
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            std::string id = file.lexically_relative(folder).replace_extension().generic_string();
            std::replace(id.begin(), id.end(), '/', '-');
            if (!seen.insert(id).second) continue;
            auto keys = readGroup(file);
            // Hidden=true is how a user deletes a system entry for themselves.
            if (!keys || (*keys)["Hidden"] == "true") continue;
            entries.push_back({id, file, std::move(*keys)});
        }
    }
    return entries;
}

std::optional<DesktopEntries::Entry> DesktopEntries::entry(const std::string& id) const {
    for (auto& e : all())
        if (e.id == id) return e;
    return std::nullopt;
}

std::optional<std::string> DesktopEntries::idForWindowClass(const std::vector<std::string>& classNames) const {
    const auto entries = all();
    for (const auto& name : classNames)
        for (const auto& e : entries)
            if (auto wm = e.keys.find("StartupWMClass"); wm != e.keys.end() && wm->second == name) return e.id;
    for (const auto& name : classNames)
        for (const auto& e : entries)
            if (!name.empty() && lowered(e.id) == lowered(name)) return e.id;
    return std::nullopt;
}

bool DesktopEntries::isWebBrowser(const std::string& id) const {
    const auto found = entry(id);
    if (!found) return false;
    const auto categories = found->keys.find("Categories");
    if (categories == found->keys.end()) return false;
    const auto list = splitList(categories->second, ';');
    return std::find(list.begin(), list.end(), "WebBrowser") != list.end();
}

} // namespace orvane
