#pragma once
#include "OrvaneCore/Inbox/ScreenshotPreferencesStore.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace orvane {

class ScreenshotToolMirror;

// The system screenshot preference domain. Linux has no such system domain, so it is kept as a
// JSON object in a file of our own ("<domain>.json" in our configuration folder): strings,
// Booleans, integers and reals are its values; other JSON values are kept in the file but read as
// none. Like system preferences, reads come from a cache that `synchronize` refreshes after writing
// the pending changes over the file's current content, so changes by another process are kept.
// Writes report no errors, as the port asks.
class FileScreenshotPreferences final : public ScreenshotPreferencesStore {
public:
    static constexpr const char* defaultDomainName = "com.apple.screencapture";

    // `folder` defaults to $XDG_CONFIG_HOME/Orvane/Domains. A mirror, when given, carries the
    // "location" key into the save-folder settings of installed screenshot tools on synchronize.
    explicit FileScreenshotPreferences(std::string domainName = defaultDomainName, std::filesystem::path folder = defaultFolder(),
                                       std::shared_ptr<ScreenshotToolMirror> mirror = nullptr);
    ~FileScreenshotPreferences() override;
    // The system screenshot domain in the default folder, mirrored into the installed screenshot
    // tools while "location" names one of `ownFolders`.
    static std::unique_ptr<FileScreenshotPreferences> standard(std::vector<std::filesystem::path> ownFolders);

    std::optional<PreferenceValue> value(std::string_view key) const override;
    void set(const std::optional<PreferenceValue>& value, std::string_view key) override;
    void synchronize() override;

    const std::string& domainName() const { return domainName_; }
    std::filesystem::path fileURL() const { return folder_ / (domainName_ + ".json"); }
    static std::filesystem::path defaultFolder();

private:
    void reload();

    std::string domainName_;
    std::filesystem::path folder_;
    std::shared_ptr<ScreenshotToolMirror> mirror_;
    std::map<std::string, PreferenceValue, std::less<>> cache_;
    std::map<std::string, std::optional<PreferenceValue>, std::less<>> pending_;
};

} // namespace orvane
