#include "OrvaneSystem/Capture/ScreenshotApps.h"

#include "OrvaneCore/Capture/ScreenshotAppFolder.h"
#include "OrvaneSystem/Capture/PropertyListReader.h"
#include "OrvaneSystem/Desktop/DesktopEntries.h"

namespace orvane {

namespace fs = std::filesystem;

const std::vector<std::string>& ScreenshotApps::knownBundleIDs() {
    static const std::vector<std::string> ids{
        "pl.maketheweb.cleanshotx", "cc.ffitch.shottr",       "com.TechSmith.Snagit2025",    "com.TechSmith.Snagit2024",
        "com.TechSmith.Snagit2023", "com.monosnap.monosnap",  "com.skillbrains.lightshot",   "com.skitch.skitch",
        "com.xnapper.xnapper",      "com.linebreak.CloudAppMacOSX", "com.chengffei.clip", "com.trongduong.snapzy"};
    return ids;
}

std::vector<ScreenshotApp> ScreenshotApps::installed(const fs::path& home, const std::vector<fs::path>& applicationFolders) {
    std::vector<ScreenshotApp> apps;
    const DesktopEntries entries(applicationFolders);
    for (const auto& id : knownBundleIDs()) {
        auto entry = entries.entry(id);
        if (!entry) continue;
        std::string name = DesktopEntries::displayName(*entry);
        for (auto at = name.find(".app"); at != std::string::npos; at = name.find(".app")) name.erase(at, 4);
        apps.push_back({id, name, entry->path, saveFolder(id, home)});
    }
    return apps;
}

std::vector<ScreenshotApp> ScreenshotApps::installed(const fs::path& home) {
    return installed(home, DesktopEntries::applicationFolders());
}

std::optional<fs::path> ScreenshotApps::saveFolder(const std::string& bundleID, const fs::path& home) {
    std::error_code error;
    if (fs::exists(home / "Library/Containers" / bundleID, error)) return std::nullopt;
    auto preferences = PropertyListReader::read(home / "Library/Preferences" / (bundleID + ".plist"));
    if (!preferences || !preferences->dictionaryValue()) return std::nullopt;
    auto folder = ScreenshotAppFolder::folder(*preferences->dictionaryValue(), home.string(), [](const std::string& path) {
        std::error_code ignored;
        return fs::is_directory(path, ignored);
    });
    if (!folder) return std::nullopt;
    return fs::path(*folder);
}

} // namespace orvane
