/*
 * Measures disk use by walking a folder and adding up the blocks of chosen entries, or for a
 * single file by adding lengths. Both folder measures share walk and differ only in the filter
 * they pass: treeSize takes all entries, bytesOnDisk only regular files.
 */
#include "OrvaneSystem/Support/DiskUsage.h"

#include <sys/stat.h>

#include <string>

namespace fs = std::filesystem;

namespace orvane::DiskUsage {

namespace {

std::int64_t allocated(const struct stat& facts) {
    // Eight blocks, for example, make 4096 bytes.
    return std::int64_t(facts.st_blocks) * 512;
}

// The walk of both measures: each entry beneath the folder that `counts` takes adds its blocks.
template <class Counts> std::int64_t walk(const fs::path& folder, Counts counts) {
    std::error_code error;
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error), end;
    std::int64_t total = 0;
    // An error while advancing ends the walk, and the total so far is returned.
    for (; !error && entry != end; entry.increment(error)) {
        struct stat facts {};
        if (::lstat(entry->path().c_str(), &facts) == 0 && counts(facts)) total += allocated(facts);
    }
    return total;
}

std::int64_t length(const std::string& file) {
    struct stat facts {};
    return ::stat(file.c_str(), &facts) == 0 ? std::int64_t(facts.st_size) : 0;
}

} // namespace

std::int64_t treeSize(const fs::path& folder) {
    return walk(folder, [](const struct stat&) { return true; });
}

std::int64_t bytesOnDisk(const fs::path& location) {
    struct stat facts {};
    if (::stat(location.c_str(), &facts) != 0) return 0;
    if (S_ISDIR(facts.st_mode))
        return walk(location, [](const struct stat& item) { return S_ISREG(item.st_mode); });
    const std::string file = location.string();
    // A companion that does not exist adds 0; for a.db they are a.db-wal and a.db-shm.
    return length(file) + length(file + "-wal") + length(file + "-shm");
}

} // namespace orvane::DiskUsage
