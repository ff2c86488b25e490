#pragma once
#include "OrvaneCore/Inbox/ScreenshotPreferencesStore.h"

#include <filesystem>

namespace orvane {

// Where the system saves screenshots and screen recordings: the first location key that names an
// existing folder, else the system
// screenshot folder when it exists, else the Desktop. Always answers a folder.
struct ScreenshotLocation {
    static std::filesystem::path screenshotFolder(ScreenshotPreferencesStore& preferences);
    static std::filesystem::path recordingFolder(ScreenshotPreferencesStore& preferences);
    // The user's desktop folder (xdg-user-dirs), else "Desktop" in the home folder.
    static std::filesystem::path desktopFolder();
    // The user's pictures folder (xdg-user-dirs), else "Pictures" in the home folder.
    static std::filesystem::path picturesFolder();
    // The Pictures folder's "Screenshots", where desktop screenshot tools save by default.
    static std::filesystem::path systemScreenshotFolder();
};

} // namespace orvane
