/*
 * Swaps the system's screenshot preferences for the Inbox values and puts them back. takeOver
 * saves the current values and then writes its own; restore loads the backup, writes it back and
 * removes it; apply chooses between the two. Whether a takeover is in force is read from the
 * location keys each time, by comparing normalized paths with the application's folders.
 */
#include "OrvaneCore/Inbox/InboxController.h"

#include "OrvaneCore/Inbox/ScreenshotPreferenceKeys.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace orvane {

namespace fs = std::filesystem;

// The two stores are kept as references, so they must outlive the controller; the paths are owned.
InboxController::InboxController(ScreenshotPreferencesStore& preferences, InboxBackupStorage& backupStorage,
                                 fs::path captureDirectory, std::vector<fs::path> otherOwnDirectories,
                                 fs::path homeDirectory)
    : preferences_(preferences), backupStorage_(backupStorage), captureDirectory_(std::move(captureDirectory)),
      otherOwnDirectories_(std::move(otherOwnDirectories)), homeDirectory_(std::move(homeDirectory)) {}

fs::path InboxController::userHomeDirectory() {
    // An empty HOME counts as unset and falls through to the password database.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return "/";
}

std::string InboxController::normalized(const std::string& path) const {
    std::string text = path;
    // Only the "~" itself is replaced: with the home /Users/me, "~/Shots" becomes /Users/me/Shots,
    // while "~name" stays as it is.
    if (text == "~" || text.starts_with("~/")) text = homeDirectory_.string() + text.substr(1);
    std::error_code error;
    fs::path absolute = fs::absolute(fs::path(text), error);
    // Normalizing works on the text alone, so "." and ".." go but symbolic links are not followed.
    std::string result = (error ? fs::path(text) : absolute).lexically_normal().string();
    while (result.size() > 1 && result.back() == '/') result.pop_back();
    return result;
}

bool InboxController::namesOwnFolder(const std::string& path, bool captureFolderOnly) const {
    std::string candidate = normalized(path);
    if (candidate == normalized(captureDirectory_.string())) return true;
    if (captureFolderOnly) return false;
    for (const auto& folder : otherOwnDirectories_)
        if (candidate == normalized(folder.string())) return true;
    return false;
}

bool InboxController::locationsPointAt(bool captureFolderOnly) const {
    for (auto key : ScreenshotPreferenceKeys::locations) {
        auto value = preferences_.value(key);
        if (!value || !value->stringValue()) continue;
        if (namesOwnFolder(*value->stringValue(), captureFolderOnly)) return true;
    }
    return false;
}

bool InboxController::pointsAtCaptureFolder() const { return locationsPointAt(true); }

bool InboxController::pointsAtOwnFolder() const { return locationsPointAt(false); }

void InboxController::takeOver() {
    // The wide check is needed here: a location left at another own folder also counts as taken
    // over, and saving it would replace the backup of the earlier settings.
    if (!pointsAtOwnFolder()) {
        InboxBackup backup;
        for (auto key : ScreenshotPreferenceKeys::all)
            if (auto value = preferences_.value(key)) backup.values.emplace(std::string(key), *value);
        // A failed save stops here, before any preference is written.
        backupStorage_.save(backup);
    }
    // These writes also happen when the backup step was skipped, so a repeated call moves the
    // locations to the current capture folder.
    auto inbox = PreferenceValue::string(captureDirectory_.string());
    for (auto key : ScreenshotPreferenceKeys::locations) preferences_.set(inbox, key);
    for (auto key : ScreenshotPreferenceKeys::targets) preferences_.set(PreferenceValue::string("file"), key);
    preferences_.set(PreferenceValue::boolean(false), ScreenshotPreferenceKeys::showThumbnail);
    preferences_.synchronize();
}

// Failures other than a decoding error pass straight through, with no preference touched.
std::optional<InboxBackup> InboxController::loadBackup() {
    try {
        return backupStorage_.load();
    } catch (const InboxBackupDecodingError&) {
        // A damaged backup must not keep the system on the Inbox for ever: take back what the
        // takeover wrote, move the file out of the way so the next attempt succeeds, and report.
        if (pointsAtOwnFolder()) {
            clearOwnValues();
            preferences_.synchronize();
        }
        // If setAside itself throws, its error leaves in place of the decoding error.
        backupStorage_.setAside();
        throw;
    }
}

void InboxController::restore() {
    auto backup = loadBackup();
    // When no location names an own folder, the preferences stay as they are and the backup is
    // only removed.
    if (pointsAtOwnFolder()) {
        if (backup) {
            for (auto key : ScreenshotPreferenceKeys::all) {
                auto it = backup->values.find(std::string(key));
                // A managed key absent from the backup had no value at the takeover, so it is set
                // to none and does not keep the Inbox value.
                preferences_.set(it == backup->values.end() ? std::nullopt : std::optional(it->second), key);
            }
        } else {
            clearOwnValues();
        }
        preferences_.synchronize();
    }
    // Removing comes last, so a failure on the way leaves the backup for another attempt.
    if (backup) backupStorage_.remove();
}

// Works without a backup by clearing only keys that still hold what takeOver writes: a target
// other than "file" or a thumbnail setting of true stays.
void InboxController::clearOwnValues() {
    for (auto key : ScreenshotPreferenceKeys::locations) {
        auto value = preferences_.value(key);
        if (value && value->stringValue() && namesOwnFolder(*value->stringValue(), false)) preferences_.set(std::nullopt, key);
    }
    for (auto key : ScreenshotPreferenceKeys::targets)
        if (preferences_.value(key) == PreferenceValue::string("file")) preferences_.set(std::nullopt, key);
    auto thumbnail = ScreenshotPreferenceKeys::showThumbnail;
    if (preferences_.value(thumbnail) == PreferenceValue::boolean(false)) preferences_.set(std::nullopt, thumbnail);
}

void InboxController::apply(bool enabled) {
    if (enabled) {
        takeOver();
        return;
    }
    // loadBackup runs here only when no location names an own folder; a leftover backup then leads
    // to restore, which just removes it.
    if (pointsAtOwnFolder() || loadBackup()) restore();
}

} // namespace orvane
