#pragma once
#include "OrvaneCore/LanternFileSystem.h"

namespace orvane {

// The store's file port on the local file system. Nothing it writes ever replaces an existing
// item: moves and copies create their target exclusively and, into a folder, retry with the next
// free name. The trash is the freedesktop Trash of the user's data folder.
class FileManagerLanternFileSystem final : public LanternFileSystem {
public:
    bool fileExists(const std::filesystem::path& url) const override;
    std::optional<std::filesystem::path> trash(const std::filesystem::path& url) override;
    void move(const std::filesystem::path& url, const std::filesystem::path& destination) override;
    std::filesystem::path copyInto(const std::filesystem::path& url, const std::filesystem::path& folder) override;
    std::filesystem::path moveInto(const std::filesystem::path& url, const std::filesystem::path& folder) override;
    void remove(const std::filesystem::path& url) override;
};

} // namespace orvane
