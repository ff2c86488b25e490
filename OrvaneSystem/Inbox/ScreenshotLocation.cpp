#include "OrvaneSystem/Inbox/ScreenshotLocation.h"

#include <QStandardPaths>
#include <QString>

#include <array>
#include <cstdlib>
#include <string_view>

namespace orvane {

namespace fs = std::filesystem;

namespace {

fs::path homeFolder() {
    const char* home = std::getenv("HOME");
    return home && *home ? home : "/";
}

fs::path firstExistingFolder(ScreenshotPreferencesStore& preferences, std::array<std::string_view, 2> keys) {
    // Another process (or the user) may have changed the domain since it was last read.
    preferences.synchronize();
    for (auto key : keys) {
        auto value = preferences.value(key);
        if (!value || !value->stringValue() || value->stringValue()->empty()) continue;
        std::string path = *value->stringValue();
        if (path == "~" || path.starts_with("~/")) path = homeFolder().string() + path.substr(1);
        std::error_code error;
        if (fs::is_directory(path, error)) return fs::path(path).lexically_normal();
    }
    // Desktop screenshot tools on Linux save to Pictures/Screenshots by default; the Desktop is the
    // last resort, as on systems whose screenshot tool saves there.
    std::error_code error;
    if (auto standard = ScreenshotLocation::systemScreenshotFolder(); fs::is_directory(standard, error)) return standard;
    return ScreenshotLocation::desktopFolder();
}

fs::path standardFolder(QStandardPaths::StandardLocation location, const char* fallback) {
    auto found = QStandardPaths::standardLocations(location);
    if (!found.isEmpty() && !found.first().isEmpty()) return fs::path(found.first().toStdString());
    return homeFolder() / fallback;
}

} // namespace

fs::path ScreenshotLocation::screenshotFolder(ScreenshotPreferencesStore& preferences) {
    return firstExistingFolder(preferences, {"location-screenshot", "location"});
}

fs::path ScreenshotLocation::recordingFolder(ScreenshotPreferencesStore& preferences) {
    return firstExistingFolder(preferences, {"location-screenrecording", "location"});
}

fs::path ScreenshotLocation::desktopFolder() { return standardFolder(QStandardPaths::DesktopLocation, "Desktop"); }

fs::path ScreenshotLocation::picturesFolder() { return standardFolder(QStandardPaths::PicturesLocation, "Pictures"); }

fs::path ScreenshotLocation::systemScreenshotFolder() { return picturesFolder() / "Screenshots"; }

} // namespace orvane
