#include "OrvaneCore/Support/OwnerOnly.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvane::OwnerOnly {

namespace fs = std::filesystem;

namespace {

constexpr mode_t ownerBits = S_IRWXU;

bool tighten(const fs::path& entry, mode_t now, mode_t wanted) {
    return (now & 07777) == wanted || ::chmod(entry.c_str(), wanted) == 0;
}

} // namespace

std::size_t restrictFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // The folder itself may be a link the user made to where the data lives: that place is meant.
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return 1;
    return tighten(folder, info.st_mode, ownerBits) ? 0 : 1;
}

bool restrictFile(const fs::path& file) {
    struct stat info {};
    if (::lstat(file.c_str(), &info) != 0) return errno == ENOENT;
    if (S_ISLNK(info.st_mode)) return true;
    return tighten(file, info.st_mode, info.st_mode & ownerBits);
}

std::size_t restrict(const fs::path& folder) {
    std::size_t refused = restrictFolder(folder);
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return refused;
    std::error_code error;
    fs::recursive_directory_iterator walk(folder, fs::directory_options::skip_permission_denied, error);
    if (error) return refused + 1;
    for (const fs::recursive_directory_iterator end; walk != end; walk.increment(error)) {
        if (error) return refused + 1;
        const fs::path& entry = walk->path();
        // Never through a link inside: what it points to is not ours to change.
        if (::lstat(entry.c_str(), &info) != 0) {
            ++refused;
            continue;
        }
        if (S_ISLNK(info.st_mode)) continue;
        // A folder keeps its owner's search and write; a file keeps what its owner had (a user's
        // shortcut stays executable).
        const mode_t wanted = S_ISDIR(info.st_mode) ? ownerBits : (info.st_mode & ownerBits);
        if (!tighten(entry, info.st_mode, wanted)) ++refused;
    }
    return refused;
}

bool makeFolders(const fs::path& folder) {
    std::error_code error;
    if (fs::is_directory(folder, error)) return true;
    const fs::path parent = folder.parent_path();
    if (!parent.empty() && parent != folder && !makeFolders(parent)) return false;
    // Another thread may make it in the meantime: that is as good.
    return ::mkdir(folder.c_str(), ownerBits) == 0 || fs::is_directory(folder, error);
}

void makeFile(const fs::path& file) {
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor >= 0) ::close(descriptor);
}

} // namespace orvane::OwnerOnly
