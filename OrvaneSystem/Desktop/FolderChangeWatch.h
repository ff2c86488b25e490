#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace orvane {

// Tells whether anything changed in some folders or their sub-folders since they were watched, by
// inotify, without a thread or an event loop: the kernel queues the events and `changed()` reads
// them. A folder that does not exist yet is watched for from its nearest existing parent. Where
// inotify cannot watch everything, every look answers "changed", so users read afresh as before.
// Not thread-safe: its owner guards it.
class FolderChangeWatch {
public:
    FolderChangeWatch() = default;
    ~FolderChangeWatch();
    FolderChangeWatch(const FolderChangeWatch&) = delete;
    FolderChangeWatch& operator=(const FolderChangeWatch&) = delete;

    // Watches these folders from now on, in place of any earlier ones. Call it before reading
    // them, so that a change made while they are read shows at the next look.
    void watch(const std::vector<std::filesystem::path>& folders);
    // Whether anything changed since watch(); never waits. True before the first watch().
    bool changed();

private:
    void close();
    void watchTree(const std::filesystem::path& folder);
    void watchForCreation(const std::filesystem::path& folder);

    int descriptor_ = -1;
    bool complete_ = false;
    // Watches on the parent of a folder still missing, with the name that must appear there.
    std::map<int, std::string> awaited_;
};

} // namespace orvane
