#pragma once
#include <filesystem>
#include <vector>

namespace orvane {

// The application's folder layout: `support` for what it keeps, `caches` for what it can rebuild.
// The getters only compute paths; `create` is the one call that touches the disk.
struct OrvaneDirectories {
    std::filesystem::path support;
    std::filesystem::path caches;

    // "Orvane" inside the user's data folder ($XDG_DATA_HOME) and cache folder ($XDG_CACHE_HOME).
    OrvaneDirectories();
    OrvaneDirectories(std::filesystem::path support, std::filesystem::path caches);

    std::filesystem::path captures() const { return support / "Captures"; }
    std::filesystem::path clipboard() const { return support / "Clipboard"; }
    std::filesystem::path pinned() const { return support / "Pinned"; }
    std::filesystem::path made() const { return support / "Made"; }
    std::filesystem::path shelf() const { return support / "Shelf"; }
    std::filesystem::path archive() const { return support / "Archive"; }
    std::filesystem::path notes() const { return support / "Notes"; }
    std::filesystem::path shared() const { return support / "Shared"; }
    std::filesystem::path thumbnails() const { return caches / "Thumbnails"; }
    std::filesystem::path database() const { return support / "orvane.sqlite"; }
    std::filesystem::path inboxBackup() const { return support / "screencapture-backup.json"; }

    // The folders that hold lantern files: Captures, Clipboard, Pinned, Made, Shelf, Shared.
    std::vector<std::filesystem::path> lanternFolders() const;

    // Makes the folders; the first failure is thrown (std::filesystem::filesystem_error) and the
    // folders after it are not attempted. "Clipboard", made last, is readable by its owner only.
    // Existing folders are left as they are.
    void create() const;

    friend bool operator==(const OrvaneDirectories&, const OrvaneDirectories&) = default;
};

} // namespace orvane
