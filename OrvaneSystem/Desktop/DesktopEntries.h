#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// The applications the desktop knows, from the freedesktop desktop entries in the XDG
// application folders. A desktop-entry id (the file name without ".desktop", with
// sub-folders joined by "-") is how this system names an application, where a bundle
// identifier would be used elsewhere. The folders are read once and again only after
// something in them changed (inotify tells), since a drag asks for every window it moves
// over; copies share what was read. Thread-safe.
class DesktopEntries {
public:
    struct Entry {
        std::string id;
        std::filesystem::path path;
        std::map<std::string, std::string> keys; // of the [Desktop Entry] group
    };

    // Folders in precedence order: an id found in an earlier folder hides later ones.
    explicit DesktopEntries(std::vector<std::filesystem::path> applicationFolders);
    // $XDG_DATA_HOME/applications, then each of $XDG_DATA_DIRS/applications (default
    // /usr/local/share:/usr/share); relative values are ignored, as the XDG rules ask.
    static std::vector<std::filesystem::path> applicationFolders();
    static DesktopEntries fromEnvironment() { return DesktopEntries(applicationFolders()); }

    // The entry's unlocalised Name, or its id when it has none.
    static std::string displayName(const Entry& entry);
    // The entry's Name for a messages locale ("vi_VN.UTF-8", "sr_RS@latin"): as the desktop-entry
    // rules match it, Name[lang_COUNTRY@MODIFIER], Name[lang_COUNTRY], Name[lang@MODIFIER],
    // Name[lang], then Name, then the id. The encoding plays no part.
    static std::string displayName(const Entry& entry, const std::string& locale);
    // The locale messages are shown in: LC_ALL, else LC_MESSAGES, else LANG.
    static std::string messagesLocale();

    std::optional<Entry> entry(const std::string& id) const;
    // A desktop-entry file read as an entry wherever it lies: its id is the one it has in the first
    // of the folders that holds it, else its file name without ".desktop". None when the file
    // cannot be read or has no [Desktop Entry] group.
    std::optional<Entry> entryAt(const std::filesystem::path& file) const;
    const std::vector<std::filesystem::path>& folders() const { return folders_; }
    // The application whose windows carry these WM_CLASS names (instance, class):
    // an entry's StartupWMClass first, else an id equal to a name ignoring case.
    std::optional<std::string> idForWindowClass(const std::vector<std::string>& classNames) const;
    bool isWebBrowser(const std::string& id) const;

    // The [Desktop Entry] group of one file; none when it cannot be read.
    static std::optional<std::map<std::string, std::string>> readGroup(const std::filesystem::path& path);

private:
    struct Catalog;
    struct Cache;
    // What the folders hold now: read afresh only after they changed.
    std::shared_ptr<const Catalog> catalog() const;
    std::vector<Entry> readAll() const;

    std::vector<std::filesystem::path> folders_;
    std::shared_ptr<Cache> cache_;
};

} // namespace orvane
