#pragma once
#include <filesystem>
#include <string_view>

namespace orvane {

// Writes the bytes to a temporary file beside `path` and renames it into place, so a reader sees
// the old content or the new, never a torn file. Throws std::filesystem::filesystem_error.
void writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

} // namespace orvane
