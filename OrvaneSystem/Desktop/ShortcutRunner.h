#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace orvane {

// The user's shortcuts: executables in $XDG_DATA_HOME/Orvane/Shortcuts, each started with an
// argument vector (never through a shell) as `<name> --input-path <file>`. Only a plain file name
// inside the folder is run, so a name cannot reach a program elsewhere.
class ShortcutRunner {
public:
    explicit ShortcutRunner(std::filesystem::path folder = defaultFolder());
    static std::filesystem::path defaultFolder();

    // Starts the shortcut and returns without waiting for it; false when the name is not a plain
    // file name, no executable of that name is in the folder, or it cannot be started.
    bool run(const std::string& name, const std::filesystem::path& file) const;

    // The names of the executables in the folder, as found; none when the folder is missing.
    std::vector<std::string> names() const;

    static bool isPlainName(const std::string& name);
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
};

} // namespace orvane
