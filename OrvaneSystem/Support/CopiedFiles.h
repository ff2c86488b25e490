#pragma once
#include <filesystem>
#include <optional>

namespace orvane {

// Files handed to other applications (by the clipboard, by sharing) are never the stored files
// themselves but hard links to them, each alone in a 0700 folder named by a new upper-case UUID,
// so any number of equally named links live side by side. A link that would cross file systems
// is a copy instead.
class CopiedFiles {
public:
    explicit CopiedFiles(std::filesystem::path directory) : directory_(std::move(directory)) {}

    const std::filesystem::path& directory() const { return directory_; }

    // The new link to `file` in `folder`; none (with a notice in the log) when it cannot be made.
    static std::optional<std::filesystem::path> readableLink(const std::filesystem::path& file,
                                                             const std::filesystem::path& folder);
    // Removes every link but the one given (its folder stays); never fails.
    void clear(const std::optional<std::filesystem::path>& keep = std::nullopt) const;

private:
    std::filesystem::path directory_;
};

} // namespace orvane
