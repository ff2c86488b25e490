/*
 * Replaces a file's content in one step: the bytes go to a temporary file, are forced to disk and
 * only then renamed over the target. Once the temporary file exists, a failure unlinks it and
 * throws, leaving the target as it was.
 */
#include "OrvaneSystem/Support/AtomicFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvane {

namespace fs = std::filesystem;

void writeFileAtomically(const fs::path& path, std::string_view bytes) {
    std::string name = ".";
    name.append(path.filename().string()).append(".XXXXXX");
    // The temporary file shares the target's folder because a rename replaces atomically only
    // within one file system.
    std::string pattern = (path.parent_path() / name).string();
    int fd = ::mkstemp(pattern.data());
    if (fd < 0) throw fs::filesystem_error("cannot write", path, std::error_code(errno, std::generic_category()));
    // The code arrives by value, so close and unlink may overwrite errno without losing the cause.
    auto fail = [&](int code) {
        ::close(fd);
        ::unlink(pattern.c_str());
        throw fs::filesystem_error("cannot write", path, std::error_code(code, std::generic_category()));
    };
    // mkstemp makes the file owner-only; a replaced file keeps the mode it had.
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0) ::fchmod(fd, existing.st_mode & 07777);
    for (std::size_t written = 0; written < bytes.size();) {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fail(errno);
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) fail(errno);
    // A failed close is handled apart from fail, which would close the descriptor a second time.
    if (::close(fd) != 0) {
        ::unlink(pattern.c_str());
        throw fs::filesystem_error("cannot write", path, std::error_code(errno, std::generic_category()));
    }
    if (::rename(pattern.c_str(), path.c_str()) != 0) {
        int code = errno;
        ::unlink(pattern.c_str());
        throw fs::filesystem_error("cannot write", path, std::error_code(code, std::generic_category()));
    }
}

} // namespace orvane
