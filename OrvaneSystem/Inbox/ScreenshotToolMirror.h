#pragma once
#include "OrvaneCore/Inbox/PreferenceValue.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// Carries the screenshot domain's "location" into the save-folder settings of the screenshot tools
// installed here (Spectacle, Flameshot, GNOME Screenshot), and gives each tool its own value back
// once "location" returns to what it was before the first change. The tools' previous values are
// kept in a state file so a later process (or a signal restore) can give them back.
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
    };

    ScreenshotToolMirror(std::filesystem::path stateFile, std::vector<std::unique_ptr<Tool>> tools);

    // Spectacle and Flameshot through their configuration files under `configHome`, GNOME Screenshot
    // through `gsettings`; each counts as installed when its desktop entry is found in `applicationFolders`.
    static std::vector<std::unique_ptr<Tool>> knownTools(const std::filesystem::path& configHome,
                                                         const std::vector<std::filesystem::path>& applicationFolders);
    // The mirror the application uses: the known tools, state beside the screenshot domain file.
    static std::shared_ptr<ScreenshotToolMirror> standard(const std::filesystem::path& stateFolder);

    // Called after "location" was written; `before` is the value it replaced. Throws on a state-file error.
    void follow(const std::optional<PreferenceValue>& before, const std::optional<PreferenceValue>& after);

private:
    std::filesystem::path stateFile_;
    std::vector<std::unique_ptr<Tool>> tools_;
};

} // namespace orvane
