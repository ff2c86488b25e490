#pragma once
#include <filesystem>
#include <string>

namespace orvane {

// The file's extension without its dot, or "" when it has none.
inline std::string extensionOf(const std::filesystem::path& file) {
    const std::string extension = file.extension().string();
    return extension.empty() ? "" : extension.substr(1);
}

} // namespace orvane
