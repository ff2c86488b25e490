#pragma once
#include "OrvaneCore/Inbox/PreferenceValue.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// Carries the screenshot domain's "location" into the save-folder settings of the screenshot tools
// installed here (Spectacle, Flameshot, GNOME Screenshot) while it names one of the application's
// own folders, and gives each tool its own value back as soon as it names none, whatever it names
// then. The tools' own values are kept in a state file so a later process (or a signal restore)
// can give them back.
class ScreenshotToolMirror {
public:
    // One tool's save-folder setting, read and written in the tool's own stored form.
    class Tool {
    public:
        virtual ~Tool() = default;
        virtual std::string name() const = 0;
        virtual bool installed() const = 0;
        virtual std::optional<std::string> current() const = 0;
        // None removes the setting, so the tool falls back to its own default.
        virtual void write(const std::optional<std::string>& stored) = 0;
        // The stored form of a folder path.
        virtual std::string encode(const std::string& folder) const = 0;
        // The folder path a stored value names; none when it names none.
        virtual std::optional<std::string> decode(const std::string& stored) const = 0;
    };

    // `ownFolders`: the folders whose naming in "location" the tools follow (the Inbox folders).
    ScreenshotToolMirror(std::filesystem::path stateFile, std::vector<std::unique_ptr<Tool>> tools,
                         std::vector<std::filesystem::path> ownFolders);

    // Spectacle and Flameshot through their configuration files under `configHome`, GNOME Screenshot
    // through `gsettings`; each counts as installed when its desktop entry is found in `applicationFolders`.
    static std::vector<std::unique_ptr<Tool>> knownTools(const std::filesystem::path& configHome,
                                                         const std::vector<std::filesystem::path>& applicationFolders);
    // The mirror the application uses: the known tools, state beside the screenshot domain file.
    static std::shared_ptr<ScreenshotToolMirror> standard(const std::filesystem::path& stateFolder,
                                                          std::vector<std::filesystem::path> ownFolders);

    // Called after "location" was written with this value. Throws on a state-file error.
    void follow(const std::optional<PreferenceValue>& location);

private:
    bool namesOwnFolder(const std::string& location) const;

    std::filesystem::path stateFile_;
    std::vector<std::unique_ptr<Tool>> tools_;
    std::vector<std::string> ownFolders_;
};

} // namespace orvane
