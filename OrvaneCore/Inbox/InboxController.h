#pragma once
#include "OrvaneCore/Inbox/InboxBackupStorage.h"
#include "OrvaneCore/Inbox/ScreenshotPreferencesStore.h"

#include <filesystem>
#include <string>
#include <vector>

namespace orvane {

// Points the system screenshot settings at the Inbox folder and gives them back. It keeps no state
// between calls: the state is the preference domain plus the backup, and one is made per operation.
class InboxController {
public:
    InboxController(ScreenshotPreferencesStore& preferences, InboxBackupStorage& backupStorage,
                    std::filesystem::path captureDirectory, std::vector<std::filesystem::path> otherOwnDirectories = {},
                    std::filesystem::path homeDirectory = userHomeDirectory());

    // A location key names the Inbox folder.
    bool pointsAtCaptureFolder() const;
    // A location key names the Inbox folder or another of the application's own folders.
    bool pointsAtOwnFolder() const;

    // Backs up the current values (unless they already point at an own folder, so the first
    // backup survives repeated takeovers) and writes the Inbox values.
    void takeOver();
    // Gives back what the takeover replaced. A damaged backup is set aside after the values the
    // takeover wrote are cleared, and its decoding error is then rethrown.
    void restore();
    void apply(bool enabled);

    static std::filesystem::path userHomeDirectory();

private:
    void clearOwnValues();
    std::optional<InboxBackup> loadBackup();
    std::string normalized(const std::string& path) const;
    bool namesOwnFolder(const std::string& path, bool captureFolderOnly) const;
    bool locationsPointAt(bool captureFolderOnly) const;

    ScreenshotPreferencesStore& preferences_;
    InboxBackupStorage& backupStorage_;
    std::filesystem::path captureDirectory_;
    std::vector<std::filesystem::path> otherOwnDirectories_;
    std::filesystem::path homeDirectory_;
};

} // namespace orvane
