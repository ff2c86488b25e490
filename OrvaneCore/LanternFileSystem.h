#pragma once
#include <filesystem>
#include <optional>

namespace orvane {

// The store's only way to files. Implementations throw their own errors; the store decides
// which files it may move or delete (OwnedDirectories). The files a sweep or a purge lets go of are
// trashed or deleted from the store's file work, which may be another thread.
class LanternFileSystem {
public:
    virtual ~LanternFileSystem() = default;
    // True when an item exists at the path; never throws.
    virtual bool fileExists(const std::filesystem::path& url) const = 0;
    // Moves the item to the system trash; its path there when the system reports one.
    virtual std::optional<std::filesystem::path> trash(const std::filesystem::path& url) = 0;
    // Moves the item to exactly `destination`, creating its parent folder; never overwrites.
    virtual void move(const std::filesystem::path& url, const std::filesystem::path& destination) = 0;
    // Copies the item into `folder` (created if missing) under its own name or the first free
    // variant of it, and answers the new path.
    virtual std::filesystem::path copyInto(const std::filesystem::path& url, const std::filesystem::path& folder) = 0;
    // As copyInto, moving instead of copying.
    virtual std::filesystem::path moveInto(const std::filesystem::path& url, const std::filesystem::path& folder) = 0;
    // Deletes the item for good.
    virtual void remove(const std::filesystem::path& url) = 0;
};

} // namespace orvane
