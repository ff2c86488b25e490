#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace orvane {

// The whole content of a file, or none when there is no file at the path. Every other failure to
// read (no permission, a folder in its place, an I/O error) throws std::filesystem::filesystem_error:
// a file that is there but cannot be read must never pass for an empty one.
std::optional<std::string> readFileIfPresent(const std::filesystem::path& path);

// The whole content of a file, or what could be read of it: nothing when it is missing or
// unreadable. For files whose absence means the same as an empty one.
std::string readFileOrEmpty(const std::filesystem::path& path);

} // namespace orvane
