/*
 * Reads the .desktop files below the application folders and answers questions about them by id,
 * by window class or by path. A first look-up, or one after a folder change, reads all folders
 * into an immutable catalog with indexes; later ones share it. Folder order is precedence order
 * throughout: the first file with an id wins, and the indexes keep the first entry for a key.
 * Looking up a file by path goes around the catalog and reads that file directly.
 */
#include "OrvaneSystem/Desktop/DesktopEntries.h"

#include "OrvaneSystem/Desktop/FolderChangeWatch.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <unordered_map>

namespace orvane {

namespace fs = std::filesystem;

namespace {

// Strips the carriage return as well, so files with Windows line ends read the same.
std::string trimmedField(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::string lowered(std::string text) {
    // The unsigned char matters: std::tolower is undefined for the negative values a plain char
    // may hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// An unset variable and an empty one look the same to callers.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Empty items are dropped, so "Network;WebBrowser;" gives two items.
std::vector<std::string> splitList(const std::string& text, char separator) {
    std::vector<std::string> items;
    std::stringstream stream(text);
    for (std::string item; std::getline(stream, item, separator);)
        if (!item.empty()) items.push_back(item);
    return items;
}

// The desktop-file id of a file below an application folder: its relative path with "/" as "-".
std::string idBelow(const fs::path& folder, const fs::path& file) {
    // For example "kde/viewer.desktop" below the folder becomes "kde-viewer".
    std::string id = file.lexically_relative(folder).replace_extension().generic_string();
    std::replace(id.begin(), id.end(), '/', '-');
    return id;
}

} // namespace

// The entries of one reading, with the look-ups of window classes made once.
struct DesktopEntries::Catalog {
    std::vector<Entry> entries;
    std::unordered_map<std::string, std::size_t> byID;
    // The first entry, in precedence order, with that StartupWMClass, and with that id in lower case.
    std::unordered_map<std::string, std::size_t> byWindowClass;
    std::unordered_map<std::string, std::size_t> byLoweredID;

    // emplace leaves an existing key alone, which is what makes the first entry win. The maps hold
    // positions in `entries`, so the vector must not change after this.
    explicit Catalog(std::vector<Entry> read) : entries(std::move(read)) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            byID.emplace(entries[i].id, i);
            byLoweredID.emplace(lowered(entries[i].id), i);
            if (auto wm = entries[i].keys.find("StartupWMClass"); wm != entries[i].keys.end())
                byWindowClass.emplace(wm->second, i);
        }
    }
};

struct DesktopEntries::Cache {
    std::mutex mutex;
    FolderChangeWatch watch;
    std::shared_ptr<const Catalog> catalog;
};

DesktopEntries::DesktopEntries(std::vector<fs::path> applicationFolders)
    : folders_(std::move(applicationFolders)), cache_(std::make_shared<Cache>()) {}

// The lock is held while the folders are read, so callers arriving meanwhile wait for that result
// instead of reading again. A caller keeps its catalog alive through the shared pointer even when
// a newer one replaces it.
std::shared_ptr<const DesktopEntries::Catalog> DesktopEntries::catalog() const {
    std::lock_guard lock(cache_->mutex);
    if (!cache_->catalog || cache_->watch.changed()) {
        // Watched before reading: a change made while the folders are read shows next time.
        cache_->watch.watch(folders_);
        cache_->catalog = std::make_shared<const Catalog>(readAll());
    }
    return cache_->catalog;
}

std::vector<fs::path> DesktopEntries::applicationFolders() {
    std::vector<fs::path> folders;
    std::string dataHome = environment("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is treated like an unset one. Without HOME as well, there is no
    // user folder at all.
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

std::string DesktopEntries::displayName(const Entry& entry, const std::string& locale) {
    // lang_COUNTRY.ENCODING@MODIFIER
    std::string rest = locale;
    std::string modifier;
    // The modifier is cut off first because it follows the encoding: erasing from the dot would
    // take it away too.
    if (const auto at = rest.find('@'); at != std::string::npos) {
        modifier = rest.substr(at + 1);
        rest.erase(at);
    }
    if (const auto dot = rest.find('.'); dot != std::string::npos) rest.erase(dot);
    std::string lang = rest, country;
    if (const auto underscore = rest.find('_'); underscore != std::string::npos) {
        lang = rest.substr(0, underscore);
        country = rest.substr(underscore + 1);
    }
    // Most specific first: "sr_RS.UTF-8@latin" tries "sr_RS@latin", "sr_RS", "sr@latin" and "sr",
    // then falls back to the plain name. C and POSIX go straight to the fallback.
    std::vector<std::string> tried;
    if (!lang.empty() && lang != "C" && lang != "POSIX") {
        if (!country.empty() && !modifier.empty()) tried.push_back(lang + "_" + country + "@" + modifier);
        if (!country.empty()) tried.push_back(lang + "_" + country);
        if (!modifier.empty()) tried.push_back(lang + "@" + modifier);
        tried.push_back(lang);
    }
    for (const auto& form : tried)
        if (auto name = entry.keys.find("Name[" + form + "]"); name != entry.keys.end() && !name->second.empty())
            return name->second;
    return displayName(entry);
}

std::string DesktopEntries::messagesLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (std::string value = environment(variable); !value.empty()) return value;
    return {};
}

// None means the file could not be opened; a file without the wanted group gives an empty map.
std::optional<std::map<std::string, std::string>> DesktopEntries::readGroup(const fs::path& path) {
    std::ifstream file(path);
    if (!file) return std::nullopt;
    std::map<std::string, std::string> keys;
    bool inGroup = false;
    for (std::string line; std::getline(file, line);) {
        line = trimmedField(line);
        if (line.empty() || line.front() == '#') continue;
        if (line.front() == '[') {
            // Any other header switches reading off, so the Name of a "[Desktop Action …]" group
            // does not mix with the entry's own.
            inGroup = line == "[Desktop Entry]";
            continue;
        }
        const auto equals = line.find('=');
        if (!inGroup || equals == std::string::npos) continue;
        // Split at the first "=" only: "Exec=env A=1 app" keeps "env A=1 app" as its value. Of a
        // repeated key the first stays.
        keys.emplace(trimmedField(line.substr(0, equals)), trimmedField(line.substr(equals + 1)));
    }
    return keys;
}

std::vector<DesktopEntries::Entry> DesktopEntries::readAll() const {
    std::vector<Entry> entries;
    std::set<std::string> seen;
    for (const auto& folder : folders_) {
        std::error_code error;
        // With an error code a missing folder does not throw; it is passed over. An error midway
        // ends that folder but keeps the files found before it.
        fs::recursive_directory_iterator it(folder, error), end;
        std::vector<fs::path> files;
        for (; !error && it != end; it.increment(error))
            if (it->path().extension() == ".desktop") files.push_back(it->path());
        // Directory order is unspecified. Sorting settles which file wins when two in one folder
        // share an id, as "a/b.desktop" and "a-b.desktop" do.
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            std::string id = idBelow(folder, file);
            // Marked as seen before the file is read, so a hidden or unreadable entry also blocks
            // the same id in later folders.
            if (!seen.insert(id).second) continue;
            auto keys = readGroup(file);
            // Hidden=true is how a user deletes a system entry for themselves.
            if (!keys || (*keys)["Hidden"] == "true") continue;
            entries.push_back({id, file, std::move(*keys)});
        }
    }
    return entries;
}

// Returns a copy, which stays valid when the catalog is replaced.
std::optional<DesktopEntries::Entry> DesktopEntries::entry(const std::string& id) const {
    const auto known = catalog();
    const auto found = known->byID.find(id);
    if (found == known->byID.end()) return std::nullopt;
    return known->entries[found->second];
}

std::optional<DesktopEntries::Entry> DesktopEntries::entryAt(const fs::path& file) const {
    auto keys = readGroup(file);
    if (!keys || keys->empty()) return std::nullopt;
    // Purely textual: ".." and "." are resolved without touching the disk, and symbolic links are
    // not followed.
    const fs::path place = file.lexically_normal();
    std::string id = place.stem().string();
    for (const auto& folder : folders_) {
        const fs::path relative = place.lexically_relative(folder.lexically_normal());
        // A path that starts with ".." lies outside the folder. A file outside all of them keeps
        // its bare file name, without the extension, as its id.
        if (!relative.empty() && *relative.begin() != "..") {
            id = idBelow(folder.lexically_normal(), place);
            break;
        }
    }
    return Entry{id, file, std::move(*keys)};
}

// Two full passes, so an exact StartupWMClass match for a later name beats an id match for an
// earlier one. Only the id comparison ignores case.
std::optional<std::string> DesktopEntries::idForWindowClass(const std::vector<std::string>& classNames) const {
    const auto known = catalog();
    for (const auto& name : classNames)
        if (auto found = known->byWindowClass.find(name); found != known->byWindowClass.end())
            return known->entries[found->second].id;
    for (const auto& name : classNames)
        if (auto found = known->byLoweredID.find(lowered(name)); !name.empty() && found != known->byLoweredID.end())
            return known->entries[found->second].id;
    return std::nullopt;
}

bool DesktopEntries::isWebBrowser(const std::string& id) const {
    const auto found = entry(id);
    if (!found) return false;
    const auto categories = found->keys.find("Categories");
    if (categories == found->keys.end()) return false;
    const auto list = splitList(categories->second, ';');
    // Whole items are compared, so a category that merely contains the word does not count.
    return std::find(list.begin(), list.end(), "WebBrowser") != list.end();
}

} // namespace orvane
