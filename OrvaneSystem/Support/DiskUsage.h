#pragma once
#include <cstdint>
#include <filesystem>

namespace orvane {

// How much room the application's folders and files take on disk, as the blocks the file system
// gave them (st_blocks × 512), not their lengths: a sparse or compressed file counts what it holds.
// Blocking file work; run off the main thread.
namespace DiskUsage {

// Every entry of the folder's tree, folders and hidden entries included, symbolic links counted as
// themselves and never followed. A folder that is missing or cannot be listed is 0; an entry that
// cannot be read counts 0.
std::int64_t treeSize(const std::filesystem::path& folder);

// What a location of the application occupies: nothing there is 0; a folder counts the regular
// files of its tree; a file counts its own length with those of its "-wal" and "-shm" companions,
// so a database is measured with its write-ahead log and shared memory.
std::int64_t bytesOnDisk(const std::filesystem::path& location);

} // namespace DiskUsage
} // namespace orvane
