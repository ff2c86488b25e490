#include "OrvaneCore/Capture/OrvaneDirectories.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvane {

namespace fs = std::filesystem;

namespace {

fs::path homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return "/";
}

// The base directory specification ignores relative values.
fs::path xdgFolder(const char* variable, const fs::path& fallback) {
    const char* value = std::getenv(variable);
    if (value && *value == '/') return value;
    return homeFolder() / fallback;
}

void makeFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // create_directories reports nothing when a file stands in the way of the last component.
    if (!error && !fs::is_directory(folder, error)) error = std::make_error_code(std::errc::file_exists);
    if (error) throw fs::filesystem_error("cannot create folder", folder, error);
}

} // namespace

OrvaneDirectories::OrvaneDirectories()
    : OrvaneDirectories(xdgFolder("XDG_DATA_HOME", ".local/share") / "Orvane",
                        xdgFolder("XDG_CACHE_HOME", ".cache") / "Orvane") {}

OrvaneDirectories::OrvaneDirectories(fs::path support, fs::path caches)
    : support(std::move(support)), caches(std::move(caches)) {}

std::vector<fs::path> OrvaneDirectories::lanternFolders() const {
    return {captures(), clipboard(), pinned(), made(), shelf(), shared()};
}

void OrvaneDirectories::create() const {
    for (const auto& folder : {support, captures(), thumbnails(), pinned(), made(), shelf(), archive(), notes(), shared()})
        makeFolder(folder);
    // Made with its mode at once, so copied images are never readable by others, not even briefly.
    fs::path clipboardFolder = clipboard();
    makeFolder(clipboardFolder.parent_path());
    int status = ::mkdir(clipboardFolder.c_str(), 0700);
    int failure = errno;
    if (status == 0) {
        // The umask may have taken bits away; owner read, write and search are what it needs.
        if (::chmod(clipboardFolder.c_str(), 0700) != 0)
            throw fs::filesystem_error("cannot set permissions", clipboardFolder, std::error_code(errno, std::generic_category()));
        return;
    }
    std::error_code ignored;
    if (failure == EEXIST && fs::is_directory(clipboardFolder, ignored)) return;
    throw fs::filesystem_error("cannot create folder", clipboardFolder, std::error_code(failure, std::generic_category()));
}

} // namespace orvane
