/*
 * Finds a free name by probing the folder with numbered variants of the wanted name until one is
 * not taken.
 */
#include "OrvaneSystem/UniqueFileName.h"

namespace orvane {

namespace fs = std::filesystem;

static bool itemExists(const fs::path& path) {
    std::error_code ec;
    // Looks at the link itself, so a dangling symbolic link still counts as taken.
    return fs::exists(fs::symlink_status(path, ec));
}

fs::path UniqueFileName::url(const std::string& name, const fs::path& folder) {
    fs::path candidate = folder / name;
    if (!itemExists(candidate)) return candidate;
    const fs::path wanted(name);
    const std::string base = wanted.stem().string();
    const std::string extension = wanted.extension().string(); // with its dot, or empty
    // Counting starts at 2; ".profile" has no extension, so it becomes ".profile 2".
    for (unsigned long long counter = 2;; ++counter) {
        candidate = folder / (base + " " + std::to_string(counter) + extension);
        if (!itemExists(candidate)) return candidate;
    }
}

} // namespace orvane
