#pragma once
#include <filesystem>
#include <vector>

namespace orvane {

// Whether backup tools skip a file or folder: the freedesktop convention's extended attribute
// "user.xdg.robots.backup", set to "false" to keep the location out of backups and removed to let
// it back in. Blocking file work; any thread.
namespace BackupExclusion {

inline constexpr const char* attribute = "user.xdg.robots.backup";

// Marks each location that exists, in order; one that cannot be marked (a file system without
// user attributes, no permission) keeps its previous state and the next is tried.
void apply(const std::vector<std::filesystem::path>& locations, bool excluded);

} // namespace BackupExclusion
} // namespace orvane
